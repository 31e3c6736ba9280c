#pragma once

#include "Base/server/RequestType.h"
#include "Base/server/ResponseType.h"

/// How the client treats each type of request and reply.
class QRSTypesHelper {
public:
    /// An event tells of something that the player did. It is queued, sent in a batch and repeated until the server
    /// has it. Any other request is sent at once, or not at all.
    static bool isEvent(RequestType type);
    /// True for the requests that survive a restart.
    static bool shouldPersistMessageInCache(RequestType type);
    /// True for the replies that are delivered even when this client did not ask for them.
    static bool isServerMessage(ResponseType type);
};
