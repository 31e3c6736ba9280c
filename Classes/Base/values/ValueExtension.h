#pragma once

#include "Base/values/Variant.h"
#include "engine/core/Value.h"

namespace datum {

/// Converts between the values that the game works with and the variants that go over the wire. Bytes and maps with
/// integer keys go out as null; integers come in as their low 32 bits, and binary data as a string.
struct ValueExtension {
    static variant serialize(const engine::Value& value);
    static variant serializeVector(const engine::ValueVector& values);
    static variant serializeMap(const engine::ValueMap& map);

    static engine::Value deserialize(const variant& value);
    static engine::ValueVector convertArray(const variant& array);
    static engine::ValueMap convertObject(const variant& object);
};

}  // namespace datum
