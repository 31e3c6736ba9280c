/*
 * Runs the home screen as a chain of animations. Building it fills the nodes, queues the
 * contestants' slide-ins and disables the buttons; entering blocks touches and brings in the
 * timer, footer and host. The last contestant's animation starts the speech bubble, and the end of
 * the bubble turns touches and buttons on. Buttons only call the controller; a separate
 * notification plays the outro and makes the dating controller continue.
 */
#include "dating_show/menus/DatingShowIntroMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSTime.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/reader/DatingShowDatingController.h"
#include "engine/actions/Actions.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"

using namespace engine;

namespace {

constexpr float kFade = 0.2f;
constexpr float kStep = 0.2f;
constexpr float kHostDelay = 0.2666667f;
constexpr float kCrossfade = 0.2f;
constexpr float kBubbleOvershoot = 1.1f;
constexpr float kOutro = 0.2666667f;
constexpr float kReaderDelay = 0.1f;
constexpr float kHostScreenHeight = 1334;
constexpr std::string_view kRestoreExitedNodes = "miniGameTabRestoreExitedNodes";

DatingShowController& theShow() {
    return DatingShowController::get();
}

}  // namespace

DatingShowIntroMenu* DatingShowIntroMenu::create() {
    return createObjectFunction<DatingShowIntroMenu>();
}

bool DatingShowIntroMenu::init() {
    if (!initScreen("DatingShowIntroMenu.plist", {.size = MainLayer::popupWithoutFooterSize()})) return false;
    notificationBannersAllowed = true;
    setAppearance();
    addObserver(kNotificationDatingShowIntroMenuRunOutroAnimations, &DatingShowIntroMenu::runOutroAnimations);
    return true;
}

Handler DatingShowIntroMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"playClicked", &DatingShowIntroMenu::onPlayButtonPressed},
                         {"replayClicked", &DatingShowIntroMenu::onReplayButtonPressed},
                         {"tasksClicked", &DatingShowIntroMenu::onTasksButtonPressed},
                         {"infoClicked", &DatingShowIntroMenu::onInfoButtonPressed}});
}

void DatingShowIntroMenu::onPlayButtonPressed() {
    // The menu does not leave here: its outro waits for the notification observed since init.
    theShow().onIntroMenuPlayClicked();
}

void DatingShowIntroMenu::onReplayButtonPressed() {
    theShow().openReplayMenu();
}

void DatingShowIntroMenu::onTasksButtonPressed() {
    theShow().openTasksMenu();
}

void DatingShowIntroMenu::onInfoButtonPressed() {
    theShow().openInfoMenu();
}

void DatingShowIntroMenu::setAppearance() {
    // The host is drawn for a screen 1334 points high.
    Node& host = node("host");
    // Multiplied into the layout's own scale. This must come before runEnterAnimations, which
    // takes the scale it finds as the one to end on.
    host.setScale(host.getScale() * QELDeviceInfo::getMultiplierForHeight(kHostScreenHeight));
    AnimationController::scheduleLongTimer(node<Label>("eventTimerLabel"),
                                           [] { return theShow().getRemainingEventTime(); });
    const bool locked = theShow().isNextConversationLocked();
    node("chapterReadyLabel").setVisible(!locked);
    node("chapterUnlockLabel").setVisible(locked);
    node("chapterUnlockTimer").setVisible(locked);
    if (locked) {
        // The lock state is read once, so the end of the countdown has to switch the labels
        // itself: the ready label replaces the unlock label while the timer fades.
        AnimationController::scheduleTimer(
            node<Label>("chapterUnlockTimer"),
            [] { return theShow().getNextConversationUnlockTimestamp() - QRSTime::currentTimeServer(); },
            [this] {
                AnimationController::crossfadeNodes(node("chapterUnlockLabel"), node("chapterReadyLabel"), kCrossfade);
                AnimationController::animateFadeOut(node("chapterUnlockTimer"), kCrossfade);
            });
    }
    // Set even while the chapter is locked, because the crossfade above can bring this label in
    // later.
    setLabel("chapterReadyLabel", theShow().getChapterTitleLocalized());
    setCells();
    Node& bubble = node("speechBubble");
    // The layout's scale is saved before it is zeroed; runIntroBubbleAnimation needs it to grow
    // the bubble back.
    bubbleScale_ = bubble.getScale();
    bubble.setScale(0);
    enableButtons(false);
}

void DatingShowIntroMenu::enableButtons(bool enabled) {
    node<MenuItem>("tasksButton").setEnabled(enabled);
    node<MenuItem>("replayButton").setEnabled(enabled);
    // Once the show is completed, play stays disabled while tasks and replay still open.
    node<MenuItem>("playButton").setEnabled(enabled && !theShow().isDatingShowCompleted());
}

void DatingShowIntroMenu::onEnter() {
    QELLayer::onEnter();
    WwiseWrapper::get().openDatingShow();
    AnalyticsController::menuOpened("DatingShow", {}, "Introduction Screen");
    runEnterAnimations();
}

void DatingShowIntroMenu::onExit() {
    // Reset in onExit and not in exitMenu, so that it does not depend on which path closes the
    // screen.
    theShow().introMenuOpen = false;
    WwiseWrapper::get().openMiniGameMenu();
    QELLayer::onExit();
}

void DatingShowIntroMenu::exitMenu() {
    exitMenuWithCallback([] { postNotification(kRestoreExitedNodes); });
}

void DatingShowIntroMenu::runEnterAnimations() {
    // Touches stay off until runIntroBubbleAnimation turns them on again, together with the
    // buttons.
    setTouchEnabledOnLayer(false);
    rootNode().setOpacity(0);
    rootNode().runAction(fadeTo(kFade, 255));

    Node& timer = node("eventTimerBackground");
    // The offsets must add up to zero for the timer to end where the layout put it: it starts 44
    // up, drops 56 to overshoot by 12, then rises 12. The footer does the same from below with
    // -282, +300 and -18.
    timer.setPosition(timer.getPosition() + Vec2(0, scaled(44)));
    timer.runAction(sequence(delay(kStep), moveBy(kStep, {0, -scaled(56)}), moveBy(kStep, {0, scaled(12)})));

    Node& footer = node("footerBackground");
    footer.setPosition(footer.getPosition() - Vec2(0, scaled(282)));
    footer.runAction(sequence(delay(kStep), moveBy(kStep, {0, scaled(300)}), moveBy(kStep, {0, -scaled(18)})));

    Node& host = node("host");
    // The resting place and scale are saved before the host is moved and shrunk, as the two
    // actions below return to them.
    const Vec2 rest = host.getPosition();
    const float scale = host.getScale();
    host.setPositionX(-host.getBoundingBox().size.width / 2);
    host.setScale(scale * 0.85f);
    // Move and scale are separate actions with the same delay and duration, so they run side by
    // side.
    host.runAction(sequence(delay(kHostDelay), moveTo(kStep, rest)));
    host.runAction(sequence(delay(kHostDelay), scaleTo(kStep, scale)));
}

void DatingShowIntroMenu::runIntroNpcAnimations(Node& backgroundAndName, Node& portrait, Node& icon, float wait,
                                                bool last) {
    // Index 2 waits 0.2 and so starts at 0.7. Its slide lasts until about 0.93; portrait and icon
    // begin to fade in at 0.8 and finish at the same moment, since 0.1 + 0.1333 matches the
    // slide's 0.2333.
    const float start = wait + 0.5f;
    const float scale = backgroundAndName.getScale();
    // Shifted by the same 282 that moveBy takes back, so the cell ends at its layout position.
    backgroundAndName.setPosition(backgroundAndName.getPosition() + Vec2(scaled(282), 0));
    backgroundAndName.setScale(scale * 0.9f);
    backgroundAndName.runAction(
        sequence(delay(start), together(moveBy(0.2333333f, {-scaled(282), 0}), scaleTo(0.2333333f, scale))));
    portrait.setOpacity(0);
    portrait.runAction(sequence(delay(start + 0.1f), fadeIn(0.1333333f)));
    icon.setOpacity(0);
    // Each icon ends its sequence with this call, but just the last contestant's goes on to the
    // bubble.
    icon.runAction(sequence(delay(start + 0.1f), fadeIn(0.1333333f), call([this, last] {
                                if (last) runIntroBubbleAnimation();
                            })));
}

void DatingShowIntroMenu::runIntroBubbleAnimation() {
    // Grows past the saved scale and settles back: 0.8 goes to 0.88, then to 0.8. The buttons wait
    // for the end of this sequence, so whatever skips it leaves them disabled.
    node("speechBubble")
        .runAction(sequence(scaleTo(kStep, bubbleScale_ * kBubbleOvershoot), scaleTo(kStep, bubbleScale_), call([this] {
                                setTouchEnabledOnLayer(true);
                                enableButtons(true);
                            })));
}

void DatingShowIntroMenu::runOutroAnimations() {
    // Removed first, so that a repeated notification cannot play the outro and call continueDating
    // twice.
    removeObserver(kNotificationDatingShowIntroMenuRunOutroAnimations);
    Node& host = node("host");
    host.runAction(moveTo(kOutro, {-host.getBoundingBox().size.width / 2, host.getPositionY()}));
    node("npcCells").runAction(moveBy(kOutro, {scaled(376), 0}));
    node("speechBubble").runAction(fadeOut(0.1333333f));
    // The dating controller goes on after 0.1, while the host and the cells are still sliding out
    // for about 0.27, so the two overlap.
    runAction(sequence(delay(kReaderDelay), call([] { theShow().getDatingController().continueDating(); })));
}
