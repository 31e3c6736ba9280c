/*
 * Tests the WebSocket client against a plain server on the loopback and, for certificates, against
 * a TLS one. The network thread hands its jobs to a queue guarded by a mutex, and they run on the
 * test's thread only while it awaits something. Recorders therefore hear nothing between awaits,
 * and a test can look at the state in between. What reaches the plain server is fetched
 * separately, one event at a time and in order.
 */
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/net/NetworkThread.h"
#include "engine/net/WebSocket.h"
#include "host/server/LoopbackListener.h"
#include "tests/engine/TlsGreeter.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using host::LoopbackListener;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Writes down what a socket tells it.
struct Recorder : WebSocket::Delegate {
    void onOpen() override { heard.emplace_back("open"); }
    // Counted apart from the things heard, since the number of chunks in a message is not fixed
    // and would upset the exact lists that the tests compare.
    void onChunkReceived() override { ++chunks; }
    void onMessage(std::string_view bytes) override { heard.emplace_back(bytes); }
    void onClose() override { heard.emplace_back("close"); }
    void onError(std::string_view why) override {
        heard.emplace_back("error");
        reason = why;
    }

    std::vector<std::string> heard;
    int chunks = 0;
    std::string reason;
};

class WebSockets : public testing::Test {
protected:
    /// In real time, for a loopback that an emulated processor makes slow.
    static constexpr std::chrono::seconds kPatience{60};

    /// Ends the test: what it waits for will not come.
    [[noreturn]] static void giveUp(const std::string& why) {
        throw std::runtime_error(fmt::format("{} after {} s", why, kPatience.count()));
    }

    std::string url(std::string_view path = "/v4") const {
        return "ws://127.0.0.1:" + std::to_string(listener.port()) + std::string(path);
    }

    /// Runs the main thread's jobs until the recorder has heard so many things.
    void await(const Recorder& recorder, std::size_t count) {
        // One deadline for the whole wait, not a new one for each job.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (recorder.heard.size() < count) {
            std::unique_lock lock(mutex_);
            if (!arrived_.wait_until(lock, deadline, [this] { return !jobs_.empty(); })) {
                giveUp(fmt::format("The socket told {} of the {} things awaited", recorder.heard.size(), count));
            }
            // The job at the front may belong to another socket: its recorder then hears of it
            // here, and the loop goes on until this one has heard enough.
            const NetworkThread::Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // The network thread needs the same mutex to hand over its next job, so it must not be
            // held while this one runs.
            lock.unlock();
            job();
        }
    }

    /// Whether the sockets have handed the main thread nothing yet.
    bool nothingArrived() {
        const std::scoped_lock lock(mutex_);
        return jobs_.empty();
    }

    LoopbackListener::Event nextAtServer() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (events_.empty()) {
            // Several events may come at once; those not returned now are kept for the next calls.
            // Taking them also lets go any openings that the listener holds.
            for (LoopbackListener::Event& event : listener.takeEvents()) events_.push_back(std::move(event));
            if (std::chrono::steady_clock::now() > deadline) giveUp("Nothing reached the server");
            std::this_thread::yield();
        }
        LoopbackListener::Event event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

    /// Waits until the listener holds so many openings, without taking its events.
    void untilHeld(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // Only asks for the number, since nextAtServer would release the very openings that are
        // being waited for.
        while (listener.heldOpenings() < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                giveUp(fmt::format("The listener holds {} of the {} openings awaited", listener.heldOpenings(), count));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<NetworkThread::Job> jobs_;
    std::deque<LoopbackListener::Event> events_;

protected:
    LoopbackListener listener{[](std::string_view) { return std::nullopt; }};
    // Optional, so that a test can end the thread early. Declared last, it is destroyed first,
    // while the queue and the mutex that its callback uses still exist.
    std::optional<NetworkThread> network{std::in_place, [this](NetworkThread::Job job) {
                                             const std::scoped_lock lock(mutex_);
                                             jobs_.push_back(std::move(job));
                                             arrived_.notify_one();
                                         }};
};

TEST_F(WebSockets, TwoSocketsCarryTheirOwnBinaryMessages) {
    Recorder game, relay;
    const auto gameSocket = WebSocket::open(game, url("/v4"));
    // No job has run yet, so the socket is still connecting and turns the message down.
    EXPECT_FALSE(gameSocket->send("too early"));
    await(game, 1);
    // Taken before the second socket opens, so there is no doubt whose opening it is.
    const auto gameAtServer = nextAtServer();
    const auto relaySocket = WebSocket::open(relay, url("/session"));
    await(relay, 1);
    const auto relayAtServer = nextAtServer();
    EXPECT_EQ(gameAtServer.bytes, "/v4");
    EXPECT_EQ(relayAtServer.bytes, "/session");

    // The length is given because the first byte is a null, and the other two are not valid UTF-8:
    // the message survives only if it is treated as binary.
    const std::string binary("\0\xff\x80", 3);
    EXPECT_TRUE(relaySocket->send(binary));
    const auto received = nextAtServer();
    EXPECT_EQ(received.socket, relayAtServer.socket);
    EXPECT_EQ(received.bytes, binary);

    const std::string large(1'000'000, 'x');
    listener.send(gameAtServer.socket, large);
    listener.send(relayAtServer.socket, binary);
    await(game, 2);
    await(relay, 2);
    // Compared inside EXPECT_TRUE, so that a failure does not print a million characters.
    EXPECT_TRUE(game.heard[1] == large);
    EXPECT_GT(game.chunks, 0);
    EXPECT_THAT(relay.heard, ElementsAre("open", binary));
}

TEST_F(WebSockets, AListenerThatHoldsOpeningsOpensOrRefusesThemOnlyOnceItsEventsAreTaken) {
    listener.holdOpeningsUntilTaken(true);
    listener.setRefused("/closed", true);
    Recorder held, refused;
    const auto heldSocket = WebSocket::open(held, url());
    const auto refusedSocket = WebSocket::open(refused, url("/closed"));
    // Both requests must have reached the listener, or the silence checked below would prove
    // nothing.
    untilHeld(2);
    // Time enough for both to be answered many times over on the loopback, were they let go.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(nothingArrived());
    EXPECT_EQ(heldSocket->getReadyState(), WebSocket::State::Connecting);

    // Taking this event is what releases both openings, the one to be accepted and the one to be
    // refused.
    EXPECT_EQ(nextAtServer().kind, LoopbackListener::Event::Kind::Opened);
    await(held, 1);
    await(refused, 1);
    EXPECT_THAT(held.heard, ElementsAre("open"));
    EXPECT_THAT(refused.heard, ElementsAre("error"));
}

TEST_F(WebSockets, WhatWasSentStillLeavesWhenTheSocketAndItsThreadAreDestroyed) {
    constexpr int kCount = 50;
    Recorder recorder;
    auto socket = WebSocket::open(recorder, url());
    await(recorder, 1);
    // About 2.5 MB in all, queued without waiting, so that much of it is likely still unsent when
    // the socket and then the thread are destroyed.
    for (int i = 0; i < kCount; ++i) socket->send(std::to_string(i) + std::string(50'000, ' '));
    socket.reset();
    network.reset();

    // Skips the opening, which comes before the messages.
    nextAtServer();
    // Each message starts with its number, and stoi stops at the spaces that pad it. This checks
    // the order as well as the arrival.
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(std::stoi(nextAtServer().bytes), i);
    EXPECT_EQ(nextAtServer().kind, LoopbackListener::Event::Kind::Closed);
}

TEST_F(WebSockets, ClosingIsToldApartFromFailing) {
    Recorder dropped, closed, refused;
    const auto droppedSocket = WebSocket::open(dropped, url());
    await(dropped, 1);
    // The server breaks the connection without the client having asked, which counts as an error,
    // not as a close.
    listener.drop(nextAtServer().socket);
    await(dropped, 2);
    EXPECT_THAT(dropped.heard, ElementsAre("open", "error"));
    EXPECT_EQ(droppedSocket->getReadyState(), WebSocket::State::Closed);

    const auto closedSocket = WebSocket::open(closed, url());
    await(closed, 1);
    closedSocket->closeAsync();
    // The state changes with the call itself; the recorder hears of the close only in the await
    // below.
    EXPECT_EQ(closedSocket->getReadyState(), WebSocket::State::Closing);
    await(closed, 2);
    EXPECT_THAT(closed.heard, ElementsAre("open", "close"));

    // Comes last, because the two sockets above had to be let in.
    listener.setAccepting(false);
    const auto refusedSocket = WebSocket::open(refused, url());
    await(refused, 1);
    EXPECT_THAT(refused.heard, ElementsAre("error"));
}

TEST_F(WebSockets, ADestroyedSocketIsNotHeardFrom) {
    Recorder replaced, current;
    auto socket = WebSocket::open(replaced, url());
    nextAtServer();
    // The new socket is opened before the old one is destroyed. The server has seen the first by
    // now, so word of its opening may already be queued; the await below runs that job too, and
    // the old recorder must still hear nothing.
    socket = WebSocket::open(current, url());
    await(current, 1);
    EXPECT_TRUE(replaced.heard.empty());
}

TEST_F(WebSockets, OnlyWebSocketUrlsAreTried) {
    Recorder recorder;
    // In turn: nothing, another scheme, no host, a port without a host, an empty port and one that
    // is not a number.
    for (const char* bad : {"", "http://host/", "ws://", "ws://:80/", "wss://host:/", "wss://host:port/v4"}) {
        EXPECT_EQ(WebSocket::open(recorder, bad), nullptr) << bad;
    }
}

TEST_F(WebSockets, ASecureServerMustBeTrustedAndBearTheRightName) {
    const TemporaryFolder folder;
    // Each call starts a server with a new key, and only then chooses the CA file, which may need
    // that server's certificate. It returns the greeting if the socket opened, or else the reason
    // of the error, after which nothing more is awaited.
    const auto connect = [&](const char* certifiedName, auto chooseCaFile) {
        const TlsGreeter server(certifiedName, "hello");
        Recorder recorder;
        const auto socket =
            WebSocket::open(recorder, "wss://127.0.0.1:" + std::to_string(server.port()), chooseCaFile(server));
        await(recorder, 1);
        if (recorder.heard[0] == "open") await(recorder, 2);
        return recorder.heard[0] == "open" ? recorder.heard[1] : recorder.reason;
    };
    const auto itsOwn = [&](const TlsGreeter& server) { return folder.write("ca.pem", server.certificate()); };
    // Relies on itsOwn having run before: the file then holds a certificate for the same name but
    // from the previous server's key.
    const auto anEarlierOne = [&](const TlsGreeter&) { return folder / "ca.pem"; };
    const auto aMissingOne = [&](const TlsGreeter&) { return folder / "missing.pem"; };
    const auto theSystems = [](const TlsGreeter&) { return std::string(); };

    // The address of the loopback needs no hosts file to be found.
    EXPECT_EQ(connect("127.0.0.1", itsOwn), "hello");
    EXPECT_THAT(connect("127.0.0.1", anEarlierOne), HasSubstr("certificate verify failed"));
    EXPECT_THAT(connect("127.0.0.1", aMissingOne), HasSubstr("certificate verify failed"));
    EXPECT_THAT(connect("127.0.0.1", theSystems), HasSubstr("certificate verify failed"));
    EXPECT_THAT(connect("elsewhere.example", itsOwn), HasSubstr("certificate verify failed"));
    EXPECT_THAT(connect("127.0.0.2", itsOwn), HasSubstr("certificate verify failed"));
}

}  // namespace
