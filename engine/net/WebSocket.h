#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct SocketEvent;

/// The client end of one "ws://" or "wss://" connection, for use on the main thread. It works on the NetworkThread.
///
/// Closing or destroying a socket first sends what it was already given. A destroyed socket calls its delegate no more,
/// and the delegate may destroy it in any callback.
class WebSocket {
public:
    enum class State { Connecting, Open, Closing, Closed };

    class Delegate {
    public:
        virtual ~Delegate() = default;

        virtual void onOpen() = 0;
        /// A piece of a long message has arrived.
        virtual void onChunkReceived() = 0;
        virtual void onMessage(std::string_view bytes) = 0;
        // One of these two is the last call.
        virtual void onClose() = 0;
        virtual void onError(std::string_view reason) = 0;
    };

    /// Starts to connect; null when the URL is not a WebSocket's. A secure server must prove its name against the
    /// certificates in `caFile`, or against the system's where that is empty.
    static std::unique_ptr<WebSocket> open(Delegate& delegate, std::string_view url, std::string caFile = {});

    explicit WebSocket(Delegate& delegate) : delegate_(delegate) {}
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    /// Sends one binary message. False unless the socket is open.
    bool send(std::string bytes);
    void closeAsync();
    State getReadyState() const { return state_; }

private:
    void deliver(const SocketEvent& event);

    Delegate& delegate_;
    State state_ = State::Closed;
    int id_ = 0;
    /// Events on their way to the main thread hold this weakly.
    std::shared_ptr<WebSocket*> self_ = std::make_shared<WebSocket*>(this);
};

}  // namespace engine
