/*
 * Builds a cJSON tree from the inside out on a stack: each push leaves a new root on top, and
 * adding moves the top root under the one below it. A container must therefore be begun before its
 * entries are pushed. The stack owns its roots, while an added node belongs to its parent.
 * Printing reads the top root and leaves it in place.
 */
#include "Base/saving/Encoder.h"

#include <memory>
#include <string>

#include <cjson/cJSON.h>

#include "engine/core/Color.h"
#include "engine/core/Files.h"
#include "engine/core/Geometry.h"

using namespace engine;

namespace {

// Components are widened to double and stored without names, so the order of the arguments is part
// of the format.
template <class... Number>
cJSON* arrayOf(Number... numbers) {
    const double elements[] = {static_cast<double>(numbers)...};
    return cJSON_CreateDoubleArray(elements, sizeof...(numbers));
}

}  // namespace

// Added nodes have left the stack, so deleting the roots that remain frees each tree once.
Encoder::~Encoder() {
    for (cJSON* node : stack_) cJSON_Delete(node);
}

void Encoder::beginMap() {
    stack_.push_back(cJSON_CreateObject());
}

void Encoder::beginArray() {
    stack_.push_back(cJSON_CreateArray());
}

// The node is taken off before the one below is looked at: as two arguments of one call, the compiler could read
// them in either order.
void Encoder::addEncoded() {
    cJSON* node = pop();
    cJSON_AddItemToArray(stack_.back(), node);
}

// The view need not end in a null character, which cJSON relies on, hence the temporary string;
// cJSON keeps its own copy of the key.
void Encoder::addEncoded(std::string_view key) {
    cJSON* node = pop();
    cJSON_AddItemToObject(stack_.back(), std::string(key).c_str(), node);
}

// cJSON allocates the printed text, so the pointer hands it back through `cJSON_free` once it is
// copied into the result.
std::optional<std::string> Encoder::createString(bool formatted) const {
    if (stack_.empty()) return std::nullopt;
    const auto print = formatted ? cJSON_Print : cJSON_PrintUnformatted;
    const std::unique_ptr<char, decltype(&cJSON_free)> text(print(stack_.back()), cJSON_free);
    if (!text) return std::nullopt;
    return text.get();
}

bool Encoder::saveToFile(const std::string& path, bool formatted) const {
    const std::optional<std::string> text = createString(formatted);
    return text && replaceFile(path, *text);
}

void Encoder::push(double number) {
    stack_.push_back(cJSON_CreateNumber(number));
}

void Encoder::push(bool flag) {
    stack_.push_back(cJSON_CreateBool(flag));
}

void Encoder::push(std::string_view text) {
    stack_.push_back(cJSON_CreateString(std::string(text).c_str()));
}

void Encoder::push(const Vec2& vector) {
    stack_.push_back(arrayOf(vector.x, vector.y));
}

void Encoder::push(const Size& size) {
    stack_.push_back(arrayOf(size.width, size.height));
}

void Encoder::push(const Color3B& color) {
    stack_.push_back(arrayOf(color.r, color.g, color.b));
}

void Encoder::push(const Color4B& color) {
    stack_.push_back(arrayOf(color.r, color.g, color.b, color.a));
}

void Encoder::push(const Color4F& color) {
    stack_.push_back(arrayOf(color.r, color.g, color.b, color.a));
}

// The type name and the object's own fields share one map, so `encode` must leave that map on top
// of the stack.
void Encoder::pushObject(const Serializable& object) {
    beginMap();
    add(object.encodeType(), saved::kTypeKey);
    object.encode(*this);
}

void Encoder::pushNull() {
    stack_.push_back(cJSON_CreateNull());
}

// Hands the node over to the caller, who must attach or delete it. The stack must not be empty.
cJSON* Encoder::pop() {
    cJSON* node = stack_.back();
    stack_.pop_back();
    return node;
}
