/*
 * Runs an HTTP and WebSocket server on one io_context thread and queues what its sockets bring as
 * events for the owner. A connection reads one request: a plain one is answered with a file and
 * closed, while an upgrade, perhaps after being held, leads to a loop of reads that lasts until
 * one fails. The socket map and the connections are worked on by that thread, so the owner's sends
 * and drops are posted to it. Events, refused paths and held openings cross threads under the
 * mutex.
 */
#include "host/server/LoopbackListener.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace host {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;

struct LoopbackListener::Loop {
    class Connection;

    explicit Loop(FileSource files) : files(std::move(files)) {}

    void accept();

    void report(Event event) {
        const std::scoped_lock lock(mutex);
        events.push_back(std::move(event));
    }

    // The socket is looked up when the posted action runs, so an id that has closed by then is
    // passed over silently.
    template <class Action>
    void withSocket(SocketId id, Action action) {
        asio::post(io, [this, id, action = std::move(action)]() mutable {
            if (const auto found = sockets.find(id); found != sockets.end()) action(*found->second);
        });
    }

    bool isRefused(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return refusedPaths.contains(path);
    }

    /// Keeps the opening until the events are next taken, or says that openings are not held.
    bool hold(std::shared_ptr<Connection> opening) {
        const std::scoped_lock lock(mutex);
        if (!holdsOpenings) return false;
        heldOpenings.push_back(std::move(opening));
        return true;
    }
    /// Lets the held openings go on, on the listener's thread.
    void releaseOpenings();

    const FileSource files;
    std::atomic<bool> accepting = true;

    std::mutex mutex;
    std::vector<Event> events;
    std::set<std::string> refusedPaths;
    /// Guarded by the mutex, so that an opening is either held or let go, whenever the holding stops.
    bool holdsOpenings = false;

    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    const int port = acceptor.local_endpoint().port();
    std::map<SocketId, std::shared_ptr<Connection>> sockets;
    /// Guarded by the mutex.
    std::vector<std::shared_ptr<Connection>> heldOpenings;
    // Declared last, so it is destroyed first: it joins while the io_context, sockets and mutex
    // that its handlers use still exist.
    std::jthread thread;
};

/// Reads one HTTP request, and then either answers it or lives on as a WebSocket.
class LoopbackListener::Loop::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Loop& loop, tcp::socket socket) : loop_(loop), socket_(std::move(socket)) {
        error_code ignored;
        tcpSocket().set_option(tcp::no_delay(true), ignored);
        id_ = tcpSocket().remote_endpoint(ignored).port();
        socket_.binary(true);
    }

    void start() { http::async_read(tcpSocket(), inbox_, request_, then(&Connection::answer)); }

    void send(std::string message) {
        outbox_.push_back(std::move(message));
        // Beast allows one write at a time. A message that finds another in the queue makes the
        // size 2 and waits for writeNext to reach it.
        if (outbox_.size() == 1) writeNext();
    }

    /// The pending read then fails, which ends the connection.
    void drop() {
        // end() closes again after a drop has made the read fail, so an error here must not throw.
        error_code ignored;
        tcpSocket().close(ignored);
    }

    /// Opens the WebSocket that the request asks for, or refuses it.
    void upgrade() {
        // The request was already read by start(), so the handshake is given it. Refusal is tested
        // after any hold, so a path refused while its opening waits is still refused.
        if (!loop_.isRefused(path())) return socket_.async_accept(request_, then(&Connection::opened));
        respond(http::status::service_unavailable, "");
    }

private:
    void respond(http::status status, std::string body) {
        response_.result(status);
        response_.body() = std::move(body);
        response_.keep_alive(false);
        // Sets the Content-Length from the body, so it must come after the body is assigned.
        response_.prepare_payload();
        http::async_write(tcpSocket(), response_, then(&Connection::end));
    }

    // Its shared pointer keeps the connection alive while an operation is pending. The other
    // results, such as byte counts, are ignored.
    struct Then {
        template <class... Results>
        void operator()(error_code error, Results&&...) const {
            error ? self->end() : (*self.*step)();
        }

        std::shared_ptr<Connection> self;
        void (Connection::*step)();
    };

    /// A completion handler that goes on with `step`, or ends the connection if the operation failed.
    Then then(void (Connection::*step)()) { return {shared_from_this(), step}; }

    tcp::socket& tcpSocket() { return socket_.next_layer(); }
    std::string path() const { return std::string(request_.target()); }

    void answer() {
        if (!beast::websocket::is_upgrade(request_)) {
            std::optional<std::string> file = loop_.files(path());
            return respond(file ? http::status::ok : http::status::not_found, std::move(file).value_or(""));
        }
        // A held opening has no operation pending; only its place in heldOpenings keeps it alive
        // until releaseOpenings.
        if (!loop_.hold(shared_from_this())) upgrade();
    }

    void opened() {
        open_ = true;
        loop_.sockets[id_] = shared_from_this();
        loop_.report({Event::Kind::Opened, id_, path()});
        read();
    }

    void read() {
        // async_read appends to the buffer: without this, "b" after "a" would be reported as "ab".
        inbox_.clear();
        socket_.async_read(inbox_, then(&Connection::received));
    }

    void received() {
        loop_.report({Event::Kind::Message, id_, beast::buffers_to_string(inbox_.data())});
        read();
    }

    // A write that fails ends nothing: what the client sent before it left must still be read.
    void writeNext() {
        // The buffer only points at the front message, which must therefore stay in the queue
        // until the write completes.
        socket_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](error_code error, std::size_t) {
            self->outbox_.pop_front();
            if (error) self->outbox_.clear();
            if (!self->outbox_.empty()) self->writeNext();
        });
    }

    void end() {
        drop();
        // Closed is reported once, and only for a socket that reported Opened; answered files and
        // refused openings end without an event.
        if (!std::exchange(open_, false)) return;
        loop_.sockets.erase(id_);
        loop_.report({Event::Kind::Closed, id_, {}});
    }

    Loop& loop_;
    // The false leaves out support for compressed messages.
    beast::websocket::stream<tcp::socket, false> socket_;
    SocketId id_ = 0;
    bool open_ = false;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    http::request<http::empty_body> request_;
    http::response<http::string_body> response_;
};

void LoopbackListener::Loop::releaseOpenings() {
    std::vector<std::shared_ptr<Connection>> released;
    {
        const std::scoped_lock lock(mutex);
        // Swapping under the lock lets each opening go only once, even if two callers release
        // together.
        released.swap(heldOpenings);
    }
    if (released.empty()) return;
    asio::post(io, [released = std::move(released)] {
        for (const std::shared_ptr<Connection>& opening : released) opening->upgrade();
    });
}

void LoopbackListener::Loop::accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        // While not accepting, the socket is never handed on, and closes when this handler
        // returns.
        if (!error && accepting) std::make_shared<Connection>(*this, std::move(socket))->start();
        accept();
    });
}

LoopbackListener::LoopbackListener(FileSource files) : loop_(std::make_unique<Loop>(std::move(files))) {
    // Must come before the thread starts, since io.run() returns at once when it has no work.
    loop_->accept();
    loop_->thread = std::jthread([&io = loop_->io] { io.run(); });
}

LoopbackListener::~LoopbackListener() {
    // An accept is always pending, so without this run() would not return and the thread's join
    // would wait forever.
    loop_->io.stop();
}

int LoopbackListener::port() const {
    return loop_->port;
}

void LoopbackListener::setAccepting(bool accepting) {
    loop_->accepting = accepting;
}

void LoopbackListener::setRefused(const std::string& path, bool refused) {
    const std::scoped_lock lock(loop_->mutex);
    refused ? void(loop_->refusedPaths.insert(path)) : void(loop_->refusedPaths.erase(path));
}

void LoopbackListener::holdOpeningsUntilTaken(bool hold) {
    {
        const std::scoped_lock lock(loop_->mutex);
        loop_->holdsOpenings = hold;
    }
    // The flag is cleared first, so no opening can be held after this release. The lock is let go
    // before it, because releaseOpenings takes the same mutex.
    if (!hold) loop_->releaseOpenings();
}

std::size_t LoopbackListener::heldOpenings() const {
    const std::scoped_lock lock(loop_->mutex);
    return loop_->heldOpenings.size();
}

std::vector<LoopbackListener::Event> LoopbackListener::takeEvents() {
    // This only posts the upgrades, so their Opened events may come in a later batch than the one
    // taken below.
    loop_->releaseOpenings();
    const std::scoped_lock lock(loop_->mutex);
    return std::exchange(loop_->events, {});
}

bool LoopbackListener::hasEvents() const {
    const std::scoped_lock lock(loop_->mutex);
    return !loop_->events.empty();
}

void LoopbackListener::send(SocketId socket, std::string message) {
    loop_->withSocket(socket, [message = std::move(message)](Loop::Connection& connection) mutable {
        connection.send(std::move(message));
    });
}

void LoopbackListener::drop(SocketId socket) {
    loop_->withSocket(socket, [](Loop::Connection& connection) { connection.drop(); });
}

}  // namespace host
