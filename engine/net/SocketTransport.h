#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The parts of a "ws://" or "wss://" address.
struct SocketAddress {
    bool secure = false;
    std::string host;
    std::string port;
    std::string path;
};

/// Something that happened to a socket. `Closed` and `Failed` are final.
struct SocketEvent {
    enum class Kind { Opened, Fragment, Message, Closed, Failed };

    Kind kind;
    /// The message, or the reason of a failure.
    std::string bytes;
};

/// How many messages have crossed one open socket, which both of its ends know by the client's port.
struct SocketTraffic {
    int clientPort = 0;
    int fromClient = 0;
    int fromServer = 0;

    bool operator==(const SocketTraffic&) const = default;
};

/// The thread that carries every WebSocket. It is the only code of the engine that knows the networking library, which
/// is slow to compile, so this header and its source depend on nothing else in the project. Games use WebSocket.
class SocketTransport {
public:
    using SocketId = int;
    /// Called on the network thread.
    using Listener = std::function<void(SocketEvent)>;

    SocketTransport();
    /// Closes what is still open and waits, a few seconds at most, for the last messages to leave.
    ~SocketTransport();

    /// A secure peer must prove its name against `caFile`, or against the system's store where that is empty.
    SocketId open(SocketAddress address, std::string caFile, Listener listener);
    void send(SocketId socket, std::string message);
    /// Sends what is queued, then closes. No further message is reported.
    void close(SocketId socket);

    /// The counts of every socket, or nothing while one is opening or closing. A message counts as sent once `send`
    /// was called, and as received once the listener has returned.
    std::optional<std::vector<SocketTraffic>> getTraffic() const;

private:
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace engine
