/*
 * Introduces the experiences on top of the stories screen. Each page change arrives in
 * onNewScreenSet, which lifts the first card on the card page and returns it on the page after.
 * The lifted card is kept in card_ until it is put back, and closing the tutorial puts it back too
 * before marking the tutorial as seen.
 */
#include "dating_experiences/ui/DatingExperiencesTutorialMenu.h"

#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/ui/DatingExperienceCard.h"
#include "dating_experiences/ui/DatingExperiencesMenu.h"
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

bool DatingExperiencesTutorialMenu::init(StoriesTabbedMenu& menu) {
    if (!TabBarTutorialMenu::init(menu, menu.findTab(StoriesTabType::Experiences))) return false;
    backKeyAction = BackKeyAction::Ignore;
    return true;
}

StoriesTabbedMenu& DatingExperiencesTutorialMenu::stories() const {
    // The cast holds because init accepts only a StoriesTabbedMenu.
    return static_cast<StoriesTabbedMenu&>(getTabbedMenu());
}

void DatingExperiencesTutorialMenu::onNewScreenSet() {
    if (getStep() == kCardStep) {
        // The tab must be selected first, since liftFirstCard takes the card from the menu of the
        // current tab.
        if (const auto tab = getHighlightedTab()) stories().selectTabIfDifferent(*tab, false, nullptr, true);
        liftFirstCard();
    } else if (getStep() == kAfterCardStep) {
        putBackCard();
    }
}

void DatingExperiencesTutorialMenu::liftFirstCard() {
    // Gives null if another kind of page is showing; nothing is lifted then.
    const auto* page = dynamic_cast<DatingExperiencesMenu*>(stories().getCurrentTabMenu());
    DatingExperienceCard* card = page ? page->getFirstExperienceCard() : nullptr;
    if (!card) return;
    card_ = card;
    card->enableButtons(false);
    // A swipe still under way would carry the card off in the other layer's space.
    card->stopAllActions();
    liftOntoCurrentPage(*card);
}

void DatingExperiencesTutorialMenu::putBackCard() {
    putBackLiftedNodes();
    if (card_) card_->enableButtons(true);
    card_ = nullptr;
}

void DatingExperiencesTutorialMenu::onTutorialClosed() {
    // Needed when the tutorial closes on the card page. Later card_ is already null, so no buttons
    // are touched.
    putBackCard();
    DatingExperiencesController::get().setFeatureIntroTutorialSeen();
}
