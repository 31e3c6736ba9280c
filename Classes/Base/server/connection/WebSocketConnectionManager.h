#pragma once

#include <string>

#include "engine/core/Value.h"

/// The owner of a WebSocketManager: it names the address and hears what happens, always on the main thread.
class WebSocketConnectionManager {
public:
    virtual ~WebSocketConnectionManager() = default;

    virtual std::string getConnectionURL() = 0;
    virtual void webSocketOpened() = 0;
    /// The message is never empty.
    virtual void webSocketMessage(const engine::ValueMap& message) = 0;
    virtual void webSocketClosed() = 0;
    virtual void webSocketError() = 0;
    /// Any sign of life: the opening, a fragment or a whole frame. It comes before the call that tells which.
    virtual void chunkReceived() = 0;
};
