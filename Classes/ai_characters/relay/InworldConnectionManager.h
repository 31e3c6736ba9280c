#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/server/connection/WebSocketConnectionManager.h"
#include "Base/threads/InGameTimeCallbackScheduler.h"
#include "ai_characters/relay/InworldMessageType.h"
#include "ai_characters/state/AITextingResponseType.h"
#include "engine/core/Value.h"

class WebSocketManager;

/// The socket of a chat with an AI character. The game server's relay on "/session" passes the chat on to the character
/// service; this class speaks the relay's protocol, and hands what the relay says to AICharactersController.
///
/// Every message is one frame {"header": {"messageType"}, "data"}; texts travel in base64. A dropped socket is tried
/// again at once and then every 5 s, five times in all, until one opens; after that the controller hears that the
/// relay is out of reach. An idle socket is pinged every 20 s. A message sent while the socket is not open is lost,
/// except a deletion, which is kept (the last one only) and opens the socket itself. Main thread only.
class InworldConnectionManager : public InGameTimeCallbackScheduler, public WebSocketConnectionManager {
public:
    static constexpr int kReconnectAttempts = 5;
    static constexpr double kReconnectDelay = 5;
    static constexpr double kPingInterval = 20;

    InworldConnectionManager();
    ~InworldConnectionManager() override;

    /// Opens the socket and keeps it open until `endConnection`.
    void startConnection();
    void endConnection();
    /// The socket is open; the relay need not have confirmed the session yet.
    bool isConnected() const;
    bool isSessionInitialized() const { return sessionInitialized_; }

    /// What the session init says of the chat; the player's server user name is added. Empty data ends the chat's.
    void setSessionData(engine::ValueMap data);
    const engine::ValueMap& getSessionData() const { return sessionData_; }
    void sendSessionInit();

    // Each is true when the message went out.
    bool sendPlayerText(const std::string& text);
    /// With neither, the latest page; with an index alone, the page below it; with a count of 1 too, that exchange.
    /// Refused while an earlier request on the same socket has no answer.
    bool requestPreviousInteractions(std::optional<int> index, std::optional<int> count);
    /// Also true when it is kept until the socket opens.
    bool deleteConversation(int characterId);
    /// A profile update that cannot go out now goes once the relay has taken the next session init.
    void playerProfileUpdated(const std::map<std::string, std::string>& fields,
                              const std::optional<std::string>& playerName, AITextingResponseType type);
    void playerProfileResponseTypeUpdated(AITextingResponseType type);
    bool sendTrigger(const std::string& name);
    void requestPlayerChoices();

    bool sendRequest(InworldMessageType type, engine::ValueMap data, bool keepUntilOpen = false);

private:
    using Handler = void (InworldConnectionManager::*)(const engine::ValueMap& data);

    // The socket's life: InworldConnectionManagerReconnection.cpp
    void connectWebSocket();
    void disconnectWebSocket();
    void handleConnectionProblem();
    void startReconnecting();
    void reconnect();
    void connectionLost();
    void startPinging();
    void stopPinging();
    void sendPing();

    std::string getConnectionURL() override;
    void webSocketOpened() override;
    void webSocketMessage(const engine::ValueMap& frame) override;
    void webSocketClosed() override;
    void webSocketError() override;
    void chunkReceived() override;

    bool sendNow(InworldMessageType type, const engine::ValueMap& data);
    void sendProfileUpdate(engine::ValueMap data);

    // What the relay says
    /// The relay's errors are the character service's business: the chat goes on without a word.
    void handleError(const engine::ValueMap&) {}
    void handleSessionInit(const engine::ValueMap& data);
    void handleText(const engine::ValueMap& data);
    void handleInteractionEnd(const engine::ValueMap& data);
    void handlePreviousDialog(const engine::ValueMap& data);
    void handleEmotions(const engine::ValueMap& data);
    void handleDeleteConversation(const engine::ValueMap&) {}
    void handlePing(const engine::ValueMap&) {}
    void handlePlayerProfileUpdated(const engine::ValueMap&) {}
    void handleSendTrigger(const engine::ValueMap& data);
    void handlePlayerChoicesReceived(const engine::ValueMap& data);

    std::unique_ptr<WebSocketManager> webSocketManager_;
    engine::ValueMap sessionData_;
    bool sessionInitialized_ = false;
    bool reconnectEnabled_ = false;
    bool closeRequested_ = false;
    bool previousInteractionsRequested_ = false;
    double lastDataTimestamp_ = 0;
    double reconnectStartTimestamp_ = 0;
    int reconnectAttemptsLeft_ = kReconnectAttempts;
    std::optional<std::pair<InworldMessageType, engine::ValueMap>> pendingRequest_;
    engine::ValueMap pendingProfileUpdate_;
    std::map<InworldMessageType, Handler> messageHandlers_;
};
