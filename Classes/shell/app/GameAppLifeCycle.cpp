// Leaving the foreground, and coming back.

#include <cmath>

#include "Base/alerts/NativeAlertHandler.h"
#include "Base/content/Parameters.h"
#include "Base/downloads/Downloader.h"
#include "Base/events/SystemEvents.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSManager.h"
#include "Base/server/QRSTime.h"
#include "Base/server/requests/QRSSession.h"
#include "Base/threads/BackgroundTaskController.h"
#include "Base/threads/ThreadController.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Settings.h"
#include "engine/render/View.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "platform/ads/AdController.h"
#include "platform/bridge/DidomiController.h"
#include "platform/bridge/TapResearchWrapper.h"
#include "platform/creatives/MarketingCreativesController.h"
#include "platform/notifications/NotificationHandler.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/app/GameApp.h"
#include "shell/app/SessionSettings.h"
#include "shell/loading/Loader.h"
#include "shell/loading/LoadingScene.h"
#include "shell/navigation/LaunchRequest.h"
#include "shell/state/GameState.h"
#include "shell/state/SaveGameController.h"
#include "store/purchase/InAppPurchaseManager.h"

using namespace engine;

void GameApp::applicationWillResignActive() {
    loadingFailedCheck();
    postNotification(kNotificationAppLostFocus);
}

void GameApp::applicationDidEnterBackground() {
    loadingFailedCheck();
    // Under an overlay the session and the network go on, and isInBackground stays as it was.
    // applicationWillEnterForeground relies on that flag to tell a game that exited from one that
    // was only covered.
    if (!isThirdPartyOrSystemOverlayShowing()) {
        isInBackground = true;
        exitGame();
    } else if (gameScene_) {
        updateFanGiftsAndStory();
    }

    Director::get().stopAnimation();
    Director::get().pause();
    WwiseWrapper::get().pauseAllSounds();
    AutoreleasePool::get().clear();
    // No frame will follow, and the system may end the process without another word.
    Settings::get().flush();
}

// Leaving during a load counts as a failed load. The loading scene handles that itself if it is
// up; before either scene exists, only a setting can carry the fact forward. With the game scene
// alone there is nothing to record.
void GameApp::loadingFailedCheck() {
    if (loadingScene_) {
        loadingScene_->loadingFailed();
    } else if (!gameScene_) {
        Settings::get().setBool(kSettingsSendLoadingFailed, true);
    }
}

bool GameApp::isThirdPartyOrSystemOverlayShowing() const {
    return TapResearchWrapper::contentShowing || blockGLResume || AdController::isInterstitialShowing() ||
           AdController::isRewardVideoShowing() || MarketingCreativesController::creativeIsShowing;
}

void GameApp::updateFanGiftsAndStory() {
    // Rewards are updated before the save, so that the save includes them. Callers must check
    // gameScene_ first, as it is used here without a test.
    FanGiftsController::get().updateUnclaimedRewards();
    SaveGameController::get().save();
    gameScene_->onAppEnterBackground();
}

void GameApp::exitGame() {
    // Server time, because shouldReloadGame later compares it with the server's clock. The next
    // start also reports it as the end of the last session.
    Settings::get().setDouble(kSettingsExitGameTimestamp, QRSTime::currentTimeServer());
    Settings::get().setInt(kSettingsAverageFps, static_cast<int>(std::lround(averageFps_)));
    Downloader::get().onGameEnteredBackground();
    postNotification(kNotificationAppExit);

    if (gameScene_) {
        updateFanGiftsAndStory();
        QRSSession::get().sendUISaveGame();
    }
    DidomiController::hideUI();
    NativeAlertHandler::get().cancelActiveAlert();
    if (gameScene_) NotificationHandler::scheduleAllNotifications();

    // Stopped only after the UI save has been handed to the session, and the workers are waited
    // for after that.
    QRSManager::get().stop();
    ThreadController::get().wait();
}

int GameApp::backgroundUpdate(float dt) {
    // May be called before the services are built or after they are gone.
    if (!BackgroundTaskController::exists()) return 0;
    const int tasks = BackgroundTaskController::get().getNumOfBgTasks();
    if (tasks > 0) {
        postNotification(kNotificationBackgroundUpdate, dt);
        // No frames are drawn in the background, so the job loop is turned by hand. Only web
        // socket jobs are asked for; the count returned was taken before they ran, so a task that
        // ends in this step is still included.
        ThreadController::get().glThreadLoop(dt, {kWebSocketTag});
    }
    return tasks;
}

void GameApp::applicationWillEnterForeground() {
    // First, because the workers of a reload give up on their files while the director is paused.
    Director::get().resume();

    // Reads and clears the flag in one step, so that each resume reported by the activity is
    // handled once.
    if (std::exchange(onResumeCalled, false)) {
        // A dialog that was up when the app left kept the game running, and there is nothing to resume. But a game
        // that exited has stopped its session, and must go on whatever has opened in the meantime.
        if (isInBackground || !isThirdPartyOrSystemOverlayShowing()) {
            InAppPurchaseManager::get().requestProductData();
            NotificationHandler::cancelAllNotifications();
            if (shouldReloadGame()) {
                // A full reload starts a new average, while a soft one carries on with the old.
                averageFps_ = 0;
                frameCount_ = 0;
                reloadGame();
            } else {
                softReloadGame();
            }
        }
        // Cleared only after the overlay check above, which would otherwise take the return from a
        // native dialog for an ordinary resume.
        blockGLResume = false;
    }

    // After a full reload the game scene is already gone, so only a game that goes on is told.
    if (gameScene_) gameScene_->onAppEnterForeground();
    isInBackground = false;
    BackgroundTaskController::get().endAllTasks();
    Director::get().startAnimation();
    WwiseWrapper::get().resumeAllSounds();
    postNotification(kNotificationAppWillEnterForeground);
}

bool GameApp::shouldReloadGame() const {
    // A game left while loading has nothing to resume. A request for a certain screen also needs a
    // full start, because startGame is what opens the initial menu.
    if (!gameStarted || LaunchRequest::read().asksForAScreen()) return true;
    const double sessionTimeout = doubleForKey(Parameters::get().getParameters(), "endGameReportAfterTimeSec");
    // With an exit at 1000 and a timeout of 300, a return at 1299 resumes softly and one at 1300
    // reloads.
    return QRSTime::currentTimeServer() >= Settings::get().getDouble(kSettingsExitGameTimestamp) + sessionTimeout;
}

void GameApp::softReloadGame() {
    Downloader::get().onGameEnteredForeground();
    QRSManager::get().start();
    // The second half of the soft reload follows in onQRSServerTimeReceived, once the restarted
    // connection has brought the time.
    Loader::get().awaitQRSServerTime();
    postNotification(kNotificationSoftReload);
}

void GameApp::onQRSServerTimeReceived() {
    // The time also arrives during a full load, when startGame does the refreshing itself.
    if (!gameStarted) return;
    GameState::get().refreshControllers(false);
    GameState::get().refreshUI(false);
}

void GameApp::applicationDidBecomeActive() {
    isInBackground = false;
    WwiseWrapper::get().resumeAllSounds();
    postNotification(kNotificationAppBecameActive);
}

void GameApp::applicationWillTerminate() {
    isInBackground = true;
    // The scene hears of the end while the sound and the director are still running.
    if (gameScene_) gameScene_->onAppDestroy();
    WwiseWrapper::get().term();
    Director::get().end();
    Director::get().mainLoop();
}

void GameApp::didReceivePushNotificationToken(const std::string& token) {
    // Listeners hear of a token once: an empty or repeated one is dropped.
    if (token.empty() || token == lastPushToken_) return;
    postNotification(kNotificationPushTokenReceived, token);
    lastPushToken_ = token;
}

void GameApp::onFrameDrawn(double framesPerSecond) {
    // A running mean that needs no stored samples. From 0, a first frame at 60 gives 0 + 60 / 1 =
    // 60, and a second at 30 gives 60 - 30 / 2 = 45. The count is raised before dividing, so it is
    // never zero after a reset.
    averageFps_ += (framesPerSecond - averageFps_) / ++frameCount_;
}

bool GameApp::isGlReady() const {
    return View::exists() && View::get().isGlReady();
}
