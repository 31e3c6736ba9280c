#include "dating_experiences/ui/DatingExperiencesTutorialMenu.h"

#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/ui/DatingExperienceCard.h"
#include "dating_experiences/ui/DatingExperiencesMenu.h"
#include "engine/scene/Node.h"
#include "texting/chats/StoriesTabbedMenu.h"

using namespace engine;

namespace {

/// The page that explains a card, with the first one lifted.
constexpr int kCardStep = 1;
constexpr int kAfterCardStep = 2;

}  // namespace

DatingExperiencesTutorialMenu* DatingExperiencesTutorialMenu::create(StoriesTabbedMenu& menu) {
    return createObjectFunction<DatingExperiencesTutorialMenu>(menu);
}

DatingExperiencesTutorialMenu::DatingExperiencesTutorialMenu() = default;
DatingExperiencesTutorialMenu::~DatingExperiencesTutorialMenu() = default;

bool DatingExperiencesTutorialMenu::init(StoriesTabbedMenu& menu) {
    if (!BaseTutorialMenu::init()) return false;
    menu_ = &menu;
    backKeyAction = BackKeyAction::Ignore;
    closedCallback = [this] { onClosed(); };
    setAppearance();
    return true;
}

void DatingExperiencesTutorialMenu::setAppearance() {
    menu_->hideTabNotificators(false);
    tabBar_.emplace(menu_->node("tabBarUI"));
    tabBar_->changeParentButKeepScreenPosition(rootNode());
    Node& pointer = node("tapIconHighlightCenter");
    const auto tab = menu_->findTab(StoriesTabType::Experiences);
    const Vec2 world = tab ? menu_->getTabIconWorldPosition(*tab) : Vec2();
    pointer.setPosition(tab && pointer.getParent() ? pointer.getParent()->convertToNodeSpace(world) : Vec2());
}

void DatingExperiencesTutorialMenu::onNewScreenSet() {
    if (getStep() == kCardStep) {
        if (const auto tab = menu_->findTab(StoriesTabType::Experiences))
            menu_->selectTabIfDifferent(*tab, false, nullptr, true);
        liftFirstCard();
    } else if (getStep() == kAfterCardStep) {
        restoreCard();
        if (tabBar_) tabBar_->restoreParentAndPosition();
        tabBar_.reset();
    }
}

void DatingExperiencesTutorialMenu::liftFirstCard() {
    const auto* page = dynamic_cast<DatingExperiencesMenu*>(menu_->getCurrentTabMenu());
    DatingExperienceCard* card = page ? page->getFirstExperienceCard() : nullptr;
    if (!card) return;
    card->enableButtons(false);
    // A swipe that is still under way would carry the card off in the other layer's space.
    card->stopAllActions();
    // The card is a layer, placed by its corner: it keeps the place and the size that it has on screen.
    Node& screen = node("screen_%d", getStep());
    const Vec2 world = card->getParent()->convertToWorldSpace(card->getPosition());
    const float worldScale = card->getWorldScale().x;
    cardScale_ = card->getScale();
    card_.emplace(*card);
    card_->changeParentAndPosition(screen, screen.convertToNodeSpace(world));
    card->setScale(worldScale / screen.getWorldScale().x);
}

void DatingExperiencesTutorialMenu::restoreCard() {
    if (!card_) return;
    card_->getNode().stopAllActions();
    card_->restoreParentAndPosition();
    card_->getNode().setScale(cardScale_);
    static_cast<DatingExperienceCard&>(card_->getNode()).enableButtons(true);
    card_.reset();
}

void DatingExperiencesTutorialMenu::onClosed() {
    restoreCard();
    if (tabBar_) tabBar_->restoreParentAndPosition();
    tabBar_.reset();
    menu_->updateTabNotificators(true);
    DatingExperiencesController::get().setFeatureIntroTutorialSeen();
}
