#pragma once

#include <optional>
#include <set>

#include "Base/downloads/DownloadNotificationData.h"
#include "Base/events/ObserverEventHandler.h"
#include "engine/core/Service.h"
#include "shell/loading/ProfilesLoader.h"

/// Leads the loading that goes on behind the loading scene. Each step waits for an event, and none for a timer:
///
///     login (10 %) -> content tables (25) -> saved game (40) -> chat histories (45) -> assets (90) -> consent (100)
///
/// It also tells the player, in native alerts, when the game cannot go on; those stay armed during play.
class Loader : public engine::Service<Loader>, public ObserverEventHandler {
public:
    void load();
    void cleanupBeforeReload();
    /// Has the application told when the server next sends its time.
    void awaitQRSServerTime();

    void showAccountDeletedAlert();
    /// The server's saved game has failed to read at several logins in a row; the player may try again.
    void showSavedGameUnreadableAlert();
    static void openStoreLink();

private:
    // The sequence (Loader.cpp)
    void onQRSServerTimeReceived();
    void firstCommunicationDone();
    void onChatHistoryLoaded();
    void onTrendingProfilesReceived();
    void downloadAllAssets();
    void onAssetsDownloadProgress(float fraction);
    void onAssetsDownloadFinished();
    void removeDownloadObservers();
    void finishLoading();
    void onMediaDurationUpdated();
    void onConsentNoticeClosed();

    // What must be on the device before the game starts (LoaderRequiredItems.cpp)
    static std::set<int> getAllRequiredItems();
    static void addFTUEFullLookItems(std::set<int>& items);
    static void addEmojis(std::set<int>& items);
    static void addUnboughtPremiumOutfits(std::set<int>& items);

    // Alerts (LoaderAlerts.cpp)
    void connectionLost();
    void connectionEstablished();
    void showForceOnlineAlert();
    void showNewVersionAvailableAlert();
    void showUpdateGameAlert();
    void showGameOpenedOnOtherDeviceAlert();

    ProfilesLoader profilesLoader_;
    /// The download that is being waited for.
    std::optional<DownloadNotificationData> downloadingAssets_;
    bool offlineAlertShown_ = false;
};
