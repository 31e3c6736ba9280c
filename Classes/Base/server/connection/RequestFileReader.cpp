#include "Base/server/connection/RequestFileReader.h"

#include <optional>
#include <string>

#include "Base/util/JsonHelpers.h"

using namespace engine;

namespace {

constexpr std::size_t kCut = std::string_view::npos;

std::size_t skipSpace(std::string_view text, std::size_t at) {
    const std::size_t next = text.find_first_not_of(" \t\r\n", at);
    return next == kCut ? text.size() : next;
}

bool isAt(std::string_view text, std::size_t at, char c) {
    return at < text.size() && text[at] == c;
}

/// Where the value that begins at `at` ends, or `kCut` when the text ends before it does. This only finds its extent;
/// whether it is JSON is for the parser to say.
std::size_t endOfValue(std::string_view text, std::size_t at) {
    if (at >= text.size()) return kCut;
    const char first = text[at];
    if (first != '{' && first != '[' && first != '"') return text.find_first_of(",]} \t\r\n", at);

    int depth = 0;
    bool inString = false;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
        if (!inString && depth == 0) return i + 1;
    }
    return kCut;
}

/// The value that begins at `at`, when it is whole; `at` then points past it.
std::optional<Value> readValue(std::string_view text, std::size_t& at) {
    const std::size_t end = endOfValue(text, at);
    if (end == kCut) return std::nullopt;
    std::optional<ValueVector> parsed =
        orvautils::json::toValueVector("[" + std::string(text.substr(at, end - at)) + "]");
    if (!parsed || parsed->size() != 1) return std::nullopt;
    at = end;
    return std::move(parsed->front());
}

/// Walks the elements of an array or the members of an object that begins at `at`, up to the first that does not read.
/// `read` reads one and says whether it was whole. True when the closing bracket was reached.
template <class ReadOne>
bool readEach(std::string_view text, std::size_t& at, char close, ReadOne read) {
    at = skipSpace(text, at + 1);
    for (bool first = true;; first = false) {
        if (isAt(text, at, close)) {
            ++at;
            return true;
        }
        if (!first) {
            if (!isAt(text, at, ',')) return false;
            at = skipSpace(text, at + 1);
        }
        if (!read(at)) return false;
        at = skipSpace(text, at);
    }
}

}  // namespace

std::size_t RequestFileContents::recordCount() const {
    std::size_t count = 0;
    for (const auto& [key, value] : members) {
        if (value.isVector()) count += value.asValueVector().size();
    }
    return count;
}

RequestFileContents readRequestFile(std::string_view text) {
    if (std::optional<ValueMap> whole = orvautils::json::toValueMap(text)) return {.members = std::move(*whole)};

    RequestFileContents read{.whole = false};
    std::size_t at = skipSpace(text, 0);
    if (!isAt(text, at, '{')) return read;
    readEach(text, at, '}', [&](std::size_t& member) {
        const std::optional<Value> key = readValue(text, member);
        if (!key || !key->isString()) return false;
        member = skipSpace(text, member);
        if (!isAt(text, member, ':')) return false;
        member = skipSpace(text, member + 1);

        if (!isAt(text, member, '[')) {
            std::optional<Value> value = readValue(text, member);
            if (value) read.members[key->asString()] = std::move(*value);
            return value.has_value();
        }
        ValueVector elements;
        const bool closed = readEach(text, member, ']', [&](std::size_t& element) {
            std::optional<Value> value = readValue(text, element);
            if (value) elements.push_back(std::move(*value));
            return value.has_value();
        });
        read.members[key->asString()] = std::move(elements);
        return closed;
    });
    return read;
}
