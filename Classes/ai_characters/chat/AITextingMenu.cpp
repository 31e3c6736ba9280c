// The chat's flow: how the screen is built, what blocks the answer area, the banner, the connection, and how a
// message goes out and the answers come in.

#include "ai_characters/chat/AITextingMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/ScrollableLayer.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AICharactersAnswerTypeMenu.h"
#include "ai_characters/offer/AIInteractionsOfferPopup.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/EditBox.h"
#include "story/engine/profiles/DialogueOption.h"
#include "texting/thread/BubbleStack.h"

using namespace engine;

namespace {

constexpr std::string_view kLayout = "AITextingMenu.plist";
constexpr float kHintFade = 0.2f;
constexpr int kStoreDimOpacity = 140;
constexpr int kStoreDimZOrder = 10;
constexpr int kSpinnerTag = 7;

}  // namespace

// Also null without a profile, so a screen made here can dereference `profile_`.
AITextingMenu* AITextingMenu::create(const AICharactersProfile* profile) {
    return profile ? createObjectFunction<AITextingMenu>(profile) : nullptr;
}

// Both are defined here, where BubbleStack is a complete type; the header only declares it, and
// the `unique_ptr` member needs the full type to destroy it.
AITextingMenu::AITextingMenu() = default;
AITextingMenu::~AITextingMenu() = default;

bool AITextingMenu::init(const AICharactersProfile* profile) {
    if (!initScreen(kLayout)) return false;
    // Kept as a plain pointer, so the profile must outlive the screen.
    profile_ = profile;
    if (AICharactersController::get().getPlayerProfileFieldsParameter().empty()) {
        node("profileDetailsMenu").setVisible(false);
    }
    typing_ = TypingSpeed::loadTypingSpeedParameters();
    setAppearance();
    // Must follow `setAppearance`, which sets `scrollLayer_` through `buildBubbleList`.
    scrollLayer_->scrollToPosition(0, scrollLayer_->getBottomPositionY(), 0, /*center=*/false, /*clamp=*/false);
    return true;
}

void AITextingMenu::setAppearance() {
    buildBubbleList();
    ThreadSpace::addSeasonalBackground(node("seasonalBackgroundPlaceholder"));
    node("hintBackground").setVisible(false);
    const AICharactersController& characters = AICharactersController::get();
    node<Sprite>("hintIcon").setTexture(characters.lowInteractionsHintIconName);

    LocalizedText lowInteractions = LocalizedText::createAndTranslate(characters.lowInteractionsHintText);
    lowInteractions.replace("[interactions]", std::to_string(characters.lowInteractionsHintThreshold));
    hintTexts_ = {
        {AITextingHint::LowInteractions, lowInteractions},
        {AITextingHint::ConnectionLost,
         LocalizedText::createAndTranslate("Connection lost. Please wait until it is reestablished.")},
        {AITextingHint::StoppedReconnecting,
         LocalizedText::createAndTranslate("Connection lost. Please enter chat again to reestablish.")},
    };
    node("loadingNode").setVisible(false);
    // The resting height is read before the node is first moved; `bubbleListBottom` relies on it
    // later, wherever the node stands by then.
    choiceNodeRestY_ = node("choiceNode").getPositionY();
    updateInputRelatedVisibilityAndPositions();
}

void AITextingMenu::onEnter() {
    QELLayer::onEnter();
    space_.refreshScrollableArea(*this);
}

void AITextingMenu::setHeaderState() {
    setHeader(HeaderMenuState::AICharacterTexting);
    // The header that comes in may be taller than the one before it, its avatar hanging lower.
    if (space_.clip) space_.refreshScrollableArea(*this);
}

Handler AITextingMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"openPlayerProfileMenu", &AITextingMenu::openPlayerProfileMenu},
                         {"downClicked", &AITextingMenu::downClicked},
                         {"sendClicked", &AITextingMenu::sendMessageClicked}});
}

// The end of loading

void AITextingMenu::onFinishLoadingMenu() {
    displayOldMessages();
    addObservers();
    // A known answer mode goes straight on to the level-up menu. Otherwise the input is blocked
    // until a mode is chosen, and the level-up menu waits for the question to close.
    if (inputMode_) {
        EngagementCampaignsController::get().tryToShowLevelUpMenu({});
        return;
    }
    disableTextingInput(AITextingInputDisableReason::ResponseTypeNotChosen);
    // Touches stay off during the delay, so nothing can be tapped before the question appears.
    // `showAnswerTypeMenu` turns them on again, and the two calls must stay paired.
    setTouchEnabledOnScreen(false);
    const float wait = AICharactersController::get().getAnswerTypeChoiceMenuShowDelay();
    runAction(sequence(delay(wait), call([this] { showAnswerTypeMenu(); })));
}

void AITextingMenu::showAnswerTypeMenu() {
    setTouchEnabledOnScreen(true);
    auto* menu = AICharactersAnswerTypeMenu::create(
        findNode("profileDetailsButton"), [] { EngagementCampaignsController::get().tryToShowLevelUpMenu({}); });
    HudLayer::get().showMenu(menu, Show::AtOnce);
}

void AITextingMenu::addObservers() {
    addObserver(kNotificationScrollStopped, &AITextingMenu::onScrollAction);
    addObserver(kNotificationAITextingMessageReceived, &AITextingMenu::aiMessageReceived);
    addObserver(kNotificationAITextingInteractionFinished, &AITextingMenu::onInteractionFinished);
    addObserver(kNotificationAITextingOfferPopupStoreAppear, &AITextingMenu::updateOfferPopupStoreAppear);
    addObserver(kNotificationAITextingOfferPopupStoreRemove, &AITextingMenu::updateOfferPopupStoreRemove);
}

// What blocks the answer area

void AITextingMenu::disableTextingInput(AITextingInputDisableReason reason) {
    // Read before the insert, because only the step from no reason to one reason changes the
    // answer area. If WaitingForAnswer holds and ConnectionLost joins it, the set grows but the
    // area is left as it is.
    const bool wasEnabled = disableReasons_.empty();
    if (disableReasons_.insert(reason).second && wasEnabled) updateTextingInputEnableState();
}

void AITextingMenu::enableTextingInput(AITextingInputDisableReason reason) {
    // The area opens only when the last reason goes: with ConnectionLost and WaitingForAnswer both
    // held, removing either one changes nothing yet.
    if (disableReasons_.erase(reason) && disableReasons_.empty()) updateTextingInputEnableState();
}

void AITextingMenu::updateTextingInputEnableState() {
    applyInputEnableState(disableReasons_.empty());
}

// The banner

void AITextingMenu::addHint(AITextingHint hint) {
    if (activeHints_.insert(hint).second) handleHints();
}

void AITextingMenu::removeHint(AITextingHint hint) {
    if (activeHints_.erase(hint)) handleHints();
}

void AITextingMenu::addHintLowInteractions() {
    addHint(AITextingHint::LowInteractions);
}

void AITextingMenu::handleHints() {
    Node& banner = node("hintBackground");
    // When the last hint goes, the banner fades out with its old text, so the label does not
    // change while it is still visible.
    if (activeHints_.empty()) return AnimationController::animateNodeFadeOut(banner, kHintFade);
    AnimationController::animateNodeFadeIn(banner, kHintFade);
    // The set is ordered by enum value, so its last element has the highest priority. With
    // LowInteractions (0) and ConnectionLost (1) both active, the connection text shows, and the
    // budget text returns once the connection hint is removed.
    const AITextingHint shown = *activeHints_.rbegin();
    setLabel("hintLabel", hintTexts_[shown]);
    // The icon speaks of the budget only.
    node("hintIcon").setVisible(shown == AITextingHint::LowInteractions);
}

// The connection

void AITextingMenu::connectionStatusChanged(bool connected) {
    if (!connected) {
        // Once reconnecting has been given up, a further report of no connection must not bring
        // the spinner back.
        if (!stoppedReconnecting_) handleConnectionLost();
        return;
    }
    // A reply that the lost connection took with it never comes: the trigger counts as handled, and the answers are
    // asked for again once nothing else holds the input.
    if (disableReasons_.contains(AITextingInputDisableReason::ConnectionLost)) {
        // ConnectionLost is still in the set here, so these erasures cannot open the answer area.
        // That is left to the `enableTextingInput` call at the end, after the banner and spinner
        // have been cleared.
        disableReasons_.erase(AITextingInputDisableReason::TriggerPending);
        disableReasons_.erase(AITextingInputDisableReason::WaitingForChoices);
    }
    stoppedReconnecting_ = false;
    removeHint(AITextingHint::ConnectionLost);
    removeHint(AITextingHint::StoppedReconnecting);
    showSpinner(false);
    enableTextingInput(AITextingInputDisableReason::ConnectionLost);
}

void AITextingMenu::handleConnectionLost() {
    addHint(AITextingHint::ConnectionLost);
    showSpinner(true);
    disableTextingInput(AITextingInputDisableReason::ConnectionLost);
}

void AITextingMenu::handleConnectionStoppedReconnecting() {
    stoppedReconnecting_ = true;
    // ConnectionLost may still be among the active hints; this one ranks higher and covers it. A
    // new connection removes both.
    addHint(AITextingHint::StoppedReconnecting);
    showSpinner(false);
    // Shares its reason with a temporary loss, so one removal in `connectionStatusChanged` lifts
    // the block in either case.
    disableTextingInput(AITextingInputDisableReason::ConnectionLost);
}

void AITextingMenu::showSpinner(bool shown) {
    node("loadingNode").setVisible(shown);
    Node& front = node("loadingFront");
    if (!shown) return front.stopAllActions();
    // The tag keeps a second loss from adding another rotation on top of the one that is running.
    if (!front.getActionByTag(kSpinnerTag)) front.runAction(repeatForever(rotateBy(1, 360)), kSpinnerTag);
}

// Sending

void AITextingMenu::sendMessageClicked() {
    if (!editBox_ || editBox_->getString().empty()) return;
    sendPlayerMessage(editBox_->getString());
}

void AITextingMenu::sendPlayerMessage(const std::string& text) {
    // Blocks before the scroll, so that a second answer cannot start while this one waits.
    // `sendStep` lifts the block if nothing is sent, otherwise `completeInteraction` does.
    disableTextingInput(AITextingInputDisableReason::WaitingForAnswer);
    // A scroll on its way down already will show the new bubble; the send does not wait for it.
    if (scroller_->isScrolling()) return sendStep(text);
    // The text is captured by copy, because the callback can run after the caller's string is
    // gone.
    scroller_->whenScrolledDown([this, text] { sendStep(text); });
}

void AITextingMenu::sendStep(const std::string& text) {
    AICharactersController& characters = AICharactersController::get();
    // Checked here and not at the tap, because the connection or the answer mode can change while
    // the thread scrolls down.
    if (!characters.isConnectedToInWorld() || sendCancelled_) {
        // Nothing went out: the typed text stays in the box.
        enableTextingInput(AITextingInputDisableReason::WaitingForAnswer);
        return;
    }
    removeHint(AITextingHint::LowInteractions);
    characters.sendPlayerTextMessage(text);
    createAndAnimatePlayerMessage(text);
    // Emptied last: in typing mode the player's bubble takes its animation values from this box.
    if (editBox_) editBox_->setString("");
}

// Receiving

void AITextingMenu::aiMessageReceived(const std::string* text) {
    if (!text) return;
    // Both conditions are needed to keep the order: a text arriving while others wait must go
    // behind them even if no bubble is moving at that moment.
    if (!animatingBubble_ && aiMessageQueue_.empty()) return createAITextBubble(*text);
    aiMessageQueue_.push_back(*text);
}

void AITextingMenu::onAIMessageAnimationFinished() {
    if (!aiMessageQueue_.empty()) {
        // Moved into a local first, since `pop_front` destroys the element. Each finished bubble
        // starts the next one, so three waiting texts appear one after another.
        const std::string next = std::move(aiMessageQueue_.front());
        aiMessageQueue_.pop_front();
        return createAITextBubble(next);
    }
    // If the exchange is still running, more texts may come, and completion is left to
    // `onInteractionFinished`.
    if (!AICharactersController::get().isInteractionInProgress()) completeInteraction();
}

void AITextingMenu::onInteractionFinished() {
    // The end of the exchange and the end of the animations can come in either order. If texts
    // still wait or a bubble still moves, nothing happens here and `onAIMessageAnimationFinished`
    // completes the exchange later.
    if (areAllAIMessagesProcessed()) completeInteraction();
}

bool AITextingMenu::areAllAIMessagesProcessed() const {
    return aiMessageQueue_.empty() && !animatingBubble_;
}

void AITextingMenu::completeInteraction() {
    // `displayOldMessages` subtracts this count from the number of stored exchanges, so an
    // exchange shown live has to be counted as well.
    ++displayedInteractionCount;
    enableTextingInput(AITextingInputDisableReason::WaitingForAnswer);
    // Comes after the unblocking, so that a reason the controller adds for the next exchange
    // starts from the updated set.
    AICharactersController::get().prepareTextingMenuForNextInteraction();
}

// The rest

void AITextingMenu::openPlayerProfileMenu() {
    AICharactersController::get().openPlayerProfileMenu(*profile_);
}

void AITextingMenu::updateOfferPopupStoreAppear() {
    addOverlay(0, kStoreDimOpacity, kStoreDimZOrder, 0);
}

void AITextingMenu::updateOfferPopupStoreRemove() {
    removeBlackOverlay(getOverlay());
}
