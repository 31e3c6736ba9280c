// The relay socket's life: opening, pinging, and trying again a bounded number of times when it drops.

#include "Base/server/QRSTime.h"
#include "Base/server/connection/WebSocketManager.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/relay/InworldConnectionManager.h"
#include "platform/bridge/Network.h"

using namespace engine;

namespace {

// Each timer is scheduled and cancelled by its name, so both sides must use the same constant.
constexpr std::string_view kPingTimer = "webSocketPing";
constexpr std::string_view kReconnectTimer = "webSocketReconnect";

}  // namespace

void InworldConnectionManager::startConnection() {
    reconnectAttemptsLeft_ = kReconnectAttempts;
    sessionInitialized_ = false;
    reconnectEnabled_ = true;
    connectWebSocket();
}

void InworldConnectionManager::endConnection() {
    unscheduleCallback(kReconnectTimer);
    unscheduleCallback(kPingTimer);
    // Cleared before the socket closes: webSocketClosed reads this flag and would start a retry if
    // it were still set.
    reconnectEnabled_ = false;
    closeRequested_ = true;
    webSocketManager_->closeWebSocket();
    sessionInitialized_ = false;
}

bool InworldConnectionManager::isConnected() const {
    return webSocketManager_->getSocketState() == WebSocket::State::Open;
}

void InworldConnectionManager::connectWebSocket() {
    // Having no network counts as a failed attempt too, and takes the same path as a socket that
    // would not start.
    if (Network::isInternetConnectionAvailable() && webSocketManager_->startWebSocket()) return;
    handleConnectionProblem();
}

void InworldConnectionManager::disconnectWebSocket() {
    closeRequested_ = true;
    webSocketManager_->closeWebSocket();
    sessionInitialized_ = false;
}

// A retry starts only from a closed socket. One in another state is closed first, and
// webSocketClosed then carries on with the retry; closeRequested_ keeps a second problem in the
// meantime from closing it again.
void InworldConnectionManager::handleConnectionProblem() {
    if (reconnectEnabled_ && webSocketManager_->getSocketState() == WebSocket::State::Closed) {
        startReconnecting();
    } else if (!closeRequested_) {
        disconnectWebSocket();
    }
}

// The first drop finds the timestamp at 0 and reconnects at once, leaving 4 attempts. The next
// four failures each wait kReconnectDelay and leave 3, 2, 1 and 0; the failure after that ends in
// connectionLost.
void InworldConnectionManager::startReconnecting() {
    if (reconnectAttemptsLeft_ < 1) return connectionLost();
    if (reconnectStartTimestamp_ == 0) return reconnect();
    scheduleCallbackOnce(
        kReconnectTimer, [this](float) { reconnect(); }, kReconnectDelay);
}

void InworldConnectionManager::reconnect() {
    // Set before connecting: a connect that fails at once comes back through
    // handleConnectionProblem to startReconnecting, where a 0 would call reconnect again with no
    // wait.
    reconnectStartTimestamp_ = QRSTime::currentTimeServer();
    --reconnectAttemptsLeft_;
    disconnectWebSocket();
    connectWebSocket();
}

void InworldConnectionManager::connectionLost() {
    reconnectEnabled_ = false;
    disconnectWebSocket();
    AICharactersController::get().connectionStoppedReconnecting();
}

void InworldConnectionManager::webSocketOpened() {
    // An open socket restores the full count and zeroes the timestamp, so the next drop has all
    // its attempts again, the first without delay.
    reconnectAttemptsLeft_ = kReconnectAttempts;
    reconnectStartTimestamp_ = 0;
    if (pendingRequest_) {
        auto [type, data] = std::move(*pendingRequest_);
        // Moving the value out leaves the optional engaged; without the reset the request would be
        // sent again at the next opening.
        pendingRequest_.reset();
        sendNow(type, data);
    }
    // After a kept deletion too: the open chat waits for its session, and nothing else would ask for it.
    sendSessionInit();
    startPinging();
}

void InworldConnectionManager::webSocketClosed() {
    closeRequested_ = false;
    // The answer went with the socket: the next one may ask again.
    previousInteractionsRequested_ = false;
    if (!reconnectEnabled_) {
        disconnectWebSocket();
    } else if (webSocketManager_->getSocketState() == WebSocket::State::Closed) {
        startReconnecting();
    } else {
        disconnectWebSocket();
    }
    if (!isConnected()) AICharactersController::get().connectionStatusChanged(false);
    sessionInitialized_ = false;
    unscheduleCallback(kPingTimer);
}

void InworldConnectionManager::webSocketError() {
    previousInteractionsRequested_ = false;
    handleConnectionProblem();
    if (!isConnected()) AICharactersController::get().connectionStatusChanged(false);
}

void InworldConnectionManager::chunkReceived() {
    lastDataTimestamp_ = QRSTime::currentTimeServer();
}

void InworldConnectionManager::startPinging() {
    scheduleCallbackForever(
        kPingTimer, [this](float) { sendPing(); }, kPingInterval);
}

void InworldConnectionManager::stopPinging() {
    unscheduleCallback(kPingTimer);
}

void InworldConnectionManager::sendPing() {
    const double now = QRSTime::currentTimeServer();
    // The timer does not restart when data comes in. With data 5 s after the opening, the tick at
    // 20 s sees 15 s of silence and skips, and the tick at 40 s sees 35 s and pings, so a silence
    // can last almost 40 s.
    if (!isConnected() || now - lastDataTimestamp_ < kPingInterval) return;
    if (sendNow(InworldMessageType::Ping, {})) lastDataTimestamp_ = now;
}
