/*
 * Runs the popup that celebrates a match: it fills the layout from the profile, plays a timed
 * entrance and offers the chat buttons. init() asks the subclass whether an old chat exists, and
 * that answer decides between a plain chat button, a choice to keep or lose the old chat, and a
 * chat that starts by itself. onEnter() starts the entrance, with touches blocked until the big
 * heart has grown. exitMenu() slides the lower parts out again, fades the rest and announces the
 * closing. The profile is held by pointer, so it must outlive the popup.
 */
#include "matching/popups/BaseItsAMatchMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterGender.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "matching/crushes/CrushController.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchEvents.h"
#include "npcs/profile/NPCAvatar.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/SessionState.h"

using namespace engine;

namespace {

/// How long any one part takes to come or go.
constexpr float kStep = 0.28f;
constexpr float kSeedScale = 0.05f;
constexpr float kSlideDistance = 400;
constexpr float kAvatarFadeDuration = 0.68f;
constexpr float kButtonsDelay = 1.416f;
constexpr float kBigHeartDuration = 0.8f;
/// In screen heights: enough to leave none of its outline in sight.
constexpr float kBigHeartHeight = 1.66f;
constexpr int kPressedOpacity = 178;

struct PopIn {
    std::string_view node;
    float delay;
    float overshoot;
};

// All delays count from the same moment, so the order of the rows has no effect. The title and the
// name share 0.52 s and arrive together.
constexpr PopIn kPopIns[] = {{"heartTop", 0.4f, 0.2f},
                             {"titleLabel", 0.52f, 0.11f},
                             {"nameLabel", 0.52f, 0.11f},
                             {"heartBottom1", 0.6f, 0.2f},
                             {"heartBottom2", 0.76f, 0.2f}};

struct SlideIn {
    std::string_view node;
    float delay;
    float fromY;
};

constexpr SlideIn kSlideIns[] = {{"topOverlay", 0.8f, kSlideDistance},
                                 {"bottomOverlay", 1.36f, -kSlideDistance},
                                 {"chatNode", kButtonsDelay, -kSlideDistance}};

void dimCaptionWhilePressed(MenuItem* button, bool /*activating*/) {
    // The caption is taken to be the last child, so a layout that puts another child after it
    // would dim the wrong node.
    if (!button || button->getChildren().empty()) return;
    button->getChildren().back()->setOpacity(button->isSelected() ? kPressedOpacity : Node::kOpaque);
}

}  // namespace

bool BaseItsAMatchMenu::init(const NPCProfile& npc) {
    if (!initScreen("ItsAMatchMenu.plist")) return false;
    // Has to be set before doesChatHistoryExist() is called, because the subclass looks up the NPC
    // through it.
    profile_ = &npc;
    shopOpensAtOnce = true;
    shownAsPopup = true;

    const ValueMap& parameters = MatchController::getParameters();
    chatHistoryExists_ = doesChatHistoryExist();
    if (chatHistoryExists_) keepChatGemCost_ = intForKey(parameters, "keepChatGemCost");
    // Needs all three: no old chat, the parameter switched on, and no first match recorded yet.
    autoStartChat_ = !chatHistoryExists_ && boolForKey(parameters, "ftueSkipChatNowButton") &&
                     !SessionState::get().firstMatchHappened;
    // Comes last because setButtons() reads the flags and the cost settled above.
    setAppearance();
    return true;
}

Handler BaseItsAMatchMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"chatNow", &BaseItsAMatchMenu::startChat},
                         {"keepChat", &BaseItsAMatchMenu::keepChat},
                         {"loseChat", &BaseItsAMatchMenu::loseChat},
                         {"backToMatching", &BaseItsAMatchMenu::backToMatching}});
}

void BaseItsAMatchMenu::setHeaderState() {
    // The gem balance is of use only when keeping the chat has a price, so a free keep hides it
    // too.
    setHeader(HeaderMenuState::Empty,
              keepChatGemCost_ > 0 ? HeaderRightState::ShowGems : HeaderRightState::HideResources);
}

void BaseItsAMatchMenu::setAppearance() {
    setAvatar();
    for (Node* overlay : {&node("topOverlay"), &node("bottomOverlay")}) {
        // Stretches the width alone: an overlay 500 wide on a screen of 1000 gets a horizontal
        // scale of 2.
        overlay->setScaleX(QELDeviceInfo::getDeviceSize().width / overlay->getContentSize().width);
    }
    setButtons();

    const bool isMale = profile_->getGender() == CharacterGender::Male;
    node("male").setVisible(isMale);
    node("female").setVisible(!isMale);
}

void BaseItsAMatchMenu::setAvatar() {
    setLabel("nameLabel", profile_->name);
    addNPCAvatar(node("avatarPlaceholder"), *profile_, "its_match_heart_avatar_mask.webp");
}

void BaseItsAMatchMenu::setButtons() {
    // When the chat starts by itself neither node is shown, as there is nothing left to choose.
    node("chatNowNode").setVisible(!chatHistoryExists_ && !autoStartChat_);
    node("keepChatNode").setVisible(chatHistoryExists_);
    setLabel("keepChatGemAmount", LocalizedText::createFromInteger(keepChatGemCost_));
    node<Menu>("backToMatchingMenu").setMenuSelectionChangedCallback(dimCaptionWhilePressed);
}

void BaseItsAMatchMenu::onEnter() {
    QELLayer::onEnter();
    animateEnter();
    WwiseWrapper::get().playUISoundEffect("uisfx_match");
}

void BaseItsAMatchMenu::animateEnter() {
    for (const auto& [name, wait, overshoot] : kPopIns) {
        AnimationController::animateFadeInAndScaleUpDown(node(name), kStep, overshoot, wait, kSeedScale, kStep);
    }
    for (const auto& [name, wait, fromY] : kSlideIns) {
        AnimationController::animateAppearWithMoveY(node(name), fromY, kStep, wait);
    }
    AnimationController::animateFadeIn(node("avatarPlaceholder"), kAvatarFadeDuration);

    Node& heart = node("heartBig");
    // With a screen 1000 high and a heart 200 high this gives 1.66 * 1000 / 200 = 8.3.
    const float fullScale = kBigHeartHeight * QELDeviceInfo::getDeviceSize().height / heart.getContentSize().height;
    setTouchEnabledOnScreen(false);
    heart.setScale(kSeedScale);
    heart.runAction(sequence(easeSineInOut(scaleTo(kBigHeartDuration, fullScale)),
                             call([this] { setTouchEnabledOnScreen(true); })));

    scheduleOnce("particles", kStep, [this] { addParticles(); });
    // Fires at 1.416 s, when the buttons start to slide in. exitMenu() cancels it, so that a
    // player who leaves sooner is not pulled into the chat.
    if (autoStartChat_) scheduleOnce("startChat", kButtonsDelay, [this] { startChat(); });
}

void BaseItsAMatchMenu::addParticles() {
    Node& area = node("particleNode");
    ParticleSystem* hearts = AnimationController::animateParticles(
        area, "its_match.plist", /*removeWhenFinished=*/false, 0, ParticleSystem::PositionType::Grouped);
    if (hearts) hearts->setPositionVariance(area.getContentSize().center());
}

void BaseItsAMatchMenu::backToMatching() {
    AnalyticsController::buttonClicked("Back to matching", {}, {}, profile_);
    exitMenu();
}

void BaseItsAMatchMenu::exitMenu() {
    unschedule("startChat");
    setTouchEnabledOnScreen(false);
    for (const char* name : {"bottomOverlay", "chatNode"}) {
        // Slides both down by the 400 they came in with. The fade of the whole screen waits for
        // this, so the popup is gone after 0.28 + 0.28 = 0.56 s.
        node(name).runAction(easeSineIn(moveBy(kStep, {0, -kSlideDistance})));
    }
    // Leaving the scene lifts the block.
    rootNode().runAction(sequence(delay(kStep), fadeOut(kStep), call([this] { exitMenuWithCallback({}); })));

    // Neither call waits for the animation: crushes and listeners get their turn while the popup
    // is still on its way out.
    CrushController::get().displayCrushesIfTheyExist();
    postNotification(kMatchMenuPopupClosed, profile_->profileId);
}
