/*
 * Fills a request's fields and tags; the setters share one map, so a repeated key keeps its last
 * value.
 */
#include "platform/support/SupportContext.h"

#include "platform/support/DeviceInfo.h"

namespace corvane::support {

SupportContext& SupportContext::set(const std::string& key, std::string value) {
    fields[key] = std::move(value);
    return *this;
}

SupportContext& SupportContext::set(const std::string& key, const char* value) {
    // The explicit `std::string` selects the string overload; a bare `const char*` would call this
    // function again without end.
    return set(key, std::string(value ? value : ""));
}

SupportContext& SupportContext::set(const std::string& key, double value) {
    return set(key, formatNumber(value));
}

SupportContext& SupportContext::addTag(const std::string& tag) {
    if (!tag.empty()) tags.push_back(tag);
    return *this;
}

}  // namespace corvane::support
