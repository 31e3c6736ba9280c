#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// One port on the loopback interface that accepts WebSockets and answers HTTP GETs, on a thread of its own. What the
/// sockets bring waits until it is taken. It is the only code of the host that knows the networking library, which is
/// slow to compile, so this header and its source depend on nothing else in the project.
class LoopbackListener {
public:
    /// A socket is known by its client's port.
    using SocketId = int;
    /// The file at a path, or nothing. Called on the listener's thread.
    using FileSource = std::function<std::optional<std::string>(std::string_view path)>;

    struct Event {
        enum class Kind { Opened, Message, Closed };

        Kind kind;
        SocketId socket;
        /// The path that was opened, or the message.
        std::string bytes;
    };

    /// The system picks the port.
    explicit LoopbackListener(FileSource files);
    ~LoopbackListener();

    int port() const;
    /// While it is not accepting, every new connection is cut at once.
    void setAccepting(bool accepting);
    /// A refused path answers a WebSocket's opening with an error, and the socket never opens.
    void setRefused(const std::string& path, bool refused);
    /// A WebSocket that asks to open then waits, opened or refused, until the events are next taken. So it opens when
    /// the owner chooses: one that takes them only between the app's frames has every socket open between frames,
    /// never during one, whatever the threads' timing.
    void holdOpeningsUntilTaken(bool hold);
    /// How many WebSockets have asked to open and wait for the events to be taken.
    std::size_t heldOpenings() const;

    std::vector<Event> takeEvents();
    bool hasEvents() const;

    void send(SocketId socket, std::string message);
    /// Cuts the connection without a word, as a failing network would.
    void drop(SocketId socket);

private:
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace host
