#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Base/server/RequestType.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"

class QRSConnectionManager;

/// The front of the game-server client. Every feature sends its requests through it, and it owns the connection and
/// each feature's request service. Main thread only.
///
///     QRSManager::get().sendRequest(RequestType::ProfileRead, {{"NPCId", npcId}});
///
/// In all the ways to send, an empty id gets a new one and a negative timestamp is the present server time.
class QRSManager : public engine::Service<QRSManager> {
public:
    QRSManager();
    ~QRSManager();

    /// Connects and logs in.
    void start();
    /// Sends whatever is waiting, ends the session and closes.
    void stop();
    bool isConnected() const;

    /// Queues an event, which is then never lost. Any other request leaves at once, or is dropped while there is no
    /// session. Returns `requestId` if the request was taken: to follow the reply, make an id with
    /// QRSDataManager::generateRequestIdentifier and observe the event of that name.
    std::string sendRequest(RequestType type, engine::ValueMap data = {}, std::string_view requestId = {},
                            double timestamp = -1);
    /// As sendRequest, but the queue leaves on the next tick instead of waiting for a full batch.
    std::string sendRequestWithoutDelay(RequestType type, engine::ValueMap data = {}, std::string_view requestId = {},
                                        double timestamp = -1);
    void sendRequestsWithoutDelay();
    /// Sends once, in any state of the connection, and keeps nothing.
    void sendRequestWithoutCacheOrQueue(RequestType type, engine::ValueMap data = {}, std::string_view requestId = {},
                                        double timestamp = -1);

    QRSConnectionManager& getConnectionManager() { return *connectionManager_; }

    // Called by the connection manager.
    void connectionStarted() {}
    void connectionStopped();

    /// While this is set, no event is sent or repeated.
    bool accountDeletionInProgress = false;

    /// The request services, each reached through its own `get`.
    struct Services;
    Services& getServices() { return *services_; }

private:
    static constexpr int kNoTask = -1;

    std::unique_ptr<QRSConnectionManager> connectionManager_;
    std::unique_ptr<Services> services_;
    int backgroundTaskId_ = kNoTask;
};
