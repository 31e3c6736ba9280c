#pragma once

#include <string>
#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "Base/server/RequestType.h"
#include "Base/server/ResponseType.h"
#include "Base/server/connection/QRSCacheManager.h"
#include "Base/server/connection/WebSocketConnectionManager.h"
#include "Base/server/connection/WebSocketManager.h"
#include "Base/threads/InGameTimeCallbackScheduler.h"

// Where the settings store keeps the A/B test that the server named at login, and the player's group in it.
inline constexpr std::string_view kSettingsAbTestName = "abTestName";
inline constexpr std::string_view kSettingsAbTestGroup = "abTestGroup";

class QRSManager;

/// How far a session has come. The order matters: a login passes through them from `Connecting` to `Established`.
enum class QRSConnectionState {
    Idle = 0,
    Connecting = 10,
    /// Waits for the server's time.
    SessionInitSent = 11,
    /// Waits for the reply to the session init.
    SessionInitialized = 12,
    /// Sends what earlier sessions left unanswered, a batch at a time.
    FlushingCaches = 13,
    /// Receives the user name, the changed content and the saved game.
    FirstCommunicationSent = 14,
    Established = 16,
    /// Replaces the socket, and keeps the session.
    Reconnecting = 17,
    Closing = 18,
};

/// The one session with the game server. It logs in, keeps the socket alive with pings, and decides what each message
/// means. Every socket that opens buys one retry; when that fails too, the connection is lost and it is for the
/// application to start again. Main thread only.
class QRSConnectionManager : public ObserverEventHandler,
                             private InGameTimeCallbackScheduler,
                             private WebSocketConnectionManager,
                             private QRSCacheManager::Owner {
public:
    using State = QRSConnectionState;

    explicit QRSConnectionManager(QRSManager& qrsManager);

    void startConnection();
    /// Sends all that is waiting and the session's end, and closes without waiting for any reply.
    void endConnection();
    State getState() const { return state_; }

    /// Takes an event, in any state. False for an id that is queued already.
    bool queueQRSRequest(engine::ValueMap request);
    /// Sends now and follows the reply. False, and the request is dropped, unless the session is established.
    bool sendQRSRequestWithCache(engine::ValueMap request);
    /// Sends now and forgets. False when the socket is not open.
    bool sendQRSRequestWithoutCache(engine::ValueMap request);

    void updateCountryCodeStoreIfChanged(std::string_view code);

    QRSCacheManager& getCacheManager() { return cacheManager_; }

private:
    // The socket and its retries: QRSConnectionManager.cpp
    void openConnection();
    void closeConnection();
    void startWsConnection();
    void reconnectWsConnection();
    void handleConnectionProblem();
    void connectionLost();
    void mainLoop();
    void retry();
    bool hasBeenSilentTooLong() const;
    void pingIfDue();
    void serverTimeJumped(double change);
    bool sendControlMessage(RequestType type);

    std::string getConnectionURL() override;
    void webSocketOpened() override;
    void webSocketClosed() override;
    void webSocketError() override;
    void chunkReceived() override;

    bool sendQRSRequests(engine::ValueVector requests, std::string_view version) override;
    bool maySendEvents() const override;
    bool mayDeliverReplies() const override;

    // The login and the device's identity: QRSConnectionManagerHandshake.cpp
    bool sendNow(RequestType type, engine::ValueMap data, std::string_view requestId = {});
    void sendSessionInit();
    void sessionInitialized();
    void connectToQueues();
    void sessionStarted(std::string connectionIdentifier);
    void flushCaches();
    void sendFirstComm();
    void sendGetConversationHistory();
    void askAgainForLostConversationHistory();
    void requestConversationHistory();
    void connectionEstablished();
    void sendIdentityChanges();
    void sendSessionEnd();

    // Replies and pushes: QRSConnectionManagerDispatch.cpp. An `on...Reply` is false for a reply that is a feature's.
    void webSocketMessage(const engine::ValueMap& message) override;
    void onPush(const QRSResponse& push);
    void onServerTime(double serverTime);
    bool onReply(const QRSResponse& reply, bool answersCachedRequest);
    bool onSessionInitReply(const QRSResponse& reply);
    bool onFirstCommunicationReply(const QRSResponse& reply);
    bool onIdentityReply(const QRSResponse& reply);
    bool onEstablishedReply(const QRSResponse& reply);
    void requestRejected(ResponseStatus status);

    void sendResponseNotifications(const QRSResponse& response) override;
    void sendTimeoutNotification(std::string_view requestId) override;

    QRSManager& qrsManager_;
    WebSocketManager webSocketManager_{*this};
    QRSCacheManager cacheManager_;

    State state_ = State::Idle;
    State stateBeforeReconnect_ = State::Established;
    int retriesLeft_ = 1;
    bool reconnectPending_ = false;
    /// The next report of a closed socket is expected.
    bool closingOnPurpose_ = false;

    std::string sessionInitRequestId_;
    std::string firstCommunicationRequestId_;
    int pendingFlushReplies_ = 0;
    /// Counts the sockets that were started.
    int socketNumber_ = 0;
    /// The socket that the request for the chat histories went out on, while their reply is awaited; 0 otherwise. The
    /// request is not cached, and a socket that drops takes it along: without asking again on the next socket, loading
    /// would wait for ever.
    int conversationHistorySocket_ = 0;
    int rejectedCount_ = 0;

    // In server time.
    double lastAttemptTime_ = 0;
    double webSocketStartTime_ = 0;
    double lastDataTime_ = 0;
    /// The last data or the last ping.
    double lastActivityTime_ = 0;
};
