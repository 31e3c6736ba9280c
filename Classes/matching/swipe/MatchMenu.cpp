/*
 * Sets up the swipe screen and decides when its deck is loaded. init() prepares the layout and
 * records the scales and depth that later animations return to, and onEnter() fades the cards in
 * with touches off. Once the transition is over the screen subscribes to events and loads the
 * cards, or waits for the FTUE to complete. Crushes and the tutorial are started from here only
 * while the screen is in front, the welcome bundle is collected and the story is at the main menu.
 */
#include "matching/swipe/MatchMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/events/SystemEvents.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/QELLayer.h"
#include "Base/scene/GameScene.h"
#include "avatar/first_time/FTUEController.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "matching/cards/CardArt.h"
#include "matching/cards/MatchBaseCard.h"
#include "matching/crushes/CrushController.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchEvents.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "shell/content/ContentController.h"
#include "shell/content/SwitchCounterpartsPopup.h"
#include "shell/state/SessionState.h"

using namespace engine;

namespace {

/// What the sub-tabs above the cards and the buttons below them need of the page's height.
constexpr float kHeightAroundCards = 348;
constexpr float kFadeInDuration = 0.4f;

}  // namespace

MatchMenu* MatchMenu::create(bool checkPendingCrushes) {
    return createObjectFunction<MatchMenu>(checkPendingCrushes);
}

bool MatchMenu::init(bool checkPendingCrushes) {
    if (!initScreen("MatchMenu.plist", {.size = MainLayer::popupWithFooterSize(), .withFooter = true})) return false;
    // Holds back just the check in onWelcomeBundleCollected(). onAnyLayerExit() does not look at
    // this flag.
    crushCheckDeferred_ = !checkPendingCrushes;
    fitCardArea();
    // Starts as if there were cards, so that no timer or offer flashes up before the first load.
    hideNoMoreProfilesNode();
    node("selectedNode").setVisible(true);

    seasonalDecorationId_ = ContentController::get().getActiveSeasonalDecorationsId();
    particlesZOrder_ = node("seasonalParticles").getGlobalZOrder();
    // Read before anything animates these nodes, since the empty panel scales them and takes these
    // values as their size at rest.
    panelScale_ = node("noMoreProfilesNode").getScale();
    giftScale_ = node("reduceTimeNode").getScale();
    hintScale_ = node("tapToApplyLabel").getScale();
    return true;
}

void MatchMenu::fitCardArea() {
    Node& area = node("matchCards");
    const float available = rootNode().getContentSize().height - scaled(kHeightAroundCards);
    // Only ever shrinks the area. With 600 available, an area 750 high gets a scale of 600 / 750 =
    // 0.8, and one of 500 is left alone. The test uses the size as scaled now, but the new scale
    // replaces the old one and so is worked out from the unscaled height.
    if (area.getBoundingBox().size.height > available) area.setScale(available / area.getContentSize().height);
}

Handler MatchMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"swipeLeftClicked", &MatchMenu::swipeLeftClicked},
                         {"swipeRightClicked", &MatchMenu::swipeRightClicked},
                         {"buyProfilesClicked", &MatchMenu::buyProfilesClicked},
                         {"freeReductionClicked", &MatchMenu::freeReductionClicked},
                         {"getFreeProfileClicked", &MatchMenu::getFreeProfileClicked}});
}

void MatchMenu::setAppearance() {
    setSwipeButtons();
    dressSwipeButtonForSeason(node<MenuItemImage>("swipeLeftBtn"), SwipeDirection::Left);
    dressSwipeButtonForSeason(node<MenuItemImage>("swipeRightBtn"), SwipeDirection::Right);
}

void MatchMenu::setSwipeButtons() {
    node<Menu>("selectMenu").setMenuSelectionChangedCallback([this](MenuItem*, bool) { unscheduleOrExitTutorial(); });
}

void MatchMenu::setHeaderState() {
    const StoryState story = GameScene::get().getStoryState();
    // Leaves the header alone while another screen or a story is using it.
    if (!isMatchScreenInFront() || story == StoryState::Reading || story == StoryState::ConversationEnd) return;

    // An empty stack is not proof enough of an empty deck: during the fade-in, or before the FTUE
    // is complete, the cards may not have been dealt yet.
    const bool offersProfiles = visibleCards_.empty() && !isFadingIn_ && SessionState::get().FTUECompleted;
    setHeader(HeaderMenuState::Empty, offersProfiles ? HeaderRightState::ShowGems : HeaderRightState::HideResources);
}

bool MatchMenu::isMatchScreenInFront() {
    // Asks whether the HUD exists before using it. The type compared is that of the tabbed screen,
    // not the one that getType() of this class returns.
    return HudLayer::exists() && HudLayer::get().getTopMenuType() == MenuType::MatchTabbedMenu;
}

bool MatchMenu::isMatchMenuOnTop() {
    return isMatchScreenInFront() && SessionState::get().welcomeBundleCollected &&
           GameScene::get().getStoryState() == StoryState::MainMenu;
}

// Coming and going

void MatchMenu::onEnter() {
    // Set before the base class enters, so that a header update during that call already knows of
    // the fade.
    isFadingIn_ = true;
    QELLayer::onEnter();
    animateEnter();
    runSeasonalAnimation();
}

void MatchMenu::animateEnter() {
    setTouchEnabledOnLayer(false);
    Node& cards = node("matchCards");
    cards.setOpacity(0);
    cards.runAction(sequence(fadeIn(kFadeInDuration), call([this] {
                                 // Cleared before setHeaderState(), which would otherwise go on
                                 // hiding the gems for an empty stack.
                                 isFadingIn_ = false;
                                 setTouchEnabledOnLayer(true);
                                 setVisibleCardsScaleAndZOrder();
                                 setHeaderState();
                             })));
    AnimationController::animateFadeTo(node("selectedNode"), kFadeInDuration, 0, kOpaque);
}

void MatchMenu::onEnterTransitionDidFinish() {
    QELLayer::onEnterTransitionDidFinish();
    addObserver(kNotificationVideoAvailabilityChanged, &MatchMenu::onRewardedVideoAvailabilityChanged);
    addObserver(kNotificationAppWillEnterForeground, &MatchMenu::resetSelectedCard);
    addObserver(kNotificationSwitchPopUpClosed, &MatchMenu::npcSwitchDeclined);
    addObserver(kOverlayOpenedOnMatchMenu, &MatchMenu::disableAllAnimations);

    const SessionState& session = SessionState::get();
    if (session.FTUECompleted) {
        reload(Highlight::Allowed);
        // Added after the load above, so that an event sent while it runs does not start a second
        // load inside the first.
        addObserver(kNewNPCAppearedInBatch, &MatchMenu::reloadWithEvent);
    } else {
        addObserver(kNotificationFTUECompleted, &MatchMenu::onFTUECompleted);
    }
    if (session.welcomeBundleCollected) {
        onWelcomeBundleCollected();
    } else {
        addObserver(kNotificationWelcomeBundleCollected, &MatchMenu::onWelcomeBundleCollected);
    }
}

void MatchMenu::reload(Highlight highlight) {
    // The order matters: the deck is brought up to date before cards are taken from it, and the
    // header comes last because it depends on whether any card was dealt.
    MatchController::get().reloadNPCs();
    setAppearance();
    addVisibleCards(highlight);
    setHeaderState();
}

void MatchMenu::onFTUECompleted() {
    // Removes itself so that it runs once. Batch events are followed only from here on, as there
    // was no deck to reload before.
    removeObserver(kNotificationFTUECompleted);
    reload(Highlight::NotAllowed);
    addObserver(kNewNPCAppearedInBatch, &MatchMenu::reloadWithEvent);
}

void MatchMenu::onWelcomeBundleCollected() {
    removeObserver(kNotificationWelcomeBundleCollected);
    // Added even when the screen is covered, so that the checks skipped by the return below are
    // made up for when a later layer closes.
    addObserver(kNotificationExecutionControllerRefreshed, &MatchMenu::onAnyLayerExit);
    if (!isMatchMenuOnTop()) return;
    if (!crushCheckDeferred_) CrushController::get().displayCrushesIfTheyExist();
    scheduleTutorial();
}

void MatchMenu::onAnyLayerExit() {
    if (!isMatchMenuOnTop()) return;
    // Runs each time the screen is found on top again, so the same card may be reported as seen
    // more than once.
    if (MatchBaseCard* card = getTopCard()) card->onCardSeen();
    CrushController::get().displayCrushesIfTheyExist();
    scheduleTutorial();
}
