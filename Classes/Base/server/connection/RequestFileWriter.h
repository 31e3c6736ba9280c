#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Value.h"

/// Writes the request cache's two files on a thread of its own, so that a frame that queues an event does not wait for
/// the disk. Snapshots are written in the order in which they came; one that is still waiting when a newer one comes
/// is skipped, since the newer one holds all of it. Each snapshot has a number, and `written` tells how far the disk
/// has got, so that the cache sends an event only once it is stored.
class RequestFileWriter {
public:
    /// JSON text that does not change once made, shared by every snapshot that holds it.
    using Text = std::shared_ptr<const std::string>;

    /// The two files' contents, a piece for each request, so that taking a snapshot copies no request.
    struct Snapshot {
        /// The requests that were sent, and the `"id":{...}` members of "requestsData", by id.
        std::vector<Text> cache;
        std::vector<Text> requestsData;
        /// The events that wait, and the replies held for later.
        std::vector<Text> queue;
        engine::ValueVector inQueue;
    };

    RequestFileWriter(std::string cachePath, std::string queuePath);
    /// Writes what is waiting first.
    ~RequestFileWriter();

    /// Returns the snapshot's number; the first is 1.
    std::uint64_t write(Snapshot snapshot);
    /// The number of the last snapshot on disk, or 0.
    std::uint64_t written() const;
    /// Blocks until that snapshot, or a later one, is on disk.
    void waitUntilWritten(std::uint64_t number) const;

private:
    void loop();

    const std::string cachePath_;
    const std::string queuePath_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::optional<Snapshot> waiting_;
    std::uint64_t submitted_ = 0;
    std::uint64_t written_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // Last, so that it starts once the rest is ready.
};
