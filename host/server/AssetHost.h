#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The files that the game downloads. Each is named by its hash and extension, and the folders before that name in a
/// URL are ignored. Any thread may use it.
class AssetHost {
public:
    explicit AssetHost(std::string folder) : folder_(std::move(folder)) {}

    /// Serves these bytes under the name, whatever the folder holds; nothing makes the name unknown.
    void put(std::string name, std::optional<std::string> bytes);
    std::optional<std::string> fetch(std::string_view urlPath);
    /// How often the name was asked for, found or not.
    int fetchCount(std::string_view name) const;

private:
    const std::string folder_;
    mutable std::mutex mutex_;
    std::map<std::string, std::optional<std::string>> overrides_;
    std::map<std::string, int, std::less<>> fetchCounts_;
};

}  // namespace host
