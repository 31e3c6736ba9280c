#pragma once

#include <map>
#include <string>
#include <vector>

namespace corvane::support {

/// What the caller knows about one support request: fields that may become ticket fields, and tags of its own.
struct SupportContext {
    SupportContext& set(const std::string& key, std::string value);
    /// A null text sets the empty string.
    SupportContext& set(const std::string& key, const char* value);
    /// Written as `formatNumber` writes it.
    SupportContext& set(const std::string& key, double value);
    /// Empty tags are dropped; repeats are removed when the ticket is built.
    SupportContext& addTag(const std::string& tag);

    std::map<std::string, std::string> fields;
    std::vector<std::string> tags;
};

}  // namespace corvane::support
