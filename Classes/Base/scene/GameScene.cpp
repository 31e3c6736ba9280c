/*
 * Runs the frame around a story: it builds the background and main layer, starts saving and
 * updates, and tracks in storyState_ whether the player is in the menu, loading, reading or at a
 * conversation's end. The way back to the menu first ends the story according to that state, then
 * resets the state and opens a footer tab. A separate flag remembers that the app going to the
 * background paused the story, so that only such a pause is undone on return.
 */
#include "Base/scene/GameScene.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/footer/MainMenuFooterController.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/hud/header/HudHeaderStateController.h"
#include "Base/server/QRSDataManager.h"
#include "Base/server/connection/QRSConnectionManager.h"
#include "engine/core/Settings.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Texture.h"
#include "matching/auto_unmatch/AutoUnmatchController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/social/GameCenterCommunicator.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/state/GameState.h"
#include "shell/state/SaveGameController.h"
#include "story/dating/StoryReadingController.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

constexpr int kBackgroundZOrder = -2;
// Above the place at 5 and the fading picture of the old place at 7, so the HUD and menus cover
// both.
constexpr int kMainLayerZOrder = 10;

}  // namespace

bool GameScene::init() {
    if (auto* background = NineSliceSprite::create("white_background.webp")) {
        background->setContentSize(getContentSize());
        background->setAnchorPoint(anchor::kBottomLeft);
        addChild(background, kBackgroundZOrder);
    }

    mainLayer_ = MainLayer::create();
    // Fails before saving and updates are scheduled, so a scene without a main layer leaves no
    // timers running.
    if (!mainLayer_) return false;
    addChild(mainLayer_, kMainLayerZOrder);
    mainLayer_->setAppearance();

    addChild(&WwiseWrapper::get());
    setCrashlyticsParameters();
    SaveGameController::get().scheduleSaving();
    scheduleUpdate();
    return true;
}

// Loading does not count, even if a texting menu already exists.
bool GameScene::isInTextingMenu() const {
    const bool storyShown = storyState_ == StoryState::Reading || storyState_ == StoryState::ConversationEnd;
    return storyShown && TextingMenu::get(true);
}

void GameScene::onLoadingStoryEntered() {
    storyState_ = StoryState::Loading;
}

void GameScene::onReadingStoryEntered() {
    storyState_ = StoryState::Reading;
    AutoUnmatchController::get().onConversationEnter();
}

void GameScene::onConversationEnd() {
    storyState_ = StoryState::ConversationEnd;
}

// Chooses the tab in this order: the caller's, a forced one, the footer's current one. In the main
// menu it does nothing, so it cannot be used to switch tabs there.
void GameScene::enterMainMenu(bool showPopups, std::optional<MainFooterTab> tab, bool sendAnalytics,
                              MenuOpenCause cause, const BaseTabParameters* parameters) {
    if (storyState_ == StoryState::MainMenu) return;

    // This local owns the forced parameters. It has to live until openTab has run, because only a
    // raw pointer is passed on.
    const auto forced = tab ? std::nullopt : MainMenuFooterController::get().getForcedInitialTab();
    if (forced) {
        tab = forced->tab;
        parameters = forced->parameters.get();
    } else if (!tab) {
        tab = MainMenuFooter::get().getCurrentTab();
    }

    // Has to come before returnToMainMenu, which sets the state to MainMenu; exitConversation
    // would then find no story to end.
    exitConversation(tab != MainFooterTab::Stories);
    returnToMainMenu(*tab, parameters, sendAnalytics, cause);
    GameState::get().onEnterMainMenu(showPopups);
}

void GameScene::returnToMainMenu(MainFooterTab tab, const BaseTabParameters* parameters, bool sendAnalytics,
                                 MenuOpenCause cause) {
    storyState_ = StoryState::MainMenu;
    conversationCompleted = false;
    HudHeaderStateController::get().onReturnToMainMenu();
    mainLayer_->setupForMainDisplay();
    WwiseWrapper::get().returnToMainMenu();
    MainMenuFooter::get().openTab(tab, sendAnalytics, cause, true, parameters);
}

// Ends the story in the way its state needs, without setting storyState_ itself; enterMainMenu
// leaves that to returnToMainMenu. While loading or reading, the story is ended before the HUD's
// story node and popups are cleared. At a conversation's end the clearing comes first.
void GameScene::exitConversation(bool toOtherTab) {
    switch (storyState_) {
        case StoryState::MainMenu: break;
        case StoryState::Loading:
            exitLoading();
            HudLayer::get().clearStoryNodeAndPopups();
            break;
        case StoryState::Reading:
            exitStory(toOtherTab);
            HudLayer::get().clearStoryNodeAndPopups();
            break;
        case StoryState::ConversationEnd:
            HudLayer::get().clearStoryNodeAndPopups();
            StoryReadingController::get().onExitConversationEnd();
            break;
    }
}

void GameScene::exitStory(bool toOtherTab) {
    // Leaving a story is a pause with the stop flag set, as on app destruction; going to the
    // background pauses without it.
    StoryReadingController::get().pauseStory(true, toOtherTab);
}

void GameScene::exitLoading() {
    StoryReadingController::get().exitLoading();
}

void GameScene::exitConversationClicked() {
    // A click during a camera move is dropped, not kept for later.
    if (isStoryCameraMoving()) return;

    if (const auto forced = MainMenuFooterController::get().getForcedInitialTab()) {
        enterMainMenu(true, forced->tab, true, MenuOpenCause::Direct, forced->parameters.get());
    } else {
        StoryReadingController::get().exitToMainMenu();
    }
}

void GameScene::onAppEnterBackground() {
    pauseStoryForBackground(false);
}

void GameScene::onAppDestroy() {
    pauseStoryForBackground(true);
}

void GameScene::onAppEnterForeground() {
    // The exchange clears the flag even if the story is no longer being read, since a flag left
    // set would make pauseStoryForBackground ignore the next pause.
    if (std::exchange(pausedByBackground_, false) && storyState_ == StoryState::Reading) {
        StoryReadingController::get().resumeStory();
    }
}

void GameScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    engine::Texture::gameIsStarted();
    GameCenterCommunicator::get().onGameStarted();
}

void GameScene::update(float) {
    WwiseWrapper::get().update();
}

void GameScene::cleanup() {
    unscheduleUpdate();
    // The save controller may already be gone when the scene is cleaned up, so it is checked for
    // first.
    if (SaveGameController::exists()) SaveGameController::get().unscheduleSaving();
    HudHeader::get().resetInAppMenu();
    Scene::cleanup();
}

void GameScene::setCrashlyticsParameters() {
    const std::string username = QRSDataManager::getUsername();
    IosFunctions::setCrashlyticsUserId(username);
    IosFunctions::setCrashlyticsParameter("OrvaUsername", username);
    IosFunctions::setCrashlyticsParameter("OrvaIdentifier", GameState::get().getUdid());

    // Without a test name neither the name nor the group is sent.
    if (const std::string testName = Settings::get().getString(kSettingsAbTestName); !testName.empty()) {
        IosFunctions::setCrashlyticsParameter("ABTestName", testName);
        IosFunctions::setCrashlyticsParameter("ABTestGroup", Settings::get().getString(kSettingsAbTestGroup));
    }
}

void GameScene::pauseStoryForBackground(bool stop) {
    // While the flag is set, further calls do nothing, so one pause is sent until the app returns
    // to the foreground. Other states are left alone.
    if (pausedByBackground_ || storyState_ != StoryState::Reading) return;
    pausedByBackground_ = true;
    StoryReadingController::get().pauseStory(stop, false);
}
