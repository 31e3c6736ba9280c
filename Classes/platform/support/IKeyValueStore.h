#pragma once

#include <string>

namespace corvane::support {

/// Where the support library keeps strings from one run to the next.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    /// Empty when nothing is stored under the key.
    virtual std::string getString(const std::string& key) const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
};

}  // namespace corvane::support
