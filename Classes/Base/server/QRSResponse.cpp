/*
 * Splits a received message into header and data once, and converts the numbers in them each time
 * they are asked for.
 */
#include "Base/server/QRSResponse.h"

#include "Base/values/ValueAccessors.h"

using namespace engine;

QRSResponse* QRSResponse::create(const ValueMap& message) {
    return createObjectFunction<QRSResponse>(message);
}

bool QRSResponse::init(const ValueMap& message) {
    header = valueMapForKey(message, "header");
    data = valueMapForKey(message, "data");
    return !message.empty();
}

std::string QRSResponse::getRequestId() const {
    return stringForKey(header, "requestId");
}

MessageType QRSResponse::getMessageType() const {
    return MessageType{intForKey(header, "messageType")};
}

ResponseType QRSResponse::getResponseType() const {
    return ResponseType{intForKey(header, "responseType")};
}

ResponseStatus QRSResponse::getStatus() const {
    // The status lies in the data, not in the header. A list or map has no number to convert; any
    // number is kept, even one the enum does not name.
    const Value& status = valueForKey(data, "status");
    return status.isContainer() ? ResponseStatus::Unreadable : ResponseStatus{status.asInt()};
}
