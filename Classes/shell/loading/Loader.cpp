/*
 * Takes the game from login to full progress through a chain of notifications, in which a handler
 * does its step and registers for the event that leads to the next. The asset download and the
 * trending profiles are awaited side by side, and whichever ends last calls finishLoading. Slow
 * work runs on worker threads and hands its outcome back on the GL thread. Before load runs again
 * for a reload, cleanupBeforeReload has to drop the observers and the pending download.
 */
#include "shell/loading/Loader.h"

#include "Base/content/GameProfile.h"
#include "Base/downloads/Downloader.h"
#include "Base/localization/LocalizationController.h"
#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/connection/QRSConnectionManager.h"
#include "Base/threads/ThreadController.h"
#include "engine/core/Settings.h"
#include "matching/trending/TrendingProfilesController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AppsFlyerController.h"
#include "platform/bridge/DidomiController.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/app/GameApp.h"
#include "shell/app/SessionSettings.h"
#include "shell/loading/LoadingScene.h"
#include "shell/state/SaveGameController.h"
#include "store/purchase/InAppPurchaseManager.h"

using namespace engine;

namespace {

constexpr float kProgressAssetsRequested = 50;
constexpr float kProgressAssetsDownloaded = 90;
constexpr float kProgressAwaitingConsent = 95;
constexpr float kProgressDone = 100;

constexpr std::string_view kMediaDurationUpdated = "mediaDurationUpdated";

}  // namespace

void Loader::load() {
    LoadingScene::get().loadGameStarted();
    QRSManager::get().start();
    // The server names the player's test group anew at each login.
    Settings::get().setString(kSettingsAbTestName, "");
    Settings::get().setString(kSettingsAbTestGroup, "");
    profilesLoader_.loadGameStarted();
    SaveGameController::get().loadGameStarted();

    addObserver(kNotificationQRSConnectionLost, &Loader::connectionLost);
    addObserver(kNotificationQRSWebSocketOpened, &Loader::connectionEstablished);
    addObserver(kNotificationQRSNewVersionAvailable, &Loader::showNewVersionAvailableAlert);
    addObserver(kNotificationQRSUpdateRequired, &Loader::showUpdateGameAlert);
    addObserver(kNotificationQRSConnectionEstablished, &Loader::firstCommunicationDone);
    addObserver(kNotificationQRSOpenedOnOtherDevice, &Loader::showGameOpenedOnOtherDeviceAlert);
}

void Loader::cleanupBeforeReload() {
    // This also drops the observers behind the alerts; load registers them again. A download still
    // running can then no longer move the loading on.
    removeAllObservers();
    downloadingAssets_.reset();
}

void Loader::awaitQRSServerTime() {
    // Removing first keeps a repeated call from registering the handler twice.
    removeObserver(kNotificationQRSServerTimeReceived);
    addObserver(kNotificationQRSServerTimeReceived, &Loader::onQRSServerTimeReceived);
}

void Loader::onQRSServerTimeReceived() {
    // Answers one time message only; later ones are ignored until awaitQRSServerTime is called
    // again.
    removeObserver(kNotificationQRSServerTimeReceived);
    GameApp::get().onQRSServerTimeReceived();
}

void Loader::firstCommunicationDone() {
    removeObserver(kNotificationQRSConnectionEstablished);
    // Takes down an offline alert that may still be showing from before the login.
    connectionEstablished();

    // The mark was left in the settings by an earlier session. It is cleared once sent, so each
    // such failure is reported once.
    if (Settings::get().getBool(kSettingsSendLoadingFailed)) {
        AnalyticsController::sendLoadingFailed(0, 0);
        Settings::get().setBool(kSettingsSendLoadingFailed, false);
    }

    // If the histories are already there, their event may have passed, and waiting for it could
    // hold up the loading for good.
    if (SaveGameController::get().chatHistoryLoaded) return onChatHistoryLoaded();
    addObserver(SaveGameController::kChatHistoryLoaded, &Loader::onChatHistoryLoaded);
}

void Loader::onChatHistoryLoaded() {
    TrendingProfilesController& trending = TrendingProfilesController::get();
    if (trending.enabled && trending.isDaysPlayedRequirementMet()) {
        trending.requestTrendingProfiles();
        // After the last session's leftovers have gone out, the next batch would be ten seconds away.
        QRSManager::get().sendRequestsWithoutDelay();
        addObserver(kNotificationTrendingProfilesReceived, &Loader::onTrendingProfilesReceived);
    }
    downloadAllAssets();
}

void Loader::downloadAllAssets() {
    removeObserver(SaveGameController::kChatHistoryLoaded);
    LoadingScene::setProgress(kProgressAssetsRequested);

    std::set<int> items = getAllRequiredItems();
    // With nothing to fetch, no group is created, and the empty optional tells
    // onTrendingProfilesReceived that the assets are done.
    if (items.empty()) return onAssetsDownloadFinished();
    // Coming back from the background reloads a game that had not started.
    if (Director::get().isPaused()) return;

    // The group is stored and observed before the worker starts, so that even a very quick
    // download finds its handlers in place.
    const auto& group = downloadingAssets_.emplace(DownloadNotificationData::withProgress());
    addObserver(group.progressEvent(), &Loader::onAssetsDownloadProgress);
    addObserver(group.finishedEvent(), &Loader::onAssetsDownloadFinished);
    // The worker owns the item set and a copy of the group, so it does not depend on
    // downloadingAssets_, which may be reset meanwhile.
    runOnThread(kDownloadWorker, [items = std::move(items), group] {
        const int missing = Downloader::get().downloadItems(items, DownloadTask::Urgency::Blocking, 0, group);
        // The counter is changed on the GL thread, not on the worker.
        runOnGLThread([missing] { GameApp::get().numberOfFilesDownloadedOnStart += missing; });
    });
}

void Loader::onAssetsDownloadProgress(float fraction) {
    // Maps the download onto the stretch from 50 to 90: half of it done shows as 70.
    LoadingScene::setProgress(mix(kProgressAssetsRequested, kProgressAssetsDownloaded, fraction));
}

// The assets and the trending profiles arrive in either order, and the later one goes on. A file that failed does not
// hold the game back: the screen that needs it asks for it again.

void Loader::onAssetsDownloadFinished() {
    // This also empties downloadingAssets_, so if the profiles are still missing, their handler
    // will see that the assets are done and finish the loading.
    removeDownloadObservers();
    if (TrendingProfilesController::get().profilesReceived) finishLoading();
}

void Loader::onTrendingProfilesReceived() {
    removeObserver(kNotificationTrendingProfilesReceived);
    if (!downloadingAssets_) finishLoading();
}

void Loader::removeDownloadObservers() {
    // There is no group when nothing had to be downloaded.
    if (!downloadingAssets_) return;
    removeObserver(downloadingAssets_->progressEvent());
    removeObserver(downloadingAssets_->finishedEvent());
    downloadingAssets_.reset();
}

void Loader::finishLoading() {
    LoadingScene::setProgress(kProgressAssetsDownloaded);
    InAppPurchaseManager::get().requestProductData();
    GameProfile::get().connectOffersWithInAppProducts();
    LocalizationController::get().applyProfilesLocalization();

    // Registered before the worker is started, so that its notification cannot come too early.
    addObserver(kMediaDurationUpdated, &Loader::onMediaDurationUpdated);
    WwiseWrapper::get().loadDefaultSoundbank();
    runOnThread(kLoadingWorker, [] {
        WwiseWrapper::get().updateMediaDuration();
        // Posted from the GL thread, so that onMediaDurationUpdated and the steps after it run
        // there too.
        runOnGLThread([] { postNotification(kMediaDurationUpdated); });
    });
}

void Loader::onMediaDurationUpdated() {
    removeObserver(kMediaDurationUpdated);
    LoadingScene::setProgress(kProgressAwaitingConsent);
    // Registered before the notice is asked for, in case it closes at once.
    addObserver(kNotificationConsentNoticeClosed, &Loader::onConsentNoticeClosed);
    DidomiController::showConsentNotice();
}

void Loader::onConsentNoticeClosed() {
    AppsFlyerController::onConsentNoticeAnswered();
    removeObserver(kNotificationConsentNoticeClosed);
    // The last step of the chain: no further event is awaited here, and full progress is the sign
    // that loading is done.
    LoadingScene::setProgress(kProgressDone);
}
