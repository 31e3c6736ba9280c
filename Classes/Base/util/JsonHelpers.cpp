/*
 * Turns JSON text into engine values and back. Reading goes through one strict parse into a
 * RapidJSON document; the public functions then check the kind of its root and copy it into values
 * by functions that call each other for nested maps and vectors. The depth limit is checked before
 * that recursion starts. Writing runs the other way: a shared helper owns the buffer, and one
 * function picks the JSON form by each value's type.
 */
#include "Base/util/JsonHelpers.h"

#include <algorithm>
#include <cmath>

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/writer.h>

#include "Base/util/EnginePaused.h"

using namespace engine;

namespace orvautils::json {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// Values are built, copied and destroyed by recursion, so what nests more deeply than this is refused.
constexpr int kMaxDepth = 256;

// Each container uses up one level, even an empty one: with one level, [1] passes and [[]] does
// not. The check is recursive itself, but stops where the levels run out.
bool nestsWithin(const rapidjson::Value& value, int levels) {
    if (!value.IsArray() && !value.IsObject()) return true;
    if (levels == 0) return false;

    const auto fits = [levels](const rapidjson::Value& child) { return nestsWithin(child, levels - 1); };
    if (value.IsArray()) return std::all_of(value.Begin(), value.End(), fits);
    return std::all_of(value.MemberBegin(), value.MemberEnd(), [&](const auto& member) { return fits(member.value); });
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Strict: the text must be well-formed UTF-8 too.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

/// Skips a byte-order mark, and only a whole one. The parser ends its input at a NUL, so a text that holds one is
/// refused, or "{}\0garbage" would pass.
bool parse(std::string_view text, rapidjson::Document& document) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.empty() || text.find('\0') != text.npos) return false;
    // The stream takes a length, as a string view need not end in a NUL.
    rapidjson::MemoryStream stream(text.data(), text.size());
    // Anything but white space after the root counts as a parse error too. The depth is looked at
    // only once the parse has succeeded.
    return !document.ParseStream<kParseFlags>(stream).HasParseError() && nestsWithin(document, kMaxDepth);
}

// The second check catches a pause that began while the text was being parsed. Turning the values
// out afterwards is no longer interrupted.
bool parseUnlessPaused(std::string_view text, bool stopWhenPaused, rapidjson::Document& document) {
    const auto stopped = [&] { return stopWhenPaused && isEnginePaused(); };
    return !stopped() && parse(text, document) && !stopped();
}

// Declared ahead because maps and vectors read their entries with it, and it reads them in turn.
Value readToValue(const rapidjson::Value& value);

std::string readToString(const rapidjson::Value& text) {
    return {text.GetString(), text.GetStringLength()};
}

ValueMap readToValueMap(const rapidjson::Value& object) {
    ValueMap map;
    // Written maps list their keys in order, so each key is tried at the end first; of two alike, the first counts.
    for (const auto& member : object.GetObject()) {
        map.try_emplace(map.end(), readToString(member.name), readToValue(member.value));
    }
    return map;
}

ValueVector readToValueVector(const rapidjson::Value& array) {
    ValueVector values;
    values.reserve(array.Size());
    for (const rapidjson::Value& element : array.GetArray()) values.push_back(readToValue(element));
    return values;
}

// The int test has to come before the general number test, which ints pass as well. So 5 is read
// as an int, while 5.0 and 3000000000 become doubles. Null is what remains at the end and gives a
// default Value.
Value readToValue(const rapidjson::Value& value) {
    if (value.IsObject()) return readToValueMap(value);
    if (value.IsArray()) return readToValueVector(value);
    if (value.IsString()) return readToString(value);
    if (value.IsInt()) return value.GetInt();
    if (value.IsNumber()) return value.GetDouble();
    if (value.IsBool()) return value.GetBool();
    return {};
}

void writeFromValue(const Value& value, Writer& writer);

/// Takes either kind of map.
template <class Map>
void writeFromValueMap(const Map& map, Writer& writer) {
    writer.StartObject();
    for (const auto& [key, value] : map) {
        // JSON keys must be strings, so an int key is turned into text first. The writer sets
        // colons and commas by counting, which is why key and value must be written strictly in
        // turn.
        writeFromValue(Value(key).asString(), writer);
        writeFromValue(value, writer);
    }
    writer.EndObject();
}

void writeFromValueVector(const ValueVector& values, Writer& writer) {
    writer.StartArray();
    for (const Value& value : values) writeFromValue(value, writer);
    writer.EndArray();
}

void writeFromValue(const Value& value, Writer& writer) {
    switch (value.getType()) {
        case Value::Type::None: writer.Null(); break;
        case Value::Type::Byte:
        case Value::Type::Integer: writer.Int(value.asInt()); break;
        case Value::Type::Unsigned: writer.Uint(value.asUnsignedInt()); break;
        case Value::Type::Float:
        case Value::Type::Double:
            // JSON has no NaN or infinity. The writer would refuse such a number and leave its key
            // or comma with nothing after it, so null is written instead.
            std::isfinite(value.asDouble()) ? writer.Double(value.asDouble()) : writer.Null();
            break;
        case Value::Type::Boolean: writer.Bool(value.asBool()); break;
        case Value::Type::String:
            writer.String(value.asStringReference().data(), value.asStringReference().size());
            break;
        case Value::Type::Vector: writeFromValueVector(value.asValueVector(), writer); break;
        case Value::Type::Map: writeFromValueMap(value.asValueMap(), writer); break;
        case Value::Type::IntKeyMap: writeFromValueMap(value.asIntKeyMap(), writer); break;
    }
}

// The root's type follows from the arguments, which lets maps and vectors share the buffer
// handling. The text is copied out before the buffer goes.
template <class Root>
std::string print(const Root& root, void (*write)(const Root&, Writer&)) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(root, writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

// An empty object gives an empty map, which callers can tell from a failure.
std::optional<ValueMap> toValueMap(std::string_view text, bool stopWhenPaused) {
    rapidjson::Document document;
    if (!parseUnlessPaused(text, stopWhenPaused, document) || !document.IsObject()) return std::nullopt;
    return readToValueMap(document);
}

std::optional<ValueVector> toValueVector(std::string_view text, bool stopWhenPaused) {
    rapidjson::Document document;
    if (!parseUnlessPaused(text, stopWhenPaused, document) || !document.IsArray()) return std::nullopt;
    return readToValueVector(document);
}

bool forEachElement(std::string_view text, const std::function<bool(Value& element)>& use, bool stopWhenPaused) {
    rapidjson::Document document;
    if (!parseUnlessPaused(text, stopWhenPaused, document) || !document.IsArray()) return false;
    for (const rapidjson::Value& element : document.GetArray()) {
        Value value = readToValue(element);
        // Elements handed over before this point stay used. An empty array never gets here and
        // counts as success.
        if (!use(value)) return false;
    }
    return true;
}

// Accepts a root of any kind, so a bare 5 is valid here although neither reader above would take
// it.
bool isValid(std::string_view text) {
    rapidjson::Document document;
    return parse(text, document);
}

std::string fromValueMap(const ValueMap& map) {
    return print(map, writeFromValueMap<ValueMap>);
}

std::string fromValueVector(const ValueVector& values) {
    return print(values, writeFromValueVector);
}

std::string fromStringVector(const std::vector<std::string>& texts) {
    // The namespace must be spelled out, since the function of the same name here, which parses
    // text, would hide the engine's.
    return fromValueVector(engine::toValueVector(texts));
}

std::string fromStringSet(const std::set<std::string>& texts) {
    return fromValueVector(engine::toValueVector(texts));
}

}  // namespace orvautils::json
