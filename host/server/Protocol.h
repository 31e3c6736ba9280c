#pragma once

#include <string>
#include <vector>

#include "Base/server/MessageType.h"
#include "Base/server/RequestType.h"
#include "Base/server/ResponseType.h"
#include "engine/core/Value.h"

namespace host {

/// A request as the server received it.
struct Request {
    RequestType type;
    /// Empty in a control message.
    std::string id;
    engine::ValueMap data;
    /// Of the frame that carried it.
    engine::ValueMap header;
    /// Requests that came together have the same number.
    int frame = 0;
    /// By the server's clock.
    double receivedAt = 0;
    /// When the client made it, by its reckoning of the server's clock. None in a control message.
    double timestamp = 0;
    /// The server had this id before.
    bool isRepeat = false;
};

/// One frame for the client.
struct Response {
    ResponseType type = ResponseType::None;
    engine::ValueMap data;
    /// The request that it answers, if any.
    std::string requestId;
    MessageType kind = MessageType::Reply;
};

/// All that a request is answered with, in order. The last is the reply proper, under the request's id.
using Answer = std::vector<Response>;

}  // namespace host
