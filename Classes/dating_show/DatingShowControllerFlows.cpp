// The ways into the show's screens, the play flow behind the intro menu's play button, and the replays.

#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/QRSDatingShow.h"
#include "dating_show/menus/DatingShowInfoMenu.h"
#include "dating_show/menus/DatingShowIntroMenu.h"
#include "dating_show/menus/DatingShowTutorialMenu.h"
#include "dating_show/model/DatingShowStoryState.h"
#include "dating_show/model/DatingShowUIState.h"
#include "dating_show/offer/DatingShowOfferController.h"
#include "dating_show/offer/DatingShowOfferPopup.h"
#include "dating_show/reader/DatingShowDatingController.h"
#include "dating_show/replay/DatingShowReplayMenu.h"
#include "dating_show/tasks/DatingShowTaskMenu.h"
#include "minigames/tab/MiniGameTabParameters.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/popups/LargeGenericPopup.h"

using namespace engine;

namespace {

constexpr std::string_view kMiniGameTabRunExitAnimation = "miniGameTabRunExitAnimation";
constexpr std::string_view kReplayConfirm = "DatingShowReplayConfirm";

LocalizedText translated(std::string_view english) {
    return LocalizedText::createAndTranslate(english);
}

}  // namespace

// Opening the show

void DatingShowController::tryOpenIntroMenu() {
    // From outside the main menu the player is first taken to its mini-games tab, and the intro
    // menu opens from the tab's enter callback. featureRunning is tested inside that callback
    // because the show may end before the tab is entered.
    if (GameScene::get().getStoryState() != StoryState::MainMenu) {
        MiniGameTabParameters tab;
        tab.playEnterAnimation = false;
        tab.enterCallback = [this] {
            if (featureRunning) openIntroMenu();
        };
        GameScene::get().enterMainMenu(true, MainFooterTab::MiniGames, true, MenuOpenCause::Direct, &tab);
        return;
    }
    MainMenuFooter& footer = MainMenuFooter::get();
    // The tab is switched only when another one is showing, so a player already on the mini-games
    // tab goes straight to the intro menu.
    if (footer.getCurrentTab() != MainFooterTab::MiniGames)
        footer.openTab(MainFooterTab::MiniGames, false, MenuOpenCause::Direct, true);
    if (featureRunning) openIntroMenu();
}

void DatingShowController::openIntroMenu() {
    // This flag steers later steps: continueIntoChapter uses it to choose between the menu's outro
    // and a direct start, and openInfoMenu uses it to decide whether to observe the end of the
    // feature.
    introMenuOpen = true;
    HudLayer::get().showMenu(DatingShowIntroMenu::create(), Show::AtOnce);
    postNotification(kMiniGameTabRunExitAnimation);
}

void DatingShowController::openInfoMenu() {
    DatingShowInfoMenu* menu = DatingShowInfoMenu::create();
    if (!menu) return;
    // Opened without the intro menu, the info menu closes itself when the feature ends. With the
    // intro menu open, it gets no such observer here.
    if (!introMenuOpen) menu->addObserver(kNotificationDatingShowFeatureEnded, &DatingShowInfoMenu::exitMenu);
    HudLayer::get().showPopup(menu, Show::AtOnce, Duplicate::Allow);
}

// The play flow

void DatingShowController::onIntroMenuPlayClicked() {
    // The tutorial comes before the first play only. Its flag is set when the tutorial closes, not
    // when it opens, so a tutorial that was never closed is shown again on the next click.
    if (DatingShowUIState::get().tutorialShown) return stepAfterTutorialExited();
    openTutorialMenu([this] {
        DatingShowUIState::get().tutorialShown = true;
        stepAfterTutorialExited();
    });
}

// onClose is stored on the menu before the menu is shown, so it is in place for any close. If no
// menu is created, onClose is dropped and not called.
void DatingShowController::openTutorialMenu(std::function<void()> onClose) {
    DatingShowTutorialMenu* menu = DatingShowTutorialMenu::create();
    if (!menu) return;
    menu->closedCallback = std::move(onClose);
    HudLayer::get().showMenu(menu, Show::AtOnce);
}

// The order of the play flow is tutorial, introductory offer, lock check, chapter. When the offer
// is shown this method stops, and the popup's close callback picks the flow up at the lock check.
// Each later entry tests featureRunning again, since the show can end while a popup is up.
void DatingShowController::stepAfterTutorialExited() {
    if (!featureRunning) return;
    if (showIntroductoryOffer()) return;
    tryToContinueConversation([this] { continueIntoChapter(); });
}

// Enters the flow after the offer step. Going through stepAfterTutorialExited instead would ask
// for the introductory offer once more.
void DatingShowController::stepAfterIntroductoryOfferPopup() {
    if (featureRunning) tryToContinueConversation([this] { continueIntoChapter(); });
}

// With the intro menu open, the chapter is not started here: the notification asks for the menu's
// outro animations. Without the menu there is nothing to animate and dating continues directly.
void DatingShowController::continueIntoChapter() {
    if (introMenuOpen) return postNotification(kNotificationDatingShowIntroMenuRunOutroAnimations);
    datingController->continueDating();
}

void DatingShowController::conversationEndStartBonusDateClicked() {
    datingController->continueDating();
}

void DatingShowController::conversationChapterEndContinueClicked() {
    datingController->continueDating();
}

void DatingShowController::clearActiveConversationMenuAndSceneIfNeeded() {
    datingController->clearActiveConversationMenuAndSceneIfNeeded();
}

// The offer on the way

bool DatingShowController::showIntroductoryOffer() {
    // The result tells the caller who carries on. False means no popup appeared and the caller
    // must continue itself; true means the close callback will do so. Doing both would run the
    // lock check twice.
    DatingShowOfferController* offer = DatingShowOfferController::get();
    if (!offer || !DatingShowOfferController::shouldShowPopup()) return false;
    // The cast gives null both when no popup was returned and when it is of another type, so one
    // check covers the two cases.
    auto* popup = dynamic_cast<DatingShowOfferPopup*>(offer->showPopup("PopUp"));
    if (!popup) return false;
    popup->closeCallback = [this] {
        // The offer is marked as shown on closing, and before the flow continues. This happens
        // even if the show has ended meanwhile, while going on to the chapter does not.
        DatingShowOfferController::setPopupShown();
        if (featureRunning) tryToContinueConversation([this] { continueIntoChapter(); });
    };
    return true;
}

// Ownership of onContinue passes to the popup, which decides when the chapter may go on. If no
// popup is created, the player stays where they are.
void DatingShowController::showLockedChapterOffer(std::function<void()> onContinue) {
    if (DatingShowOfferPopup* popup = DatingShowOfferPopup::create(/*withNextChapter=*/true, std::move(onContinue)))
        HudLayer::get().showPopup(popup, Show::AtOnce, Duplicate::Allow);
}

// Replays

void DatingShowController::showChapterReplayConfirmationPopup(std::function<void()> onYes) {
    AnalyticsController::datingShowPopupShown(kReplayConfirm);
    HudLayer::get().showPopup(
        LargeGenericPopup::create(
            translated("Do you want to replay this chapter?"),
            translated("You'll lose all progress from this chapter, but premium choices you've made will be free!"),
            translated("Yes"),
            [onYes = std::move(onYes)] {
                // The answer is logged before onYes runs, so the log entry precedes whatever the
                // replay itself triggers.
                AnalyticsController::datingShowPopupAnswered(kReplayConfirm, "Yes");
                if (onYes) onYes();
            },
            translated("No"), [] { AnalyticsController::datingShowPopupAnswered(kReplayConfirm, "No"); }),
        Show::AtOnce, Duplicate::Allow);
}

// Unlike the chapter version, this popup logs no analytics and passes onYes on as it is, without
// an empty check.
void DatingShowController::showDatingShowReplayConfirmationPopup(std::function<void()> onYes) {
    HudLayer::get().showPopup(
        LargeGenericPopup::create(
            translated("Do you really want to replay?"),
            translated("You'll lose all your progress with the contestants, but premium choices you've made will be "
                       "free!"),
            translated("Yes"), std::move(onYes), translated("No")),
        Show::AtOnce, Duplicate::Allow);
}

// Steps back one chapter from the one being read: a reading index of 3 resets chapter 2. An index
// below 1 has no chapter before it, so nothing happens.
void DatingShowController::resetJustFinishedConversation(std::string_view placement) {
    const int reading = datingController->getReadingConversationIndex();
    if (reading < 1) return;
    resetToStartOfConversationIndex(reading - 1, "Conversation", placement);
}

// Shared by both kinds of replay. The story is reset first, then the server is told, and only then
// does dating continue, so that it starts from the reset chapter. Without an active story both
// reset steps are skipped, but dating still continues.
void DatingShowController::resetToStartOfConversationIndex(int index, std::string_view replayType,
                                                           std::string_view placement) {
    if (DatingShowStoryState* story = datingController->getActiveDatingShowStoryState()) {
        story->resetToStartOfConversationIndex(index);
        QRSDatingShow::get().resetToConversationIndex(QRSTime::currentTimeServer(),
                                                      {.showId = datingShowId, .index = index},
                                                      QRSDatingShow::Replay{replayType, placement});
    }
    datingController->continueDating();
}

// A whole-show replay is a reset to chapter 0, and only the "Season" label sets it apart from a
// chapter replay in the request.
void DatingShowController::resetDatingShow(std::string_view placement) {
    resetToStartOfConversationIndex(0, "Season", placement);
}

// The show's lists

void DatingShowController::openTasksMenu() {
    // The task list is queued, while the other menus and popups of these flows ask to be shown at
    // once.
    HudLayer::get().showPopup(DatingShowTaskMenu::create(datingShowId), Show::Queued, Duplicate::Allow);
}

void DatingShowController::openReplayMenu() {
    HudLayer::get().showMenu(DatingShowReplayMenu::create(), Show::AtOnce);
}
