/*
 * Runs WebSockets on one background thread. The public calls lock a mutex, look the socket up in a
 * table, count the message and post the real work to the event loop, so a connection's own state
 * is touched on the network thread alone and needs no lock. A connection goes through resolve,
 * connect, optional TLS, handshake and a read loop, each step started by the completion of the one
 * before. Its events reach the caller's listener first and the table second, and the final event
 * removes the socket from the table.
 */
#include "engine/net/SocketTransport.h"

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;
using Kind = SocketEvent::Kind;
using TlsStream = asio::ssl::stream<tcp::socket>;

/// How long a peer that has stopped reading may hold up a close.
constexpr std::chrono::seconds kCloseTimeout{3};
// 64 MiB, or 67,108,864 bytes. A longer incoming message makes the read fail, which ends the
// connection.
constexpr std::size_t kLargestMessage = 64 * 1024 * 1024;

/// One socket, secure or not. Lives on the network thread.
class Connection {
public:
    using Listener = std::function<void(SocketEvent, int localPort)>;

    virtual ~Connection() = default;
    virtual void open() = 0;
    virtual void send(std::string message) = 0;
    virtual void close() = 0;
};

/// Resolves, connects, shakes hands and then reads until the end. Its pending operations keep it alive.
template <class Stream>
class StreamConnection final : public Connection, public std::enable_shared_from_this<StreamConnection<Stream>> {
public:
    template <class... StreamArguments>
    StreamConnection(asio::io_context& io, SocketAddress address, Listener listener, StreamArguments&... arguments)
        : address_(std::move(address)),
          listener_(std::move(listener)),
          resolver_(io),
          closeDeadline_(io),
          socket_(io, arguments...) {
        socket_.binary(true);
        socket_.read_message_max(kLargestMessage);
    }

    void open() override { resolver_.async_resolve(address_.host, address_.port, then(&StreamConnection::connect)); }

    // Drops the message before the handshake is done and after a close. The stream allows one
    // write at a time, so only a message that finds the queue empty starts one; `written` starts
    // the rest. With three messages queued, the first call writes and the other two just wait.
    void send(std::string message) override {
        if (!open_ || closing_) return;
        outbox_.push_back(std::move(message));
        if (outbox_.size() == 1) writeNext();
    }

    // Only the first call counts. A connection that is not open yet has nothing to send and ends
    // at once. Otherwise the timer bounds the wait, and the closing handshake starts here only if
    // no write is under way; if one is, `writeNext` gets to it after the last message.
    void close() override {
        if (std::exchange(closing_, true) || finished_) return;
        if (!open_) return finish({});
        closeDeadline_.expires_after(kCloseTimeout);
        closeDeadline_.async_wait([self = this->shared_from_this()](error_code) { self->finish({}); });
        if (outbox_.empty()) writeNext();
    }

private:
    /// A completion handler that goes on with `step`, or ends the connection if the operation failed.
    template <class... Arguments>
    auto then(void (StreamConnection::*step)(Arguments...)) {
        return [self = this->shared_from_this(), step](error_code error, [[maybe_unused]] auto&&... results) {
            // An operation may have succeeded just before `finish` cancelled the rest, so its
            // handler must not go on with the next step. Calling `finish` again does nothing.
            if (error || self->finished_) return self->finish(error);
            // A step without parameters ignores the results, such as the byte counts of reads and
            // writes.
            if constexpr (sizeof...(Arguments) == 0) {
                (*self.*step)();
            } else {
                (*self.*step)(results...);
            }
        };
    }

    tcp::socket& tcpSocket() { return beast::get_lowest_layer(socket_); }

    void connect(const tcp::resolver::results_type& endpoints) {
        asio::async_connect(tcpSocket(), endpoints, then(&StreamConnection::secure));
    }

    // Goes on after the TCP connection is made. The port is read now because `finish` closes the
    // socket before it reports the last event; a connection that fails earlier reports port 0.
    void secure() {
        error_code ignored;
        tcpSocket().set_option(tcp::no_delay(true), ignored);
        localPort_ = tcpSocket().local_endpoint(ignored).port();
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            TlsStream& tls = socket_.next_layer();
            // The greeting may name a host but never an address; the certificate is checked against either.
            error_code notAnAddress;
            asio::ip::make_address(address_.host, notAnAddress);
            // `notAnAddress` is set when parsing failed, which means that the host is a name.
            if (notAnAddress) SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
            tls.async_handshake(TlsStream::client, then(&StreamConnection::upgrade));
        } else {
            upgrade();
        }
    }

    void upgrade() {
        // The port is part of the host value even when it is the usual one, as in "host:443".
        socket_.async_handshake(address_.host + ':' + address_.port, address_.path, then(&StreamConnection::opened));
    }

    void opened() {
        open_ = true;
        report(Kind::Opened);
        read();
    }

    // The limit of 0 leaves the size of each piece to the stream. Pieces gather in `inbox_` until
    // the message is complete.
    void read() { socket_.async_read_some(inbox_, 0, then(&StreamConnection::received)); }

    // A message that takes three reads reports Fragment, Fragment, Message; one that fits a single
    // read reports Message alone. While closing, reading goes on but nothing is reported.
    void received() {
        if (socket_.is_message_done()) {
            if (!closing_) report(Kind::Message, beast::buffers_to_string(inbox_.data()));
            inbox_.clear();
        } else if (!closing_) {
            report(Kind::Fragment);
        }
        read();
    }

    // Sends the oldest message, or starts the closing handshake once the queue is empty and a
    // close was asked for.
    void writeNext() {
        if (!outbox_.empty()) {
            // The write refers to the string without copying it, so the string stays at the front
            // until `written` removes it. Adding to the back of a deque does not move it.
            socket_.async_write(asio::buffer(outbox_.front()), then(&StreamConnection::written));
        } else if (closing_) {
            socket_.async_close(beast::websocket::close_code::normal,
                                [self = this->shared_from_this()](error_code) { self->finish({}); });
        }
    }

    void written() {
        outbox_.pop_front();
        writeNext();
    }

    // The one way out, for failures, timeouts and closes alike. `finished_` is set first, so the
    // handlers that the cancelled operations still call find it set and report nothing more. After
    // a requested close, even an error counts as Closed.
    void finish(error_code error) {
        if (std::exchange(finished_, true)) return;
        open_ = false;
        error_code ignored;
        resolver_.cancel();
        closeDeadline_.cancel();
        tcpSocket().close(ignored);
        if (closing_ || error == beast::websocket::error::closed) {
            report(Kind::Closed);
        } else {
            report(Kind::Failed, error.message());
        }
    }

    void report(Kind kind, std::string bytes = {}) { listener_({kind, std::move(bytes)}, localPort_); }

    SocketAddress address_;
    Listener listener_;
    tcp::resolver resolver_;
    asio::steady_timer closeDeadline_;
    beast::websocket::stream<Stream, false> socket_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    int localPort_ = 0;
    bool open_ = false;
    bool closing_ = false;
    bool finished_ = false;
};

std::shared_ptr<Connection> makeConnection(asio::io_context& io, SocketAddress address, const std::string& caFile,
                                           Connection::Listener listener) {
    if (!address.secure) {
        return std::make_shared<StreamConnection<tcp::socket>>(io, std::move(address), std::move(listener));
    }
    // The stream takes its own reference to the context. A store that cannot be read trusts nobody.
    asio::ssl::context tls(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    error_code ignored;
    if (caFile.empty()) {
        tls.set_default_verify_paths(ignored);
    } else {
        tls.load_verify_file(caFile, ignored);
    }
    return std::make_shared<StreamConnection<TlsStream>>(io, std::move(address), std::move(listener), tls);
}

}  // namespace

// What the calling threads and the network thread share. The mutex guards `sockets` and `lastId`.
struct SocketTransport::Loop {
    struct Socket {
        std::shared_ptr<Connection> connection;
        SocketTraffic traffic;
        bool opened = false;
        bool closing = false;
    };

    // Runs on the network thread after the listener has returned, so a message is not counted
    // while it is still being handled. The entry exists because `open` stores it under the same
    // mutex before it posts any work.
    void record(SocketId id, Kind kind, int localPort) {
        const std::scoped_lock lock(mutex);
        Socket& socket = sockets.at(id);
        socket.opened = true;
        socket.traffic.clientPort = localPort;
        if (kind == Kind::Message) ++socket.traffic.fromServer;
        // The handler that is running still holds the connection, so erasing the entry does not
        // destroy it in the middle of its work.
        if (kind == Kind::Closed || kind == Kind::Failed) sockets.erase(id);
    }

    // The caller must hold the mutex. The entry stays, marked as closing, until the final event
    // erases it.
    void close(Socket& socket) {
        socket.closing = true;
        asio::post(io, [connection = socket.connection] { connection->close(); });
    }

    asio::io_context io;
    // Without this, `run` would return as soon as it had no work, even before the first socket
    // opens.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    std::mutex mutex;
    std::map<SocketId, Socket> sockets;
    SocketId lastId = 0;
    // Declared last, so that it starts when the other members exist and is joined before they are
    // destroyed.
    std::jthread thread{[this] { io.run(); }};
};

SocketTransport::SocketTransport() : loop_(std::make_unique<Loop>()) {}

// The lock is released at the end of the body, before `loop_` is destroyed. That matters, because
// joining the thread waits for final events, and `record` needs the mutex for them. With the guard
// gone, `run` returns when the last connection has no operation left.
SocketTransport::~SocketTransport() {
    const std::scoped_lock lock(loop_->mutex);
    for (auto& [id, socket] : loop_->sockets) loop_->close(socket);
    loop_->keepRunning.reset();
}

SocketTransport::SocketId SocketTransport::open(SocketAddress address, std::string caFile, Listener listener) {
    const std::scoped_lock lock(loop_->mutex);
    const SocketId id = ++loop_->lastId;
    // The plain pointer to the loop stays valid, since the thread that calls this is joined before
    // the loop's other members go.
    auto listenAndRecord = [loop = loop_.get(), id, listener = std::move(listener)](SocketEvent event, int localPort) {
        const Kind kind = event.kind;
        listener(std::move(event));
        loop->record(id, kind, localPort);
    };
    auto connection = makeConnection(loop_->io, std::move(address), caFile, std::move(listenAndRecord));
    loop_->sockets[id].connection = connection;
    asio::post(loop_->io, [connection] { connection->open(); });
    return id;
}

// Unknown and finished sockets are ignored. The count rises here and not when the bytes leave, so
// a message on its way already shows up in the traffic.
void SocketTransport::send(SocketId socket, std::string message) {
    const std::scoped_lock lock(loop_->mutex);
    const auto found = loop_->sockets.find(socket);
    if (found == loop_->sockets.end()) return;
    ++found->second.traffic.fromClient;
    asio::post(loop_->io, [connection = found->second.connection, message = std::move(message)]() mutable {
        connection->send(std::move(message));
    });
}

void SocketTransport::close(SocketId socket) {
    const std::scoped_lock lock(loop_->mutex);
    if (const auto found = loop_->sockets.find(socket); found != loop_->sockets.end()) loop_->close(found->second);
}

// Lists the sockets in the order they were opened, as ids only grow. With no sockets the list is
// empty, which differs from the null result that a single opening or closing socket causes.
std::optional<std::vector<SocketTraffic>> SocketTransport::getTraffic() const {
    const std::scoped_lock lock(loop_->mutex);
    std::vector<SocketTraffic> traffic;
    for (const auto& [id, socket] : loop_->sockets) {
        if (!socket.opened || socket.closing) return std::nullopt;
        traffic.push_back(socket.traffic);
    }
    return traffic;
}

}  // namespace engine
