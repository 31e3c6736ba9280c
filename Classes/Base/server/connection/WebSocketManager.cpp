/*
 * Carries value maps over one WebSocket as MessagePack and passes the socket's events on to the
 * owner. Maps to send go through encodeMsgPack, and received frames through decodeMsgPack. A close
 * or an error drops the socket; until startWebSocket is called again, the state reads Closed and
 * sendMessage refuses.
 */
#include "Base/server/connection/WebSocketManager.h"

#include <sstream>

#include "Base/server/ServerSettings.h"
#include "Base/server/connection/WebSocketConnectionManager.h"
#include "Base/values/MessagePack.h"
#include "Base/values/ValueExtension.h"
#include "engine/core/Log.h"

using namespace engine;

bool WebSocketManager::startWebSocket() {
    // The old socket is destroyed before the new one opens, so two never report to this object at
    // once.
    socket_.reset();
    socket_ = WebSocket::open(*this, owner_.getConnectionURL(), ServerSettings::getCaFile());
    return socket_ != nullptr;
}

void WebSocketManager::closeWebSocket() {
    // The socket stays in place until onClose drops it.
    if (socket_) socket_->closeAsync();
}

bool WebSocketManager::sendMessage(const ValueMap& message) {
    if (getSocketState() != WebSocket::State::Open) return false;
    std::string bytes = encodeMsgPack(message);
    // Empty bytes mean that the map did not serialize.
    return !bytes.empty() && socket_->send(std::move(bytes));
}

WebSocket::State WebSocketManager::getSocketState() const {
    return socket_ ? socket_->getReadyState() : WebSocket::State::Closed;
}

std::string WebSocketManager::encodeMsgPack(const ValueMap& message) {
    std::ostringstream out;
    if (!datum::msgpack::serialize(datum::ValueExtension::serializeMap(message), out)) return {};
    return std::move(out).str();
}

ValueMap WebSocketManager::decodeMsgPack(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    datum::variant decoded;
    // Half a reply must not be acted on: the half that is missing may hold its status.
    if (!datum::msgpack::deserialize(in, decoded)) return {};
    return std::move(datum::ValueExtension::deserialize(decoded).asValueMap());
}

void WebSocketManager::onOpen() {
    owner_.chunkReceived();
    owner_.webSocketOpened();
}

void WebSocketManager::onChunkReceived() {
    owner_.chunkReceived();
}

void WebSocketManager::onMessage(std::string_view bytes) {
    owner_.chunkReceived();
    // A frame that does not decode, or holds an empty map, still counts as a sign of life but goes
    // no further.
    if (const ValueMap message = decodeMsgPack(bytes); !message.empty()) owner_.webSocketMessage(message);
}

void WebSocketManager::onClose() {
    // Reset before the owner is told, here and in onError: if the owner starts a new socket from
    // within the call, a later reset would destroy that one.
    socket_.reset();
    owner_.webSocketClosed();
}

void WebSocketManager::onError(std::string_view reason) {
    logWarning("The connection to {} failed: {}", owner_.getConnectionURL(), reason);
    socket_.reset();
    owner_.webSocketError();
}
