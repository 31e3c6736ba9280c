/*
 * Checks when queued requests leave, repeat, time out and survive a restart, and how much of a
 * damaged request file can be read back. The fixture is itself the owner that the cache calls, so
 * batches, replies and timeouts land in its vectors. In most tests time passes only through run(),
 * which moves a manual clock and then calls the cache's main loop. A restart builds a new cache
 * over the same folder, so what it knows comes from queue.qrs and cache.qrs.
 */
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "Base/server/QRSDataManager.h"
#include "Base/server/QRSResponse.h"
#include "Base/server/connection/QRSCacheManager.h"
#include "Base/server/connection/RequestFileReader.h"
#include "Base/threads/ThreadController.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Files.h"
#include "engine/core/ManualClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Flush = QRSCacheManager::Flush;

namespace {

using Ids = std::vector<std::string>;

class RequestCache : public testing::Test, private QRSCacheManager::Owner {
protected:
    RequestCache() { restart(); }
    // The body runs before the members are destroyed, so autoreleased objects go while the cache
    // still exists.
    ~RequestCache() override { AutoreleasePool::get().clear(); }

    void restart() {
        // Owner is a private base, so the conversion has to happen here in a member. Inside
        // emplace, *this would not convert.
        Owner& owner = *this;
        // emplace destroys the old cache before it constructs the new one, so two caches do not
        // work on the folder at once.
        cache.emplace(owner, folder.path());
    }

    // False if the id is already queued; the entry that is there keeps its timestamp.
    bool queue(std::string_view id, double timestamp = -1) {
        return cache->addMessageToQueue(QRSDataManager::createRequest(RequestType::ProfileRead, {}, id, timestamp));
    }

    void queueMany(int count) {
        for (int i = 0; i < count; ++i) queue("event" + std::to_string(i));
    }

    // Goes past the queue: the request leaves without waiting for a batch, and is not kept for the
    // next start.
    void sendAtOnce(std::string_view id) {
        cache->cacheMessageAndSend(QRSDataManager::createRequest(RequestType::DeleteUserAccount, {}, id));
    }

    // Puts a reply into the cache as if it had arrived, with no more than the id by which it is
    // told apart.
    void hold(std::string_view id) { cache->addMessageToInQueue({{"header", ValueMap{{"requestId", id}}}}); }

    /// Ticks for so long, and returns the batches that have left since the last call. Unless told otherwise the disk
    /// keeps up with the ticks, so that what leaves does not depend on the writer's speed.
    std::vector<Ids> run(double seconds, bool waitForDisk = true) {
        // A quarter is exact in binary, so the sum does not drift and run(15) makes exactly 60
        // ticks.
        constexpr double kTick = 0.25;
        for (double passed = 0; passed < seconds; passed += kTick) {
            clock.advance(kTick);
            // Has to precede the main loop, so that what was queued since the last tick is stored
            // when the loop decides what may leave.
            if (waitForDisk) cache->waitUntilSaved();
            cache->mainLoop();
        }
        return std::exchange(sent, {});
    }

    void answer(const Ids& batch) {
        for (const std::string& id : batch) EXPECT_TRUE(cache->removeMessageFromCacheAndQueue(id));
    }

    ManualClock clock{1'750'000'000};
    TemporaryFolder folder;
    // Declared after the clock and the folder, and therefore destroyed before them.
    std::optional<QRSCacheManager> cache;

    std::vector<Ids> sent;
    Ids delivered;
    Ids timedOut;
    /// Queued events that were not yet in the queue's file when they left.
    Ids unstoredWhenSent;
    bool deletingAccount = false;
    bool gameStarted = true;

private:
    bool sendQRSRequests(ValueVector requests, std::string_view) override {
        Ids& batch = sent.emplace_back();
        // Both files count, because an event moves from the queue's file to the cache's when it
        // leaves. A file that does not exist yet reads as empty.
        const std::string stored =
            readFile(folder.path() + "queue.qrs").value_or("") + readFile(folder.path() + "cache.qrs").value_or("");
        for (const auto& request : requests) {
            batch.push_back(identifierFromRequest(request.asValueMap()));
            // The quotes keep event1 from being found inside event10.
            if (stored.find('"' + batch.back() + '"') == std::string::npos) unstoredWhenSent.push_back(batch.back());
        }
        return true;
    }
    void sendResponseNotifications(const QRSResponse& response) override {
        delivered.push_back(response.getRequestId());
    }
    void sendTimeoutNotification(std::string_view requestId) override { timedOut.emplace_back(requestId); }
    bool maySendEvents() const override { return !deletingAccount; }
    bool mayDeliverReplies() const override { return gameStarted; }
};

TEST_F(RequestCache, EventsLeaveOldestFirstAndEachIdOnce) {
    EXPECT_TRUE(queue("late", 30));
    EXPECT_TRUE(queue("first", 10));
    EXPECT_TRUE(queue("second", 10));
    // Had the second call replaced the first, "late" would lead with timestamp 5. The two events
    // with timestamp 10 keep the order in which they were queued.
    EXPECT_FALSE(queue("late", 5));
    EXPECT_THAT(run(1), ElementsAre(Ids{"first", "second", "late"}));
}

TEST_F(RequestCache, AnUnansweredBatchHoldsBackTheNextAndIsRepeatedForEver) {
    queueMany(20);
    const std::vector<Ids> first = run(15);
    ASSERT_THAT(first, ElementsAre(SizeIs(10)));
    // The batch comes again about every 15 seconds, so 40 more seconds hold three repeats. The
    // other ten events wait all that time.
    EXPECT_THAT(run(40), ElementsAre(first[0], first[0], first[0]));
    EXPECT_THAT(timedOut, IsEmpty());

    answer(first[0]);
    EXPECT_THAT(run(0.25), ElementsAre(testing::Contains("event10")));
}

TEST_F(RequestCache, ARequestSentAtOnceIsRepeatedOnceAndThenTimesOut) {
    sendAtOnce("delete");
    EXPECT_THAT(run(15), ElementsAre(Ids{"delete"}));
    // The repeat comes with the tick at 15.25 seconds and the timeout with the next one, at 15.5.
    EXPECT_THAT(run(0.25), ElementsAre(Ids{"delete"}));
    EXPECT_THAT(timedOut, IsEmpty());

    EXPECT_THAT(run(0.25), IsEmpty());
    EXPECT_THAT(timedOut, ElementsAre("delete"));
    // After the timeout the cache no longer knows the id, so a late answer finds nothing to
    // remove.
    EXPECT_FALSE(cache->removeMessageFromCacheAndQueue("delete"));
}

TEST_F(RequestCache, OnlyEventsAndHeldRepliesSurviveARestart) {
    gameStarted = false;
    queue("sent");
    run(1);
    // Stays in the queue, because the batch with "sent" has not been answered. The restart thus
    // meets one event in each of the two states.
    queue("waiting");
    sendAtOnce("delete");
    cache->addMessageToQueue(QRSDataManager::createRequest(RequestType::TransientEvent, {}, "transient"));
    hold("b");
    hold("a");
    // A reply held twice is delivered once, in the place of its first arrival, hence "b" before
    // "a".
    hold("b");
    run(1);
    EXPECT_THAT(delivered, IsEmpty());

    restart();
    gameStarted = true;
    EXPECT_EQ(cache->flushAll(Flush::OneBatch), 2);
    EXPECT_THAT(run(1), ElementsAre(Ids{"sent", "waiting"}));
    EXPECT_THAT(delivered, ElementsAre("b", "a"));

    restart();
    run(1);
    // Still two: a delivered reply is gone from the files too and does not come back with the next
    // start.
    EXPECT_THAT(delivered, SizeIs(2));
}

TEST_F(RequestCache, AnEventLeavesOnlyOnceItIsOnDisk) {
    // Large events keep the writer busy for longer than the ticks take.
    const ValueMap large{{"text", std::string(100'000, 'x')}};
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 25; ++i) {
            cache->addMessageToQueue(
                QRSDataManager::createRequest(RequestType::ProfileRead, large, "event" + std::to_string(i)));
        }
        // A single tick that does not wait for the disk, so the flush below meets a writer that
        // may still be busy with 25 events of 100,000 characters each.
        run(0.25, false);
        EXPECT_EQ(cache->flushAll(Flush::Everything), 25);
        // The answers free the ids, which the next round queues again. The flush sends one batch,
        // so the last one holds all 25.
        answer(sent.back());
    }
    EXPECT_THAT(unstoredWhenSent, IsEmpty());
}

TEST_F(RequestCache, TheNextFrameStoresWhatCameWithoutAnyoneWaiting) {
    ThreadController threads;
    // Rebuilt so that the cache starts its life while the ThreadController exists.
    restart();
    const auto stored = [&] { return readFile(folder.path() + "queue.qrs").value_or(""); };
    queueMany(3);
    hold("reply");
    EXPECT_THAT(stored(), testing::Not(testing::HasSubstr("event0")));

    threads.glThreadLoop(0);
    // The frame only hands the changes to the writer's thread, which may take its time.
    for (int tries = 0; tries < 500 && stored().find("reply") == std::string::npos; ++tries) {
        // Real time, not the manual clock: 500 tries of 10 ms give the writer up to 5 seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (const char* id : {"event0", "event2", "reply"}) EXPECT_THAT(stored(), testing::HasSubstr(id));
    // The local ThreadController is destroyed at the end of this body, before the fixture's
    // members, so the cache has to go first by hand.
    cache.reset();
}

TEST_F(RequestCache, AFlushSendsTenOrEverything) {
    queueMany(30);
    EXPECT_EQ(cache->flushAll(Flush::OneBatch), 10);
    // The ten that left with the first flush are unanswered and go again, which makes 30 and not
    // 20.
    EXPECT_EQ(cache->flushAll(Flush::Everything), 30);
    EXPECT_THAT(sent, ElementsAre(SizeIs(10), SizeIs(30)));
}

TEST_F(RequestCache, NothingLeavesWhileTheAccountIsBeingDeleted) {
    deletingAccount = true;
    queueMany(12);
    EXPECT_THAT(run(30), IsEmpty());

    // Empties the files as well, as the restarted cache has nothing to flush.
    cache->removeMessagesFromCacheAndQueue();
    restart();
    EXPECT_EQ(cache->flushAll(Flush::Everything), 0);
}

TEST_F(RequestCache, OneDamagedFileDoesNotCostTheOthersEvents) {
    const std::string noUse = R"({"cache":[7,{},{"requestType":1255}],"requestsData":[]})";
    // One text breaks off inside a record, one is not text at all, and one is sound JSON whose
    // records cannot be used.
    for (const std::string& damaged : {std::string(R"({"cache":[{"requestT)"), std::string("\xff\x01"), noUse}) {
        queue("kept");
        // Without this wait a write still under way could replace the damaged file.
        cache->waitUntilSaved();
        folder.write("cache.qrs", damaged);
        restart();
        EXPECT_THAT(run(5), ElementsAre(Ids{"kept"})) << damaged;
        // Frees the id, which the next round would otherwise be unable to queue again.
        answer({"kept"});
    }
}

TEST_F(RequestCache, AFileCutInsideItsThirdRecordSendsTheFirstTwo) {
    LogCapture log;
    // Events that wait are in the queue's file; those sent and not yet answered, in the cache's.
    for (const bool sentBefore : {false, true}) {
        SCOPED_TRACE(sentBefore ? "cache.qrs" : "queue.qrs");
        const Ids events{"first", "second", "third", "fourth"};
        restart();
        for (const std::string& id : events) queue(id);
        if (sentBefore) {
            ASSERT_THAT(run(1), ElementsAre(events));
        }
        cache->waitUntilSaved();
        // The cache has to be gone before its file is read and cut, or it could write the file
        // once more.
        cache.reset();

        const std::string file = folder.path() + (sentBefore ? "cache.qrs" : "queue.qrs");
        const std::string text = readFile(file).value();
        // Keeps the opening quote and "thi", so the third record is torn and the fourth is lost
        // entirely.
        folder.write(sentBefore ? "cache.qrs" : "queue.qrs", text.substr(0, text.find(R"("third")") + 4));
        restart();
        // Events from the queue's file leave within a second. Those from the cache's file had been
        // sent before, and get 15 seconds to go out again.
        EXPECT_THAT(run(sentBefore ? 15 : 1), ElementsAre(Ids{"first", "second"}));
        EXPECT_THAT(log.takeWarnings(), ElementsAre(HasSubstr("the 2 whole records before the damage are read back")));
        answer({"first", "second"});
        EXPECT_THAT(run(15), IsEmpty());
    }
}

TEST(RequestFiles, WhereverAFileIsCutWhatIsReadIsTheRecordsBeforeTheCut) {
    // Each record, with the list that holds it. One holds a text that looks like the end of a list.
    const std::pair<std::string, std::string> records[] = {
        {"inQueue", R"({"header":{"requestId":"r1"}})"},
        {"queue", R"({"id":"a","text":"x\"]},"})"},
        {"queue", R"({"id":"b"})"},
        {"queue", R"({"id":"c"})"},
    };
    const std::string whole =
        R"({"inQueue":[{"header":{"requestId":"r1"}}],"queue":[{"id":"a","text":"x\"]},"},{"id":"b"},{"id":"c"}]})";
    const RequestFileContents all = readRequestFile(whole);
    ASSERT_TRUE(all.whole);
    ASSERT_EQ(all.recordCount(), 4u);

    for (std::size_t length = 0; length < whole.size(); ++length) {
        // A record survives a cut that falls after its closing brace, whatever else the cut takes.
        std::map<std::string, std::size_t> survivors;
        for (const auto& [list, record] : records) {
            // A cut right after the brace of "b", for example, leaves one record in inQueue and
            // two in queue.
            if (whole.find(record) + record.size() <= length) ++survivors[list];
        }
        const RequestFileContents cut = readRequestFile(std::string_view(whole).substr(0, length));
        // Even with just the final brace cut off, when all four records can be read, the file does
        // not count as whole.
        EXPECT_FALSE(cut.whole) << length;
        for (const auto& [list, original] : all.members) {
            const ValueVector kept = valueVectorForKey(cut.members, list);
            // Has to be an ASSERT: std::equal below takes the length from the kept records alone
            // and would read past the originals if there were more.
            ASSERT_EQ(kept.size(), survivors[list]) << list << ", cut at " << length;
            EXPECT_TRUE(std::equal(kept.begin(), kept.end(), original.asValueVector().begin())) << length;
        }
    }
    // Bytes after a complete document do not cost the records in front of them.
    EXPECT_EQ(readRequestFile(R"({"queue":[{"id":"a"},{"id":"b"}]})" + std::string("\xff garbage")).recordCount(), 2u);
}

}  // namespace
