/*
 * Gives the main thread a socket whose work happens on the network thread. `open` parses the URL
 * and hands the transport a listener that passes each event to the main thread, where `deliver`
 * updates the state and calls the delegate. Since the state changes only on the main thread, it
 * needs no lock.
 */
#include "engine/net/WebSocket.h"

#include <algorithm>

#include "engine/net/NetworkThread.h"

namespace engine {
namespace {

std::optional<SocketAddress> parseAddress(std::string_view url) {
    SocketAddress address;
    address.secure = url.starts_with("wss://");
    if (!address.secure && !url.starts_with("ws://")) return std::nullopt;
    url.remove_prefix(url.find("//") + 2);

    const std::string_view authority = url.substr(0, url.find('/'));
    address.path = authority.size() < url.size() ? url.substr(authority.size()) : "/";

    const std::size_t colon = authority.find(':');
    address.host = authority.substr(0, colon);
    address.port = colon != std::string_view::npos ? authority.substr(colon + 1) : address.secure ? "443" : "80";

    const bool portIsNumber =
        !address.port.empty() && std::ranges::all_of(address.port, [](char c) { return c >= '0' && c <= '9'; });
    if (address.host.empty() || !portIsNumber) return std::nullopt;
    return address;
}

}  // namespace

std::unique_ptr<WebSocket> WebSocket::open(Delegate& delegate, std::string_view url, std::string caFile) {
    std::optional<SocketAddress> address = parseAddress(url);
    if (!address) return nullptr;

    NetworkThread& network = NetworkThread::get();
    auto socket = std::make_unique<WebSocket>(delegate);
    // Runs on the network thread, so it only carries the weak pointer along. Whether the socket
    // still exists is decided on the main thread, where it is used.
    auto handOver = [&network, weakSelf = std::weak_ptr(socket->self_)](SocketEvent event) {
        network.runOnMainThread_([weakSelf, event = std::move(event)] {
            if (const auto self = weakSelf.lock()) (*self)->deliver(event);
        });
    };
    socket->state_ = State::Connecting;
    socket->id_ = network.transport_.open(std::move(*address), std::move(caFile), std::move(handOver));
    return socket;
}

WebSocket::~WebSocket() {
    closeAsync();
}

bool WebSocket::send(std::string bytes) {
    if (state_ != State::Open) return false;
    NetworkThread::get().transport_.send(id_, std::move(bytes));
    return true;
}

void WebSocket::closeAsync() {
    if (state_ == State::Closing || state_ == State::Closed) return;
    state_ = State::Closing;
    NetworkThread::get().transport_.close(id_);
}

void WebSocket::deliver(const SocketEvent& event) {
    using enum SocketEvent::Kind;
    const bool isLast = event.kind == Closed || event.kind == Failed;
    // Events that were already on their way when the close was asked for are dropped, except the
    // final one.
    if (state_ == State::Closing && !isLast) return;
    // Set before the callback, because the delegate may destroy this socket in it; nothing may
    // touch a member afterwards.
    state_ = isLast ? State::Closed : State::Open;

    switch (event.kind) {
        case Opened: return delegate_.onOpen();
        case Fragment: return delegate_.onChunkReceived();
        case Message: return delegate_.onMessage(event.bytes);
        case Closed: return delegate_.onClose();
        case Failed: return delegate_.onError(event.bytes);
    }
}

}  // namespace engine
