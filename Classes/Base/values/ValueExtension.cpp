#include "Base/values/ValueExtension.h"

using namespace engine;

namespace datum {

variant ValueExtension::serialize(const Value& value) {
    switch (value.getType()) {
        case Value::Type::Integer: return value.asInt();
        case Value::Type::Unsigned: return value.asUnsignedInt();
        case Value::Type::Float:
        case Value::Type::Double: return value.asDouble();
        case Value::Type::Boolean: return value.asBool();
        case Value::Type::String: return value.asString();
        case Value::Type::Vector: return serializeVector(value.asValueVector());
        case Value::Type::Map: return serializeMap(value.asValueMap());
        default: return nullptr;
    }
}

variant ValueExtension::serializeVector(const ValueVector& values) {
    variant array(kind_array);
    for (const Value& value : values) array.push(serialize(value));
    return array;
}

variant ValueExtension::serializeMap(const ValueMap& map) {
    variant object(kind_object);
    for (const auto& [key, value] : map) object[key] = serialize(value);
    return object;
}

Value ValueExtension::deserialize(const variant& value) {
    switch (value.type()) {
        case kind_boolean: return value.get<bool>();
        case kind_signed: return static_cast<int>(value.get<std::int64_t>());
        case kind_unsigned: return static_cast<unsigned>(value.get<std::uint64_t>());
        case kind_double: return value.get<double>();
        case kind_string: return value.get<std::string>();
        case kind_binary: return std::string(value.get<variant::binary>().begin(), value.get<variant::binary>().end());
        case kind_array: return convertArray(value);
        case kind_object: return convertObject(value);
        default: return {};
    }
}

ValueVector ValueExtension::convertArray(const variant& array) {
    ValueVector values;
    for (const variant& element : array.get<variant::array>()) values.push_back(deserialize(element));
    return values;
}

ValueMap ValueExtension::convertObject(const variant& object) {
    ValueMap map;
    for (const auto& [key, value] : object.get<variant::object>()) map.emplace(key, deserialize(value));
    return map;
}

}  // namespace datum
