/*
 * Keeps one socket to the game server alive and turns what happens to it into state changes. A
 * tick every 0.2 s drives the cache, the silence check, the pings and the retries; while a retry
 * is left, a problem just sets reconnectPending_, and a later tick acts on it. The other shared
 * switch is closingOnPurpose_, raised before the code closes a socket itself, so that the report
 * of that closing does not count as a failure. The time marks are in server time and must move
 * together whenever that clock is set.
 */
#include "Base/server/connection/QRSConnectionManager.h"

#include "Base/app/BaseApp.h"
#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSManager.h"
#include "Base/server/QRSNotifications.h"
#include "Base/server/QRSTime.h"
#include "Base/server/ServerSettings.h"
#include "platform/bridge/Network.h"
#include "shell/app/GameApp.h"

using namespace engine;

namespace {

constexpr std::string_view kMainLoop = "qrsMainLoop";
constexpr double kTickInterval = 0.2;

constexpr double kRetryInterval = 5;
constexpr double kOpenTimeout = 15;
constexpr double kSessionInitTimeout = 7;
constexpr double kSilenceTimeout = 15;
// Half the silence limit: on a quiet line the ping leaves after 7.5 s, and an answer has another
// 7.5 s to arrive before the line counts as dead at 15 s.
constexpr double kPingInterval = kSilenceTimeout / 2;

double now() {
    return QRSTime::currentTimeServer();
}

double secondsSince(double serverTime) {
    return now() - serverTime;
}

}  // namespace

QRSConnectionManager::QRSConnectionManager(QRSManager& qrsManager)
    : qrsManager_(qrsManager), cacheManager_(*this, BaseApp::get().qrsPath) {
    QRSDataManager::initData();
}

void QRSConnectionManager::startConnection() {
    retriesLeft_ = 1;
    conversationHistorySocket_ = 0;
    closeConnection();
    openConnection();

    GameApp& app = GameApp::get();
    app.setFirstConnectionTimestamp(lastAttemptTime_);
    app.numberOfFilesDownloadedOnStart = 0;
}

// The order matters: requests of no use to a later session are dropped before the flush could send
// them, and the session's end follows the last events.
void QRSConnectionManager::endConnection() {
    cacheManager_.cleanCache();
    if (state_ == State::Established) {
        state_ = State::Closing;
        cacheManager_.flushAll(QRSCacheManager::Flush::Everything);
        sendSessionEnd();
    }
    closeConnection();
    // The phone may end an app in the background without a word.
    cacheManager_.waitUntilSaved();
}

bool QRSConnectionManager::queueQRSRequest(ValueMap request) {
    return cacheManager_.addMessageToQueue(std::move(request));
}

bool QRSConnectionManager::sendQRSRequestWithCache(ValueMap request) {
    return state_ == State::Established && cacheManager_.cacheMessageAndSend(std::move(request));
}

bool QRSConnectionManager::sendQRSRequestWithoutCache(ValueMap request) {
    return sendQRSRequests({Value(std::move(request))}, {});
}

bool QRSConnectionManager::sendQRSRequests(ValueVector requests, std::string_view version) {
    return webSocketManager_.sendMessage(QRSDataManager::createGameMessage(std::move(requests), version));
}

bool QRSConnectionManager::sendControlMessage(RequestType type) {
    return webSocketManager_.sendMessage(QRSDataManager::createControlMessage(type));
}

bool QRSConnectionManager::maySendEvents() const {
    return !qrsManager_.accountDeletionInProgress;
}

bool QRSConnectionManager::mayDeliverReplies() const {
    return GameApp::get().gameStarted;
}

void QRSConnectionManager::openConnection() {
    // Must leave Idle before the socket starts, because handleConnectionProblem ignores a failure
    // in Idle and no retry would follow.
    state_ = State::Connecting;
    lastAttemptTime_ = now();
    startWsConnection();
    scheduleCallbackForever(
        kMainLoop, [this] { mainLoop(); }, kTickInterval);
}

void QRSConnectionManager::closeConnection() {
    unscheduleCallback(kMainLoop);
    // When already idle there is no socket to close, and raising the flag would swallow the first
    // real failure of the next one.
    if (state_ != State::Idle) {
        state_ = State::Idle;
        closingOnPurpose_ = true;
        webSocketManager_.closeWebSocket();
    }
    qrsManager_.connectionStopped();
}

void QRSConnectionManager::startWsConnection() {
    webSocketStartTime_ = now();
    ++socketNumber_;
    if (Network::isInternetConnectionAvailable() && webSocketManager_.startWebSocket()) {
        reconnectPending_ = false;
    } else {
        handleConnectionProblem();
    }
}

void QRSConnectionManager::reconnectWsConnection() {
    closingOnPurpose_ = true;
    webSocketManager_.closeWebSocket();
    // A further attempt while reconnecting keeps the state saved first; saving Reconnecting itself
    // would leave webSocketOpened no session state to return to.
    if (state_ != State::Reconnecting) stateBeforeReconnect_ = std::exchange(state_, State::Reconnecting);
    startWsConnection();
}

void QRSConnectionManager::handleConnectionProblem() {
    if (state_ == State::Idle) return;
    if (retriesLeft_ < 1) return connectionLost();
    reconnectPending_ = true;
}

void QRSConnectionManager::connectionLost() {
    reconnectPending_ = false;
    closeConnection();
    postNotification(kNotificationQRSConnectionLost);
}

void QRSConnectionManager::mainLoop() {
    if (reconnectPending_) {
        // Counted from the last attempt, not from the failure: after an attempt at 100 s, a drop
        // at 102 s is retried at 105 s, but a drop at 160 s on the next tick.
        if (secondsSince(lastAttemptTime_) >= kRetryInterval) retry();
        return;
    }
    if (state_ == State::Established) cacheManager_.mainLoop();
    if (hasBeenSilentTooLong()) return handleConnectionProblem();
    pingIfDue();
}

void QRSConnectionManager::retry() {
    lastAttemptTime_ = now();
    --retriesLeft_;
    // From Established on, the session outlives its socket, so only the socket is replaced; a
    // login cut short starts over.
    if (state_ >= State::Established) return reconnectWsConnection();
    closeConnection();
    openConnection();
}

bool QRSConnectionManager::hasBeenSilentTooLong() const {
    switch (state_) {
        case State::Idle: return false;
        case State::Connecting:
        // No data can have come over a socket that is not open yet, so the time counts from its
        // start.
        case State::Reconnecting: return secondsSince(webSocketStartTime_) > kOpenTimeout;
        case State::SessionInitialized: return secondsSince(lastDataTime_) > kSessionInitTimeout;
        default: return secondsSince(lastDataTime_) >= kSilenceTimeout;
    }
}

void QRSConnectionManager::pingIfDue() {
    // In the states without an open socket, the ping is simply not taken.
    if (state_ == State::SessionInitialized || secondsSince(lastActivityTime_) < kPingInterval) return;
    // A ping that is not taken leaves the mark alone, so the next tick tries again.
    if (sendControlMessage(RequestType::Ping)) lastActivityTime_ = now();
}

void QRSConnectionManager::serverTimeJumped(double change) {
    // Or a phone whose clock is a minute slow would seem to have heard nothing for a minute.
    for (double* time : {&lastAttemptTime_, &webSocketStartTime_, &lastDataTime_, &lastActivityTime_}) *time += change;
    cacheManager_.timeOffsetReceived(change);
}

std::string QRSConnectionManager::getConnectionURL() {
    return ServerSettings::getServerUrl();
}

void QRSConnectionManager::webSocketOpened() {
    retriesLeft_ = 1;
    postNotification(kNotificationQRSWebSocketOpened);

    if (state_ == State::Reconnecting) state_ = stateBeforeReconnect_;
    if (state_ == State::Connecting) {
        sendSessionInit();
    } else if (state_ >= State::SessionInitialized) {
        connectToQueues();
        if (state_ >= State::FirstCommunicationSent) askAgainForLostConversationHistory();
    }
}

void QRSConnectionManager::webSocketClosed() {
    if (!std::exchange(closingOnPurpose_, false)) handleConnectionProblem();
}

void QRSConnectionManager::webSocketError() {
    // Reads the flag without clearing it, since webSocketClosed is what uses it up.
    if (!closingOnPurpose_) handleConnectionProblem();
}

void QRSConnectionManager::chunkReceived() {
    lastActivityTime_ = lastDataTime_ = now();
}
