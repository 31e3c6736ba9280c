/*
 * Matches the header to the screen on top: return button, centre layer and gem balance. Opening a
 * screen applies its wishes; closing one looks for the screen below and applies that one's in the
 * same way. The last button type and centre state are remembered, so asking for the same again
 * changes nothing. The later part fades the back button during a story, driven by closet and hint
 * bubble events that set two flags. A fade cancels pending timers, so a timer must be set after
 * the fade it follows.
 */
#include "Base/hud/header/HudHeaderStateController.h"

#include "Base/animation/AnimationController.h"
#include "Base/events/SystemEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/hud/header/SpriteTitleHeader.h"
#include "Base/scene/GameScene.h"
#include "Base/touch/TouchFilterLayer.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "ai_characters/chat/AITextingMenuHeader.h"
#include "avatar/closet/BaseChangeLookMenu.h"
#include "avatar/closet/BaseClosetMenu.h"
#include "dating_experiences/ui/DatingExperiencesHeader.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "minigames/memory/ui/MemoryGameMenuHeader.h"
#include "story/dating/RegularDatingController.h"
#include "story/scene/ConversationMenuHeader.h"
#include "story/scene/bubbles/HintBubble.h"
#include "texting/thread/TextingMenu.h"
#include "texting/thread/TextingMenuHeader.h"

using namespace engine;

namespace {

// A share of the button's scale, so the bounce keeps its proportions on any device.
constexpr float kButtonOvershoot = 0.15f;
constexpr float kButtonBounceDuration = 0.4f;
constexpr float kButtonAppearDelay = 0.16f;

constexpr int kDimmedOpacity = 127;
constexpr float kBackButtonFadeDuration = 0.5f;
constexpr float kDimDelay = 5;
constexpr float kDimDelayUnderHint = 2;
constexpr float kClosetHideDelay = 2;
constexpr float kClosetReturnDelay = 10;
constexpr std::string_view kDimTimer = "dimBackButton";

/// Null for a state that leaves the centre empty.
QELLayer* createHeaderMenu(HeaderMenuState state, Size size) {
    using enum HeaderMenuState;
    // There is no default on purpose of use: a new state needs its own case here, or the centre
    // stays empty.
    switch (state) {
        case Achievements: return SpriteTitleHeader::create("title_achievements.webp", size);
        case CustomDate: return SpriteTitleHeader::create("109_title_dream_date.webp", size);
        case DatingShow: return SpriteTitleHeader::create("title_real_deal.webp", size);
        case Games: return SpriteTitleHeader::create("title_games.webp", size);
        case Settings: return SpriteTitleHeader::create("title_settings.webp", size);
        case Traits: return SpriteTitleHeader::create("title_traits.webp", size);
        case Wallet: return SpriteTitleHeader::create("title_wallet.webp", size);
        // The profile is read while the header is being built, so the character must be active
        // before this state is asked for. The same holds for the NPC under Texting.
        case AICharacterTexting: return AITextingMenuHeader::create(AICharactersController::get().activeProfile, size);
        case Conversation: return ConversationMenuHeader::create(size);
        case DatingExperiences: return DatingExperiencesHeader::create(size);
        case MemoryGame: return MemoryGameMenuHeader::create(size);
        case Texting: return TextingMenuHeader::create(RegularDatingController::get().getActiveNPCState(), size);
        case Empty: break;
    }
    return nullptr;
}

/// The top of the menu stack or, below that, the chat or story that is being read.
/// The screens of the first-time flow are in no queue, but they cover the tabs.
QELLayer* findFirstTimeScreen() {
    QELLayer* top = nullptr;
    for (Node* child : MainLayer::get().node("FTUENode").getChildren()) {
        // The last running child decides, since later children lie over earlier ones. If it is no
        // QELLayer, the result is null.
        if (child->isRunning()) top = dynamic_cast<QELLayer*>(child);
    }
    return top;
}

// Searches from front to back: a popup, a first-time screen, any other menu, the AI chat, then the
// story or its closing chat.
QELLayer* findScreenOnTop() {
    QELLayer* top = HudLayer::get().getTopActiveObject();
    // A popup can lie over the first-time flow as well, so it is checked before that; an ordinary
    // menu is checked after it.
    if (top && top->shownAsPopup) return top;
    if (QELLayer* firstTimeScreen = findFirstTimeScreen()) return firstTimeScreen;
    if (top) return top;
    if (const auto& ai = AICharactersController::get(); ai.activeNPCState) return ai.textingMenu;

    const StoryState state = GameScene::get().getStoryState();
    // In the other story states nothing is being read, so no screen is left to shape the header.
    if (state != StoryState::Reading && state != StoryState::ConversationEnd) return nullptr;
    if (QELLayer* conversation = ConversationMenu::get()) return conversation;
    return state == StoryState::ConversationEnd ? TextingMenu::get(true) : nullptr;
}

}  // namespace

HudHeaderStateController& HudHeaderStateController::get() {
    return HudHeader::get().getStateController();
}

// The scale of exitMenu serves as the full size for all the return buttons.
HudHeaderStateController::HudHeaderStateController(HudHeader& header)
    : header_(header), referenceButtonScale_(header.node("exitMenu").getScale()) {
    observeBackButtonEvents();
}

// The return button is taken from the screen's type; the rest is up to the screen's own
// setHeaderState.
void HudHeaderStateController::onMenuOpen(QELLayer& screen) {
    setReturnButtonByType(screen.getReturnButtonType());
    screen.setHeaderState();
}

// The closed screen must already have left the menu stack, or the search would find it again. A
// screen of type None leaves the header untouched.
void HudHeaderStateController::onMenuClose(const QELLayer& screen) {
    if (screen.getType() == MenuType::None) return;
    if (QELLayer* top = findScreenOnTop()) {
        onMenuOpen(*top);
        top->onActivateToTop();
    } else {
        // With nothing below, just the return button goes; the centre and the balance stay as they
        // are.
        setReturnButtonByType(ReturnButtonType::None);
    }
}

void HudHeaderStateController::onReturnToMainMenu() {
    header_.setTouchEnabled(true);
    hideAllReturnButtons();
    // The flags are cleared here too, in case the story ended without a closing event for the
    // bubble or the closet.
    hintBubbleShown_ = false;
    inCloset_ = false;
}

void HudHeaderStateController::setMenuState(HeaderMenuState state) {
    // Keeps a repeated request from throwing away a live header and building it again.
    if (state == menuState_) return;
    menuState_ = state;
    Node& centre = header_.getHeaderCenter();
    centre.removeAllChildren();
    if (QELLayer* layer = createHeaderMenu(state, getCenterNodeSize())) {
        // HudHeader::getHeaderNode finds the layer by this tag.
        layer->setTag(HudHeader::HEADER_LAYER_TAG);
        centre.addChild(layer);
    }
}

void HudHeaderStateController::setRightState(HeaderRightState state) {
    if (state == HeaderRightState::ShowGems) header_.showGems(true);
    if (state == HeaderRightState::HideResources) header_.hideAllResources(true);
}

Size HudHeaderStateController::getCenterNodeSize() const {
    return header_.getHeaderCenter().getContentSize();
}

// The return button

void HudHeaderStateController::setReturnButtonByType(ReturnButtonType type) {
    using enum ReturnButtonType;
    // Keep returns before it could be stored, so the remembered type still names what is on
    // screen.
    if (type == Keep || type == returnButtonType_) return;

    if (returnButtonType_ == PlayerProfile) hidePlayerProfileButton();
    if (returnButtonType_ == Back) hideBackButton();
    if (returnButtonType_ == Exit) hideExitButton();

    returnButtonType_ = type;
    if (type == PlayerProfile) showPlayerProfileButton();
    if (type == Exit) showExitButton();
    if (type == Back) {
        // An earlier fade may have left the button inside the menu transparent and at scale 0.
        // Without this step the menu would grow around a button nobody can see.
        highlightBackButton();
        showBackButton();
    }
}

void HudHeaderStateController::hideAllReturnButtons() {
    hideExitButton();
    hideBackButton();
}

void HudHeaderStateController::showButton(std::string_view menuName) {
    Menu& menu = header_.node<Menu>(menuName);
    menu.setEnabled(true);
    menu.stopAllActions();
    // Has to be read before the next line overwrites the scale.
    const bool wasFullSize = menu.getScale() >= referenceButtonScale_;
    menu.setScale(referenceButtonScale_);
    // stopAllActions may have cut off an animation before its last step, the one that lifts the
    // touch filter. With no new animation to do so, it is lifted here.
    if (wasFullSize) return enableTouch();

    const float overshoot = referenceButtonScale_ * kButtonOvershoot;
    runUninteractableAnimation(
        AnimationController::getAnimateAppearWithBounce(menu, overshoot, kButtonBounceDuration, kButtonAppearDelay),
        menu);
}

void HudHeaderStateController::hideButton(std::string_view menuName) {
    Menu& menu = header_.node<Menu>(menuName);
    menu.setEnabled(false);
    menu.stopAllActions();
    // The button is already gone, so there is nothing to animate, but a filter left by a stopped
    // animation still has to go.
    if (menu.getScale() <= 0) return enableTouch();

    const float overshoot = menu.getScale() * kButtonOvershoot;
    runUninteractableAnimation(
        AnimationController::getAnimateDisappearWithBounce(menu, overshoot, kButtonBounceDuration, 0), menu);
}

// Blocks the header for as long as the button moves. The unlocking is part of the button's own
// actions, so whoever stops those must call enableTouch or start a new animation.
void HudHeaderStateController::runUninteractableAnimation(Action* animation, Node& button) {
    button.runAction(sequence(call([this] { disableTouch(); }), animation, call([this] { enableTouch(); })));
}

void HudHeaderStateController::disableTouch() {
    Node& root = header_.rootNode();
    // One filter is enough for two buttons moving at once, and the first animation to finish lifts
    // it for both.
    if (root.getChildByTag(TouchFilterLayer::kTag)) return;
    TouchFilterLayer* filter = TouchFilterLayer::create();
    filter->setContentSize(root.getBoundingBox().size);
    root.addChild(filter);
}

void HudHeaderStateController::enableTouch() {
    header_.rootNode().removeChildByTag(TouchFilterLayer::kTag);
}

// The back button in a story

void HudHeaderStateController::observeBackButtonEvents() {
    addObserver(kNotificationClosetEnter, &HudHeaderStateController::onClosetEnter);
    addObserver(kNotificationClosetExit, &HudHeaderStateController::onClosetExit);
    addObserver(kNotificationTapInClosetMenu, &HudHeaderStateController::onClosetMenuTap);
    addObserver(kNotificationSoftReload, &HudHeaderStateController::onHudHeaderTapped);
    addObserver(kNotificationHintBubbleShown, &HudHeaderStateController::onHintBubbleShown);
    addObserver(kNotificationHintBubbleHidden, &HudHeaderStateController::onHintBubbleHidden);
}

void HudHeaderStateController::fadeBackButton(int opacity) {
    // Drops a waiting dim or hide, which would otherwise undo this fade later.
    unscheduleAllCallbacks();
    Node* button = header_.findNode("backButton");
    if (!button) return;
    button->stopAllActions();
    // A fade to 0 ends with the button at scale 0, so it needs its size back before it can be
    // seen.
    if (opacity > 0) button->setScale(referenceButtonScale_);
    // A button that cannot be seen must not be tapped either.
    button->runAction(sequence(fadeTo(kBackButtonFadeDuration, opacity), opacity > 0 ? nullptr : scaleTo(0, 0)));
}

void HudHeaderStateController::highlightBackButton() {
    fadeBackButton(kOpaque);
}

// Under a hint bubble the button disappears altogether instead of staying half transparent.
void HudHeaderStateController::dimBackButton() {
    fadeBackButton(hintBubbleShown_ ? 0 : kDimmedOpacity);
}

void HudHeaderStateController::dimBackButtonAfter(float seconds) {
    scheduleOnce(kDimTimer, seconds, [this] { dimBackButton(); });
}

float HudHeaderStateController::getBackButtonDimDelay() const {
    return hintBubbleShown_ ? kDimDelayUnderHint : kDimDelay;
}

// In the closet the button hides after 2 seconds and starts to return 10 seconds later, 12 after
// this call. Elsewhere it dims after 5 seconds, or after 2 under a hint bubble.
void HudHeaderStateController::dimBackButtonInConversationMenus() {
    if (inCloset_) {
        scheduleOnce("hideBackButton", kClosetHideDelay, [this] { onClosetMenuTap(); });
    } else {
        dimBackButtonAfter(getBackButtonDimDelay());
    }
}

// Shows the button in full, then lets it dim again after the usual wait.
void HudHeaderStateController::onHudHeaderTapped() {
    highlightBackButton();
    dimBackButtonAfter(getBackButtonDimDelay());
}

void HudHeaderStateController::onTabToContinue() {
    // No new dimming is scheduled, and the fade cancels a pending one, so the button stays bright
    // until another event dims it.
    if (HudLayer::get().getActiveMenusForActiveTab() == 0) highlightBackButton();
}

void HudHeaderStateController::onClosetEnter() {
    inCloset_ = true;
    onClosetMenuTap();
}

void HudHeaderStateController::onClosetExit() {
    inCloset_ = false;
    // The fade also cancels the return timer that the last tap in the closet started.
    dimBackButton();
}

// Each tap starts the 10 seconds over, so the button stays away while the player is busy. It comes
// back dimmed, not at full opacity.
void HudHeaderStateController::onClosetMenuTap() {
    fadeBackButton(0);
    dimBackButtonAfter(kClosetReturnDelay);
}

void HudHeaderStateController::onHintBubbleShown() {
    // Set before the call, because dimBackButton picks its target opacity by this flag.
    hintBubbleShown_ = true;
    dimBackButton();
}

void HudHeaderStateController::onHintBubbleHidden() {
    hintBubbleShown_ = false;
    dimBackButton();
}
