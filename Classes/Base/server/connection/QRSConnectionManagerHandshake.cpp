// A login, in the order of this file: session init, the server's time, its reply, the left-over events, the first
// communication, which brings the saved game, and at last whatever has changed about the device.

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/downloads/DownloadsProfile.h"
#include "Base/localization/LocalizationController.h"
#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/connection/QRSConnectionManager.h"
#include "engine/core/Settings.h"
#include "platform/bridge/DeviceLocale.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/bridge/OrvaIdentifierWrapper.h"
#include "shell/app/GameApp.h"
#include "shell/app/SessionSettings.h"
#include "shell/state/SaveGameController.h"

using namespace engine;

namespace {

// A missing setting counts as the first session, since the default is true.
bool isFirstSession() {
    return Settings::get().getBool(kSettingsFirstSession, true);
}

// Merges the content hashes of both tables into one map. "downloads" is assigned last, so it
// replaces an entry of that name from either table.
ValueMap contentHashes() {
    const ContentHashes& tables = GameProfile::get().profileHashes;
    const ContentHashes& parameters = Parameters::get().parametersHashes;

    ValueMap hashes(tables.begin(), tables.end());
    hashes.insert(parameters.begin(), parameters.end());
    hashes["downloads"] = DownloadsProfile::get().hash;
    return hashes;
}

}  // namespace

// The result must be looked at by each caller, and they take a failure differently: session init
// and the first communication treat it as a connection problem, the conversation history reloads
// the game, and the identity changes and the session end ignore it.
bool QRSConnectionManager::sendNow(RequestType type, ValueMap data, std::string_view requestId) {
    return sendQRSRequestWithoutCache(QRSDataManager::createRequest(type, std::move(data), requestId));
}

// The state and the request id are set before the request goes out, because sessionInitialized
// accepts a reply only in SessionInitSent.
void QRSConnectionManager::sendSessionInit() {
    state_ = State::SessionInitSent;
    sessionInitRequestId_ = QRSDataManager::generateRequestIdentifier();
    if (!sendNow(RequestType::SessionInit, {{"buildNumber", IosFunctions::getBuildNumber()}}, sessionInitRequestId_)) {
        handleConnectionProblem();
    }
}

void QRSConnectionManager::sessionInitialized() {
    // A reply in any other state is dropped, so a repeated one does not connect to the queues
    // twice.
    if (state_ != State::SessionInitSent) return;
    state_ = State::SessionInitialized;
    connectToQueues();
}

void QRSConnectionManager::connectToQueues() {
    if (!sendControlMessage(RequestType::ConnectToQueues)) handleConnectionProblem();
}

// Counts only after sessionInitialized. The identifier is stored before flushCaches sends
// anything.
void QRSConnectionManager::sessionStarted(std::string connectionIdentifier) {
    if (state_ != State::SessionInitialized) return;
    QRSDataManager::setConnectionIdentifier(std::move(connectionIdentifier));
    flushCaches();
}

void QRSConnectionManager::flushCaches() {
    state_ = State::FlushingCaches;
    pendingFlushReplies_ = cacheManager_.flushAll(QRSCacheManager::Flush::OneBatch);
    // With 0 pending there is no reply to wait for that could move the login on, so the first
    // communication follows at once. With 3 pending, this returns and the state stays
    // FlushingCaches.
    if (pendingFlushReplies_ == 0) sendFirstComm();
}

void QRSConnectionManager::sendFirstComm() {
    state_ = State::FirstCommunicationSent;
    firstCommunicationRequestId_ = QRSDataManager::generateRequestIdentifier();

    SaveGameController& saves = SaveGameController::get();
    // A UI save that is gone or does not read is none, though the hash of the last upload stays in the settings: the
    // server is told of none, and sends its copy.
    const bool hasUISave = saves.hasWholeUISave();
    ValueMap data{{"hashes", contentHashes()},
                  {"gameInstallation", isFirstSession()},
                  {"sid", Settings::get().getString("SID")},
                  {"language", LocalizationController::get().getAppliedLanguageCode()},
                  {"uiSavegameHash", hasUISave ? saves.getUISaveGameHash() : ""},
                  {"uiTimestamp", hasUISave ? saves.getUISaveGameChangedTimestamp() : 0}};
    if (!sendNow(RequestType::FirstCommunication, std::move(data), firstCommunicationRequestId_)) {
        handleConnectionProblem();
    }
    // The history request takes its chat hashes from SaveGameController, so it waits for the
    // notification that the save game is loaded.
    addObserver(SaveGameController::kNotificationSaveGameLoaded, &QRSConnectionManager::sendGetConversationHistory);
}

void QRSConnectionManager::sendGetConversationHistory() {
    // Removed first, so a later load of a save game does not ask again; the next sendFirstComm
    // registers it anew.
    removeObserver(SaveGameController::kNotificationSaveGameLoaded);
    requestConversationHistory();
}

void QRSConnectionManager::askAgainForLostConversationHistory() {
    // A request noted for another socket than the present one is repeated. Asked on socket 3 with
    // socket 4 now in use, it goes out again; still on socket 3, or with 0 noted, nothing is sent.
    if (conversationHistorySocket_ != 0 && conversationHistorySocket_ != socketNumber_) requestConversationHistory();
}

void QRSConnectionManager::requestConversationHistory() {
    conversationHistorySocket_ = socketNumber_;
    ValueMap data;
    // The full save game is asked for after a restored save or in a first session; otherwise the
    // key is left out, as the hashes are when there are none.
    if (GameApp::get().saveRestored || isFirstSession()) data["sendFullSaveGame"] = true;
    if (ValueMap hashes = SaveGameController::get().getChatHistoryHashesDictionary(); !hashes.empty()) {
        data["conversationHistoryHashes"] = std::move(hashes);
    }
    if (!sendNow(RequestType::GetConversationHistory, std::move(data))) GameApp::get().reloadGame();
}

// The state is set before the notification, so that observers already find it Established. The
// manager's connectionStarted comes last, after the repeated history request and the identity
// changes have been sent.
void QRSConnectionManager::connectionEstablished() {
    state_ = State::Established;
    QRSDataManager::setFlushVersion(IosFunctions::getBundleVersion());
    postNotification(kNotificationQRSConnectionEstablished);
    askAgainForLostConversationHistory();
    sendIdentityChanges();
    qrsManager_.connectionStarted();
}

// A stored value changes only with the server's reply, so a change that gets lost is told again at the next login.
void QRSConnectionManager::sendIdentityChanges() {
    // With "en" stored and "de" current, this sends {"newLanguageCode": "de"}; equal values send
    // nothing. The stored value is not touched here.
    const auto tellIfChanged = [this](RequestType type, const char* key, const Value& current, const Value& stored) {
        if (current != stored) sendNow(type, {{key, current}});
    };
    using enum RequestType;

    tellIfChanged(ChangeUdid, "newUdid", OrvaIdentifierWrapper::uuidForDevice(), QRSDataManager::getUdid());
    // An empty id is not told as a change, even when another one is stored.
    if (const std::string id = QRSDataManager::readAdvertisingId(); !id.empty()) {
        tellIfChanged(ChangeAdvertisingId, "newAdid", id, QRSDataManager::getAdvertisingId());
    }
    tellIfChanged(ChangeLanguage, "newLanguageCode", LocalizationController::get().getAppliedLanguageCode(),
                  QRSDataManager::getLanguageCode());
    tellIfChanged(ChangeTimeZone, "newTimeZoneOffset", QRSDataManager::readTimeZoneOffset(),
                  QRSDataManager::getTimeZoneOffset());
    tellIfChanged(ChangeDeviceCountry, "countryCodeDevice", getDeviceCountryCode(),
                  QRSDataManager::getCountryCodeDevice());
}

// The caller brings the code, which is why this check stands apart from sendIdentityChanges. The
// stored code is left as it is, so a second call with the same new code sends it again until the
// stored one changes.
void QRSConnectionManager::updateCountryCodeStoreIfChanged(std::string_view code) {
    if (code != QRSDataManager::getCountryCodeStore()) {
        sendNow(RequestType::ChangeStoreCountry, {{"countryCodeStore", code}});
    }
}

void QRSConnectionManager::sendSessionEnd() {
    // The result is ignored, so a failed send at the end of a session does not start the handling
    // of a connection problem.
    sendNow(RequestType::SessionEnd, {});
}
