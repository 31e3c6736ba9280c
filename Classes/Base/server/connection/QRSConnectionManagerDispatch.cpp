// What each message from the server means. Those that drive the session are acted on at once. A feature's reply is
// held by the cache, and posted as a named event once the game has started.

#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/QRSResponse.h"
#include "Base/server/QRSTime.h"
#include "Base/server/QRSTypesHelper.h"
#include "Base/server/connection/QRSConnectionManager.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "matching/trending/TrendingProfilesController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AppsFlyerController.h"
#include "settings/restore/RestoreSaveController.h"
#include "shell/app/GameApp.h"
#include "shell/loading/LoadingScene.h"
#include "shell/loading/ProfilesLoader.h"
#include "shell/state/GameState.h"
#include "shell/state/SaveGameController.h"

using namespace engine;

namespace {

constexpr float kProgressServerTimeReceived = 5;
constexpr float kProgressSessionStarted = 10;
/// After so many rejected requests the two sides no longer agree on the game, and it is loaded anew.
constexpr int kRejectionsBeforeReload = 10;

bool isGameStarted() {
    return GameApp::get().gameStarted;
}

/// In an established session a survey's payout is held whatever its id, since a server may send it with none: it
/// pays the player, and waits like the others for the game to start.
bool shouldAddToInQueue(const QRSResponse& reply, bool answersCachedRequest, bool established) {
    if (established && reply.getResponseType() == ResponseType::SurveyPayout) return true;
    // A reply without an id has nobody waiting for it by name. One with an id is held if it
    // answers a cached request, or if its type is one that the server sends unasked.
    return !reply.getRequestId().empty() &&
           (answersCachedRequest || QRSTypesHelper::isServerMessage(reply.getResponseType()));
}

/// The text is "name:group".
void assignAbTest(std::string_view text) {
    if (text.empty()) return;
    // The name ends at the first colon and the group starts after the last: "exp:b" gives "exp"
    // and "b", and "a:b:c" gives "a" and "c". Without a colon, npos + 1 wraps round to 0, and both
    // are the whole text.
    const std::string_view name = text.substr(0, text.find(':'));
    const std::string_view group = text.substr(text.rfind(':') + 1);
    Settings::get().setString(kSettingsAbTestName, name);
    Settings::get().setString(kSettingsAbTestGroup, group);
    AnalyticsController::abTestAssigned(name, group);
}

}  // namespace

void QRSConnectionManager::webSocketMessage(const ValueMap& message) {
    const QRSResponse* response = QRSResponse::create(message);
    if (!response) return;
    if (response->getMessageType() == MessageType::Push) return onPush(*response);
    if (response->getMessageType() != MessageType::Reply) return;

    const std::string requestId = response->getRequestId();
    // Taken out before the reply is acted on, since onReply may flush the next batch or replace
    // the socket, and an answered request must not be sent again by that.
    const bool wasCached = !requestId.empty() && cacheManager_.removeMessageFromCacheAndQueue(requestId);
    // onReply runs first and may change the state, so the state is read afterwards. Only what it
    // leaves to a feature can be held, and the raw message is what goes into the queue.
    if (!onReply(*response, wasCached) && shouldAddToInQueue(*response, wasCached, state_ == State::Established)) {
        cacheManager_.addMessageToInQueue(message);
    }
}

void QRSConnectionManager::onPush(const QRSResponse& push) {
    if (push.getResponseType() == ResponseType::ServerTime) {
        onServerTime(doubleForKey(push.data, "serverTime"));
    } else if (push.getResponseType() == ResponseType::OpenedOnOtherDevice) {
        // Closing leaves the state at Idle and stops the tick, so no retry takes the session back
        // from the other device.
        closeConnection();
        postNotification(kNotificationQRSOpenedOnOtherDevice);
    }
}

void QRSConnectionManager::onServerTime(double serverTime) {
    // Every day and hour is counted from this clock, and no calendar holds a time outside those years: the clock stays
    // as it is, and the login goes on.
    if (serverTime >= 0 && serverTime <= kLatestTimestamp) {
        // Read before the update replaces it, because the marks must move by the difference alone:
        // an offset that goes from 3 to 63 shifts them by 60, and the time elapsed since each
        // stays the same.
        const double oldOffset = QRSTime::getTimeOffset();
        serverTimeJumped(QRSTime::updateServerTime(serverTime) - oldOffset);
    } else {
        // A NaN ends up here too, since both comparisons are false for it.
        logWarning("The server's time cannot be: {}", serverTime);
    }
    postNotification(kNotificationQRSServerTimeReceived);

    if (!isGameStarted()) {
        LoadingScene::setProgress(kProgressServerTimeReceived);
        if (!GameApp::get().saveRestored) ProfilesLoader::get().calculateProfileHashes();
    }
    sessionInitialized();
}

// True means that the reply is dealt with or dropped; false leaves it to webSocketMessage, which
// may hold it for a feature. A ConnectionLost reply ends the session whatever the state.
bool QRSConnectionManager::onReply(const QRSResponse& reply, bool answersCachedRequest) {
    if (reply.getResponseType() == ResponseType::ConnectionLost) {
        connectionLost();
        return true;
    }
    switch (state_) {
        case State::SessionInitialized: return onSessionInitReply(reply);
        case State::FlushingCaches:
            // Only answers to cached requests count towards the batch. With two outstanding, the
            // first leaves one and the second brings the count to zero, which calls flushCaches
            // for the next step. The reply itself still belongs to the feature that asked.
            if (answersCachedRequest && --pendingFlushReplies_ <= 0) flushCaches();
            return false;
        case State::FirstCommunicationSent: return onFirstCommunicationReply(reply);
        case State::Established: return onIdentityReply(reply) || onEstablishedReply(reply);
        // In the remaining states, such as Reconnecting or Closing, a reply is dropped.
        default: return true;
    }
}

bool QRSConnectionManager::onSessionInitReply(const QRSResponse& reply) {
    if (reply.getResponseType() != ResponseType::SessionInit) return false;
    // A late answer to an earlier session init is swallowed, so that it cannot start the session
    // that the current one is waiting for.
    if (reply.getRequestId() != sessionInitRequestId_) return true;

    // Any status but these three leaves the state as it is. If no more data comes, the tick finds
    // the session silent after kSessionInitTimeout and treats it as a connection problem.
    const ResponseStatus status = reply.getStatus();
    if (status == ResponseStatus::UpdateRequired || status == ResponseStatus::VersionUnsupported) {
        closeConnection();
        postNotification(kNotificationQRSUpdateRequired);
    } else if (status == ResponseStatus::Success) {
        // The server sends this as text, and only the exact spelling "True" counts.
        if (stringForKey(reply.data, "new_version_available") == "True" && !isGameStarted()) {
            postNotification(kNotificationQRSNewVersionAvailable);
        }
        if (const std::string country = stringForKey(reply.data, "countryCode"); !country.empty()) {
            postNotification(kNotificationQRSCountryCodeReceived, country);
        }
        QRSDataManager::setWorkerVersion(stringForKey(reply.data, "version"));
        sessionStarted(stringForKey(reply.data, "connection"));
        LoadingScene::setProgress(kProgressSessionStarted);
    }
    // Stored whatever the status, so it is also known after a refusal that demands an update.
    if (std::string latest = stringForKey(reply.data, "latestVersion"); !latest.empty()) {
        QRSDataManager::setLatestVersion(std::move(latest));
    }
    return true;
}

bool QRSConnectionManager::onFirstCommunicationReply(const QRSResponse& reply) {
    const bool answersFirstCommunication = reply.getRequestId() == firstCommunicationRequestId_;
    switch (reply.getResponseType()) {
        case ResponseType::Username: {
            const bool reassigned = reply.getStatus() == ResponseStatus::UsernameReassigned;
            if (!reply.succeeded() && !reassigned) return true;
            QRSDataManager::setUsername(stringForKey(reply.data, "username"));
            AppsFlyerController::setOrvaId(QRSDataManager::getUsername());
            postNotification(kNotificationUsernameReceived);
            // Comes after the new name is stored. The session is kept: once the new socket opens,
            // webSocketOpened returns to FirstCommunicationSent and connects to the queues again,
            // without another session init.
            if (reassigned) reconnectWsConnection();
            return true;
        }
        case ResponseType::UiSaveGame:
            SaveGameController::get().loadUISaveGameForQRS(stringForKey(reply.data, "uiSaveGame"));
            return true;
        case ResponseType::Profiles:
            // A login repeated while the game is running must not load content over the game in
            // play, so the profiles are dropped then, as is the saved game below.
            if (!isGameStarted())
                postNotification(kNotificationQRSProfilesReceived, valueMapForKey(reply.data, "profiles"));
            return true;
        case ResponseType::SavedGame:
            if (!isGameStarted())
                postNotification(kNotificationQRSSavedGameReceived, stringForKey(reply.data, "savegame"));
            return true;
        case ResponseType::AbTest:
            if (reply.succeeded()) assignAbTest(stringForKey(reply.data, "abtest"));
            return true;
        case ResponseType::FirstCommunication:
            // The id must match, or a late answer to an earlier login would establish this one too
            // soon. A rejection is held to the same test below, and a match there ends the
            // connection.
            if (answersFirstCommunication) connectionEstablished();
            return true;
        case ResponseType::Rejected:
            if (answersFirstCommunication) connectionLost();
            return true;
        default: return false;
    }
}

bool QRSConnectionManager::onIdentityReply(const QRSResponse& reply) {
    // A failed or empty answer keeps the value that is already stored.
    const auto storeUnlessEmpty = [&](const char* key, void (*store)(std::string_view)) {
        if (const std::string text = stringForKey(reply.data, key); reply.succeeded() && !text.empty()) store(text);
    };
    switch (reply.getResponseType()) {
        case ResponseType::UdidChanged:
            if (!reply.succeeded()) return true;
            // Stored before the reconnect, so that the new socket starts with the new value in
            // place.
            QRSDataManager::setUdid(stringForKey(reply.data, "udid"));
            reconnectWsConnection();
            return true;
        case ResponseType::AdvertisingIdChanged:
            if (reply.succeeded()) QRSDataManager::setAdvertisingId(stringForKey(reply.data, "adId"));
            return true;
        case ResponseType::TimeZoneChanged:
            if (reply.succeeded()) QRSDataManager::setTimeZoneOffset(intForKey(reply.data, "timeZoneOffset"));
            return true;
        case ResponseType::LanguageChanged:
            storeUnlessEmpty("languageCode", QRSDataManager::setLanguageCode);
            return true;
        case ResponseType::StoreCountryChanged:
            storeUnlessEmpty("countryCodeStore", QRSDataManager::setCountryCodeStore);
            return true;
        case ResponseType::DeviceCountryChanged:
            storeUnlessEmpty("countryCodeDevice", QRSDataManager::setCountryCodeDevice);
            return true;
        default: return false;
    }
}

bool QRSConnectionManager::onEstablishedReply(const QRSResponse& reply) {
    switch (reply.getResponseType()) {
        case ResponseType::ConnectedToQueues: return true;
        case ResponseType::ConversationHistory:
            // Cleared whether or not the request succeeded, since any answer ends the wait, and
            // the next socket then has no reason to ask again.
            conversationHistorySocket_ = 0;
            SaveGameController::get().saveConversationHistoryFromQRS(valueMapForKey(reply.data, "conversationHistory"));
            return true;
        // A failed answer would overwrite the linked account, or throw the UI save away.
        case ResponseType::CrossplayUsernames:
            if (reply.succeeded()) RestoreSaveController::get().chooseCrossplayUsername(reply.data);
            return true;
        case ResponseType::SaveRestored:
            if (reply.succeeded()) RestoreSaveController::get().restoreSuccess();
            return true;
        case ResponseType::TrendingProfiles:
            if (!GameState::exists()) return true;
            // A failure is passed on as an empty map, so the controller hears of an answer either
            // way.
            TrendingProfilesController::get().onServerProfilesReceived(
                reply.succeeded() ? valueMapForKey(reply.data, "trendingProfiles") : ValueMap{});
            return true;
        // Counted here, but still false, so that the feature whose request was refused can get the
        // reply as well.
        case ResponseType::Rejected: requestRejected(reply.getStatus()); return false;
        default: return false;
    }
}

void QRSConnectionManager::requestRejected(ResponseStatus status) {
    // The status is tested first, so other refusals do not raise the count. The first nine
    // rejections return here and the tenth reloads the game; accepted replies in between do not
    // lower the count.
    if (status != ResponseStatus::Rejected || ++rejectedCount_ < kRejectionsBeforeReload) return;
    // Reset before the reload, so that the reloaded game has its full ten again.
    rejectedCount_ = 0;
    GameApp::get().reloadGame();
}

void QRSConnectionManager::sendResponseNotifications(const QRSResponse& response) {
    // Whoever sent the request listens under its id and is told first; the general notification
    // follows for every response, with or without an id.
    if (const std::string requestId = response.getRequestId(); !requestId.empty())
        postNotification(requestId, response);
    postNotification(kNotificationQRSResponseReceived, response);
}

void QRSConnectionManager::sendTimeoutNotification(std::string_view requestId) {
    // Built in the shape of a server message, so that a listener waiting on the id reads a timeout
    // from the status like any other outcome. It is posted under the id alone, without the general
    // notification.
    const ValueMap timeout{{"header", ValueMap{}}, {"data", ValueMap{{"status", ResponseStatus::TimedOut}}}};
    postNotification(requestId, QRSResponse::create(timeout));
}
