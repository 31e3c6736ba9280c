// From the loading scene into the game, and back again.

#include <algorithm>

#include "Base/alerts/NativeAlertHandler.h"
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/downloads/Downloader.h"
#include "Base/downloads/DownloadsProfile.h"
#include "Base/events/SystemEvents.h"
#include "Base/localization/LocalizationController.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSManager.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSSession.h"
#include "Base/skeleton/AtlasCache.h"
#include "Base/threads/ThreadController.h"
#include "Base/util/NumberHelpers.h"
#include "avatar/first_time/FTUEController.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/CrossFade.h"
#include "platform/analytics/AppsFlyerController.h"
#include "platform/bridge/DidomiController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/creatives/MarketingCreativesController.h"
#include "platform/notifications/NotificationController.h"
#include "platform/notifications/NotificationHandler.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/app/GameApp.h"
#include "shell/app/SessionSettings.h"
#include "shell/loading/Loader.h"
#include "shell/loading/LoadingScene.h"
#include "shell/navigation/LaunchRequest.h"
#include "shell/state/GameState.h"
#include "shell/state/SaveGameController.h"
#include "shell/state/SessionState.h"

using namespace engine;

namespace {

constexpr float kCrossFadeDuration = 0.3f;

void switchToScene(Scene* scene) {
    Director::get().replaceScene(scene);
    // Makes the switch at once instead of leaving it to the next frame, so that callers can
    // release the old scene right afterwards.
    Director::get().setNextScene();
}

}  // namespace

void GameApp::startLoadingScene(const std::function<void()>& start) {
    // A reload during loading keeps the scene that is already up and only runs the new start job.
    if (dynamic_cast<LoadingScene*>(Director::get().getRunningScene())) return start();

    // startGame is handed over here and runs later, when the loading scene calls it. It is not
    // part of start().
    loadingScene_ = LoadingScene::create([this] { startGame(); });
    if (!loadingScene_) logFatal("The loading scene could not be built");
    leaveGameScene(loadingScene_);
    loadingScene_->runStartAnimation();
    // Runs after the game scene and its states have been released, so a load begun here cannot
    // meet the old state.
    start();
}

// The game's screens leave, and are let go, before the state that they hold pieces of.
void GameApp::leaveGameScene(Scene* next) {
    // During the fade into the game the running scene is the CrossFade. Settling on the game scene
    // first ends the fade, and the game scene then leaves like any other running scene.
    if (dynamic_cast<CrossFade*>(Director::get().getRunningScene())) switchToScene(gameScene_);
    switchToScene(next);
    gameStarted = false;
    gameScene_.reset();
    releaseGameStates();
}

void GameApp::createGameStates() {
    if (gameScene_) {
        WwiseWrapper::get().stopAllSounds();
        WwiseWrapper::get().returnToMainMenu();
        // Nothing is drawn before the reload that follows shows the loading scene in its place.
        leaveGameScene(Scene::create());
    }
    // The old states were released in leaveGameScene if a game was running, so the new ones are
    // made only after the screens have let go.
    GameStateOwner::createGameStates();
}

void GameApp::startGame() {
    gameStarted = true;
    NotificationHandler::cancelAllNotifications();
    NativeAlertHandler::get().cancelActiveAlert();

    // Read once, before the controllers are refreshed, so that the music and the analytics
    // category below agree.
    const bool isNewcomer = !SessionState::get().FTUECompleted;
    if (!isNewcomer) WwiseWrapper::get().playBackgroundMusic();

    gameScene_ = createObjectFunction<GameScene>();
    if (!gameScene_) logFatal("The game scene could not be built");

    const double now = QRSTime::currentTimeServer();
    refreshControllers(now);
    LaunchRequest::read().sendAnalyticsOpenFromNotificationOrDeepLink();
    sendAnalyticsGameStartedEvent(now, isNewcomer ? "FTUE" : "Match");
    openInitialMenu();
    // Cleared after both the analytics and the initial menu have read it. If it stayed,
    // shouldReloadGame would find the same request on the next return and reload again.
    LaunchRequest::clearNotificationAndDeepLinkParameters();
    GameState::get().refreshUI(true);

    // A missing setting counts as the first session. It is passed on before the next line turns it
    // off for good.
    FTUEController::checkFTUECompletion(Settings::get().getBool(kSettingsFirstSession, true));
    Settings::get().setBool(kSettingsFirstSession, false);

    // The menu and the controllers are ready by now, so the fade shows a finished screen.
    fadeOutLoadingScene();
    postNotification(kNotificationGameStarted);
}

void GameApp::refreshControllers(double serverTime) {
    // The counter is compared before it is raised: at 0 the test holds and leaves 1, so the next
    // start is no longer the first.
    const bool isFirstSession = SessionState::get().sessionNumAll++ <= 0;
    GameState& state = GameState::get();
    state.onGameStarted(serverTime);
    state.refreshControllers(true);
    if (isFirstSession) state.performFirstSessionCleanup();
    AppsFlyerController::setParameters();
}

void GameApp::sendAnalyticsGameStartedEvent(double serverTime, std::string_view category) {
    const Settings& settings = Settings::get();
    // Must come first, since the event below reads combinedHash.
    GameProfile::get().calculateCombinedHash();
    // A value of -1 for the last exit or the frame rate means that no earlier session stored one.
    // The load time drops fractions: 12.7 seconds since the first connection are sent as 12.
    QRSSession::get().gameStarted({
        .timestamp = serverTime,
        .advertisingId = QRSDataManager::getAdvertisingId(),
        .osVersion = IosFunctions::getSystemVersion(),
        .devicePushEnabled = NotificationController::areNotificationsEnabled(),
        .bgMusicEnabled = settings.getBool(kSettingsMusicOn, true),
        .soundEffectsEnabled = settings.getBool(kSettingsSoundEffectsOn, true),
        .profilesId = GameProfile::get().combinedHash,
        .parametersId = Parameters::get().combinedHash,
        .downloadsId = DownloadsProfile::get().hash,
        // A server that names a wild time in the middle of a load moves the clock by as much.
        .loadTime = std::max(truncateToInt(QRSTime::currentTimeServer() - firstConnectionTimestamp_), 0),
        .category = std::string(category),
        .lastSessionExitTimestamp = settings.getDouble(kSettingsExitGameTimestamp, -1),
        .averageFPS = settings.getInt(kSettingsAverageFps, -1),
        .numberOfFilesDownloadedOnStart = numberOfFilesDownloadedOnStart,
    });
    AppsFlyerController::logGameStarted();
}

void GameApp::fadeOutLoadingScene() {
    if (Director::get().getRunningScene() == gameScene_) return;
    switchToScene(CrossFade::create(kCrossFadeDuration, gameScene_));
    // With this pointer empty and the game scene set, loadingFailedCheck no longer takes leaving
    // the app for a failed load.
    loadingScene_.reset();
}

void GameApp::reloadGame() {
    // The loader is cleaned up and its worker waited for before the queue is cleared. In the other
    // order, a worker still running could add a result after the clearing, and it would reach the
    // new load.
    Loader::get().cleanupBeforeReload();
    // Whatever the old load still had to report is dropped with the other jobs.
    waitForThread(kLoadingWorker);
    ThreadController::get().clear();
    Downloader::get().onGameRestarted();
    // Saved here, while the game scene and the state still exist; startLoadingScene releases both.
    if (gameScene_) updateFanGiftsAndStory();

    DidomiController::hideUI();
    NativeAlertHandler::get().cancelActiveAlert();

    // Emptied so that the new load reads its files afresh, including those that a download has
    // replaced. The scene is switched further down in this same call, before another frame is
    // drawn.
    TextureCache::get().removeAllTextures();
    AtlasCache::get().clearCache();
    layoutCache.clear();
    if (gameScene_) {
        WwiseWrapper::get().stopAllSounds();
        WwiseWrapper::get().returnToMainMenu();
    }

    startLoadingScene([this] {
        // The connection is stopped and the workers are waited for before any of the outcomes
        // below, so even the deleted account's alert comes up with the old session at rest.
        QRSManager::get().stop();
        ThreadController::get().wait();
        if (accountDeleted) return Loader::get().showAccountDeletedAlert();
        // Leaves the loading scene up with no load running, until continueLoadingGame is called.
        if (MarketingCreativesController::creativeIsShowing) return;
        LocalizationController::get().reloadLocalizationIfNeeded();
        Loader::get().load();
    });
}

void GameApp::continueLoadingGame() {
    // reloadGame did its clearing before it turned back for the creative, so only the load itself
    // remains.
    Loader::get().load();
}

void GameApp::restoreSaveGame() {
    IosFunctions::removeFileOrDirectory(SaveGameController::get().getUISaveGameFilePath());
    // Set before the call, because the new load can begin inside reloadGame.
    saveRestored = true;
    reloadGame();
}
