#include "Base/server/connection/RequestFileWriter.h"

#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"

using namespace orvautils;

namespace {

/// The pieces between the brackets or braces, with commas.
void join(std::string& text, const std::vector<RequestFileWriter::Text>& pieces, char open, char close) {
    text += open;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += ',';
        text += *pieces[i];
    }
    text += close;
}

// The keys in their alphabetical order, as every other JSON object of the game is written.
std::string cacheFileText(const RequestFileWriter::Snapshot& snapshot) {
    std::string text = R"({"cache":)";
    join(text, snapshot.cache, '[', ']');
    text += R"(,"requestsData":)";
    join(text, snapshot.requestsData, '{', '}');
    return text + '}';
}

std::string queueFileText(const RequestFileWriter::Snapshot& snapshot) {
    std::string text = R"({"inQueue":)" + json::fromValueVector(snapshot.inQueue) + R"(,"queue":)";
    join(text, snapshot.queue, '[', ']');
    return text + '}';
}

}  // namespace

RequestFileWriter::RequestFileWriter(std::string cachePath, std::string queuePath)
    : cachePath_(std::move(cachePath)), queuePath_(std::move(queuePath)), thread_([this] { loop(); }) {}

RequestFileWriter::~RequestFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::uint64_t RequestFileWriter::write(Snapshot snapshot) {
    std::uint64_t number = 0;
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(snapshot);
        number = ++submitted_;
    }
    changed_.notify_all();
    return number;
}

std::uint64_t RequestFileWriter::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

void RequestFileWriter::waitUntilWritten(std::uint64_t number) const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return written_ >= number || written_ == submitted_; });
}

void RequestFileWriter::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return waiting_ || stopping_; });
        if (!waiting_) return;  // Stopping, with nothing left to write.

        Snapshot snapshot = std::move(*waiting_);
        waiting_.reset();
        const std::uint64_t number = submitted_;
        lock.unlock();
        // Requests move from the queue to the cache. In this order, a kill between the writes repeats one and loses
        // none.
        file::write(cachePath_, cacheFileText(snapshot));
        file::write(queuePath_, queueFileText(snapshot));
        lock.lock();
        written_ = number;
        changed_.notify_all();
    }
}
