/*
 * Answers the game's typed configuration getters from one map of texts. Each getter looks its key
 * up through `find`, and the numeric ones convert the text with `findNumber`. A mutex guards the
 * map, so that `set` can run while another thread reads.
 */
#include "host/java/classes/RemoteConfigController.h"

#include <charconv>

namespace host::java {
namespace {

const StandInClass::Registration<RemoteConfigController> registration;

}  // namespace

RemoteConfigController::RemoteConfigController(JavaSide& java)
    : StandInClass(java, "org/orvalo/tessarine/RemoteConfigController") {
    method("getString", [this](Text key) { return find(key); });
    method("getBool", [this](Text key) { return find(key) == "true"; });
    method("getInt", [this](Text key) { return static_cast<int>(findNumber(key)); });
    method("getFloat", [this](Text key) { return static_cast<float>(findNumber(key)); });
    method("getDouble", [this](Text key) { return findNumber(key); });
}

void RemoteConfigController::set(const std::string& key, std::string value) {
    const std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
}

std::string RemoteConfigController::find(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

double RemoteConfigController::findNumber(const std::string& key) const {
    const std::string text = find(key);
    // The 0 stays when the key is absent or its text does not begin with a number. "2.9abc" reads
    // as 2.9, which getInt cuts to 2.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace host::java
