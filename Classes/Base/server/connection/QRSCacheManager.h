#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Base/server/connection/RequestFileWriter.h"
#include "Base/server/connection/RequestList.h"
#include "engine/core/Value.h"

class QRSResponse;

/// Makes requests survive lost connections and restarts. Events wait in the queue and leave in batches; whatever was
/// sent stays in the cache until it is answered; replies are held until the game is ready for them. Every change goes
/// to disk on the writer's thread, in order, and an event leaves only once it is there. The changes of a frame make a
/// single snapshot for the writer, at the next frame's jobs or as soon as something waits for the disk.
class QRSCacheManager {
public:
    /// The connection, as far as the cache needs it.
    class Owner {
    public:
        virtual ~Owner() = default;

        virtual bool sendQRSRequests(engine::ValueVector requests, std::string_view version) = 0;
        virtual void sendResponseNotifications(const QRSResponse& response) = 0;
        virtual void sendTimeoutNotification(std::string_view requestId) = 0;
        virtual bool maySendEvents() const = 0;
        virtual bool mayDeliverReplies() const = 0;
    };

    enum class Flush { OneBatch, Everything };

    static constexpr std::size_t kBatchSize = 10;
    static constexpr double kBatchInterval = 10;
    static constexpr double kResendAfter = 15;

    /// Takes up what an earlier run left in the folder.
    QRSCacheManager(Owner& owner, std::string folder);
    /// Hands the last changes to the writer, which stores them before it stops.
    ~QRSCacheManager();
    QRSCacheManager(const QRSCacheManager&) = delete;
    QRSCacheManager& operator=(const QRSCacheManager&) = delete;

    // Each is false, and does nothing, for an id that its list has already.
    bool addMessageToQueue(engine::ValueMap request);
    /// Without a reply the request is sent once more, and then answered with a timeout.
    bool cacheMessageAndSend(engine::ValueMap request);
    /// A message without an id is held beside any other.
    bool addMessageToInQueue(engine::ValueMap message);

    /// True when the id was that of a request of this client.
    bool removeMessageFromCacheAndQueue(std::string_view requestId);
    void removeMessagesFromCacheAndQueue();
    /// Forgets the requests that mean nothing to a later session, without a timeout.
    void cleanCache();

    /// Sends, repeats and delivers what is due. Runs on every tick of an established session.
    void mainLoop();
    /// Sends the oldest requests now, due or not, and returns their number.
    int flushAll(Flush flush);
    /// Has the next tick send without waiting out the intervals.
    void resetMessageIntervalChecks();
    /// Server time has jumped by this many seconds.
    void timeOffsetReceived(double change);
    /// Blocks until every change so far is on disk.
    void waitUntilSaved();

private:
    struct RequestData {
        double lastSendTimestamp = 0;
        /// Events are not counted, since they never time out.
        std::optional<int> attemptsNumber;
    };
    /// As the cache file holds it: the data, and its `"id":{...}` text for the file.
    struct StoredRequestData {
        RequestData data;
        RequestFileWriter::Text text;
    };

    void batchSendFromQueue();
    void batchResendFromCache();
    void flushAllFromInQueue();
    void moveToCache(const engine::ValueVector& requests);

    void initRequestData(const std::string& requestId, std::optional<int> attempts);
    void setRequestData(const std::string& requestId, RequestData data);
    static StoredRequestData stored(const std::string& requestId, RequestData data);
    void addRequestAttempt(const std::string& requestId);
    RequestData getRequestData(const std::string& requestId) const;

    void loadCaches();
    /// Notes a change, to be saved with the others of this frame.
    void saveCaches();
    /// Hands the writer a snapshot if anything has changed since the last.
    void saveChanges();
    /// Blocks until the newest event is on disk.
    void waitForNewestEvent();

    Owner& owner_;
    const std::string folder_;

    RequestList queue_;
    RequestList cache_;
    engine::ValueVector inQueue_;
    std::map<std::string, StoredRequestData> requestsData_;

    RequestFileWriter writer_;
    /// The writer's number for the snapshot that first held the newest event.
    std::uint64_t lastQueuedSnapshot_ = 0;
    bool changed_ = false;
    /// An event came since the last snapshot.
    bool eventQueued_ = false;

    // In server time; 0 for never.
    double lastBatchSendTime_ = 0;
    double lastResendTime_ = 0;
};
