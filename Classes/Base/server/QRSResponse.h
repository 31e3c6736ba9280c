#pragma once

#include <string>

#include "Base/server/MessageType.h"
#include "Base/server/ResponseType.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

/// One reply or push from the game server. Whatever the message lacks reads as 0 or empty, so a reply without a status
/// is a success.
class QRSResponse : public engine::Ref {
public:
    /// Null for an empty message.
    static QRSResponse* create(const engine::ValueMap& message);
    bool init(const engine::ValueMap& message);

    std::string getRequestId() const;
    MessageType getMessageType() const;
    ResponseType getResponseType() const;
    ResponseStatus getStatus() const;
    bool succeeded() const { return getStatus() == ResponseStatus::Success; }

    engine::ValueMap header;
    engine::ValueMap data;
};
