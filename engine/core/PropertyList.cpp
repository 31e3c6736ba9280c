/*
 * Turns XML property lists into values and back, by way of pugixml. Reading goes down the tree by
 * recursion: the array and dictionary readers call `read` for each child, and one bad element
 * fails the whole list. Writing goes down the value in the same manner and appends elements under
 * a parent. A few kinds come back changed, because the format has fewer kinds than Value has.
 */
#include "engine/core/PropertyList.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Bounds the recursion, so that a deeply nested text is refused before it can exhaust the stack.
constexpr int kMaxDepth = 128;

std::optional<Value> read(pugi::xml_node element, int depth);

// Steps over siblings that are not elements, such as stray text. A null node stays null, which
// ends the callers' loops.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    return elementFrom(parent.first_child());
}

pugi::xml_node nextElement(pugi::xml_node element) {
    return elementFrom(element.next_sibling());
}

std::optional<Value> readArray(pugi::xml_node array, int depth) {
    ValueVector values;
    for (pugi::xml_node child = firstElement(array); child; child = nextElement(child)) {
        std::optional<Value> value = read(child, depth + 1);
        if (!value) return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

std::optional<Value> readDictionary(pugi::xml_node dictionary, int depth) {
    ValueMap values;
    // Keys and values alternate as siblings, so each turn moves on by two elements. Stepping on
    // from a null node gives null again, so no check is needed in between.
    for (pugi::xml_node key = firstElement(dictionary); key; key = nextElement(nextElement(key))) {
        // After a last key without a value this reads a null node. Its name is empty and matches
        // no kind, so the dictionary fails.
        std::optional<Value> value = read(nextElement(key), depth + 1);
        if (std::string_view(key.name()) != "key" || !value) return std::nullopt;
        // When a key occurs twice, the later value wins.
        values[key.text().get()] = std::move(*value);
    }
    return values;
}

std::optional<Value> read(pugi::xml_node element, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    const std::string_view kind = element.name();
    if (kind == "dict") return readDictionary(element, depth);
    if (kind == "array") return readArray(element, depth);
    if (kind == "true" || kind == "false") return kind == "true";

    Value text = element.text().get();
    // Takes the number that the text begins with, and 0 when there is none. Numbers out of range
    // are clamped: 3000000000 gives 2147483647.
    if (kind == "integer") return text.asInt();
    if (kind == "real") return text.asDouble();
    // Dates and data keep their text undecoded, and are written back as plain strings.
    if (kind == "string" || kind == "date" || kind == "data") return text;
    return std::nullopt;
}

void write(pugi::xml_node parent, const Value& value) {
    const auto appendText = [](pugi::xml_node to, const char* kind, const Value& text) {
        to.append_child(kind).text().set(text.asString().c_str());
    };
    // Serves both kinds of map. An integer key such as 7 is written as the text "7", so the map
    // comes back keyed by strings.
    const auto appendDictionary = [&](const auto& map) {
        pugi::xml_node dictionary = parent.append_child("dict");
        for (const auto& [key, entry] : map) {
            appendText(dictionary, "key", key);
            write(dictionary, entry);
        }
    };
    switch (value.getType()) {
        case Value::Type::Byte:
        case Value::Type::Integer:
        case Value::Type::Unsigned: return appendText(parent, "integer", value);
        case Value::Type::Float:
        case Value::Type::Double: return appendText(parent, "real", value);
        // The format has no element for none. It is written as an empty string and comes back as
        // one.
        case Value::Type::None:
        case Value::Type::String: return appendText(parent, "string", value);
        case Value::Type::Boolean: parent.append_child(value.asBool() ? "true" : "false"); return;
        case Value::Type::Map: return appendDictionary(value.asValueMap());
        case Value::Type::IntKeyMap: return appendDictionary(value.asIntKeyMap());
        case Value::Type::Vector:
            pugi::xml_node array = parent.append_child("array");
            for (const Value& element : value.asValueVector()) write(array, element);
    }
}

}  // namespace

std::optional<Value> parsePropertyList(std::string_view text) {
    pugi::xml_document document;
    // The extra flag keeps white space that is the whole content of an element; without it, a
    // string of one space would come back empty.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    // Without a `plist` root or an element inside it, this passes on a null node, which `read`
    // refuses.
    return read(firstElement(document.child("plist")), 0);
}

std::string printPropertyList(const Value& root) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    write(list, root);

    std::ostringstream text;
    document.save(text);
    return std::move(text).str();
}

Value loadPropertyList(std::string_view fileName) {
    const std::optional<std::string> text = FileUtils::get().getContents(fileName);
    std::optional<Value> root = text ? parsePropertyList(*text) : std::nullopt;
    if (root) return std::move(*root);
    // Text that was found but gave no value is corrupt; no text at all means that the file is
    // missing.
    logError("The property list {} is {}", fileName, text ? "corrupt" : "missing");
    return {};
}

}  // namespace engine
