#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/net/WebSocket.h"

class WebSocketConnectionManager;

/// One socket that speaks in value maps, each a binary frame of MessagePack. It knows nothing of requests, states or
/// timers: those are its owner's.
class WebSocketManager : private engine::WebSocket::Delegate {
public:
    explicit WebSocketManager(WebSocketConnectionManager& owner) : owner_(owner) {}

    /// Replaces the socket, and nothing more is heard of the old one. False when the new one cannot even be tried.
    bool startWebSocket();
    void closeWebSocket();
    /// False unless the socket is open; nothing is kept for later.
    bool sendMessage(const engine::ValueMap& message);
    engine::WebSocket::State getSocketState() const;

    static std::string encodeMsgPack(const engine::ValueMap& message);
    /// Empty unless the bytes are one whole map.
    static engine::ValueMap decodeMsgPack(std::string_view bytes);

private:
    void onOpen() override;
    void onChunkReceived() override;
    void onMessage(std::string_view bytes) override;
    void onClose() override;
    void onError(std::string_view reason) override;

    WebSocketConnectionManager& owner_;
    std::unique_ptr<engine::WebSocket> socket_;
};
