/*
 * Parses JSON with cJSON and reads values from the resulting tree, which the decoder owns. A stack
 * of nodes marks the place in the tree: loading enters the root, a getEncoded that returns true
 * enters a child, and popData leaves it again. Reading applies to the node on top. A getEncoded
 * that fails enters nothing and so must not be matched by a popData. Absent values read as zero or
 * empty text.
 */
#include "Base/saving/Decoder.h"

#include <algorithm>
#include <cstdlib>

#include <cjson/cJSON.h>

#include "engine/core/Color.h"
#include "engine/core/Files.h"
#include "engine/core/Geometry.h"

using namespace engine;

namespace {

/// The largest double that an int64_t holds.
constexpr double kLargestInteger = 0x1.fffffffffffffp62;

// Accepts null, so lookups can be chained without checks. The match is exact, and the first of
// several equal keys wins.
const cJSON* memberOf(const cJSON* node, std::string_view key) {
    for (const cJSON* child = node ? node->child : nullptr; child; child = child->next) {
        if (child->string && key == child->string) return child;
    }
    return nullptr;
}

// True counts as 1; false, null, texts and an absent node count as 0.
double numberOf(const cJSON* node) {
    return cJSON_IsNumber(node) ? node->valuedouble : cJSON_IsTrue(node);
}

// The view points into the document, so it holds until the next load or the decoder's end.
std::string_view textOf(const cJSON* node) {
    return cJSON_IsString(node) ? node->valuestring : "";
}

/// Absent, null, or an empty object or list.
bool isNothing(const cJSON* node) {
    return !node || cJSON_IsNull(node) || ((cJSON_IsObject(node) || cJSON_IsArray(node)) && !node->child);
}

}  // namespace

Decoder::~Decoder() {
    cJSON_Delete(document_);
}

// The result tells whether the file was read, not whether its text was valid JSON. If it was not
// read, the earlier document and place remain.
bool Decoder::loadFromFile(const std::string& path) {
    const std::optional<std::string> text = readFile(path);
    if (text) loadFromString(*text);
    return text.has_value();
}

void Decoder::loadFromString(std::string_view text) {
    // The entries point into the old document, so they go before it is deleted.
    stack_.clear();
    misshapen_ = false;
    cJSON_Delete(document_);
    document_ = cJSON_Parse(std::string(text).c_str());
    // Text that does not parse gives null, which enters nothing and leaves the decoder empty.
    enter(document_);
}

bool Decoder::getEncoded() {
    const cJSON* child = isEmpty() ? nullptr : stack_.back().nextChild;
    // Advances before entering, because enter puts a new entry on top. In [5, 7] the first call
    // enters 5 and, after popData, the next one enters 7; a third returns false.
    if (child) stack_.back().nextChild = child->next;
    return enter(child);
}

bool Decoder::getEncoded(std::string_view key) {
    return enter(memberOf(current(), key));
}

bool Decoder::getEncoded(std::initializer_list<std::string_view> path) {
    const cJSON* node = current();
    // Steps through without entering, so one popData leaves the whole path. A missing key makes
    // the node null, and the rest of the path keeps it so.
    for (std::string_view key : path) node = memberOf(node, key);
    return path.size() > 0 && enter(node);
}

bool Decoder::getKey(std::string& key) const {
    // List elements and the root have no key and give an empty one.
    key = current() && current()->string ? current()->string : "";
    return true;
}

bool Decoder::isTopDataNull() const {
    return cJSON_IsNull(current());
}

void Decoder::popData() {
    if (!isEmpty()) stack_.pop_back();
}

void Decoder::read(bool& flag) {
    // Fractions are cut off first, so 0.5 reads as false.
    flag = readInteger() != 0;
}

void Decoder::read(float& number) {
    number = static_cast<float>(numberOf(current()));
}

void Decoder::read(double& number) {
    number = numberOf(current());
}

void Decoder::read(std::string& text) {
    text = textOf(current());
}

void Decoder::read(Vec2& vector) {
    readElements(vector.x, vector.y);
}

void Decoder::read(Size& size) {
    readElements(size.width, size.height);
}

void Decoder::read(Color3B& color) {
    readElements(color.r, color.g, color.b);
}

void Decoder::read(Color4B& color) {
    readElements(color.r, color.g, color.b, color.a);
}

void Decoder::read(Color4F& color) {
    readElements(color.r, color.g, color.b, color.a);
}

int Decoder::readInt() const {
    // cJSON keeps this value within the range of int, so larger numbers stop at its limits.
    return current() ? current()->valueint : 0;
}

std::int64_t Decoder::readInteger() const {
    // Clamped before the cast, as converting a double outside the range of the integer is
    // undefined.
    return static_cast<std::int64_t>(std::clamp(numberOf(current()), -kLargestInteger, kLargestInteger));
}

std::int64_t Decoder::integerKey() const {
    std::string key;
    getKey(key);
    // For maps with numbers as keys: "42" gives 42, and a key that does not start with a number
    // gives 0.
    return std::strtoll(key.c_str(), nullptr, 10);
}

std::string_view Decoder::typeName() const {
    return textOf(memberOf(current(), saved::kTypeKey));
}

// An empty bracket of either kind holds nothing, and older writers put an empty map as "[]".
void Decoder::expectObject() {
    if (cJSON_IsObject(current()) || isNothing(current())) return;
    misshapen_ = true;
}

void Decoder::expectArray() {
    if (cJSON_IsArray(current()) || isNothing(current())) return;
    misshapen_ = true;
}

const cJSON* Decoder::current() const {
    return isEmpty() ? nullptr : stack_.back().node;
}

bool Decoder::enter(const cJSON* node) {
    // Starts at the first child, so entering a node again goes through its children from the
    // beginning.
    if (node) stack_.push_back({node, node->child});
    return node != nullptr;
}
