/*
 * Answers a request by the last part of its path, from the bytes put in memory or else from the
 * folder, and counts it under the mutex that guards both maps.
 */
#include "host/server/AssetHost.h"

#include "engine/core/Files.h"

namespace host {

void AssetHost::put(std::string name, std::optional<std::string> bytes) {
    const std::scoped_lock lock(mutex_);
    overrides_[std::move(name)] = std::move(bytes);
}

std::optional<std::string> AssetHost::fetch(std::string_view urlPath) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const std::string name(urlPath.substr(urlPath.rfind('/') + 1));
    const std::scoped_lock lock(mutex_);
    ++fetchCounts_[name];
    if (const auto found = overrides_.find(name); found != overrides_.end()) return found->second;

    const std::string path = folder_ + '/' + name;
    return engine::isFile(path) ? engine::readFile(path) : std::nullopt;
}

int AssetHost::fetchCount(std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    const auto found = fetchCounts_.find(name);
    return found != fetchCounts_.end() ? found->second : 0;
}

}  // namespace host
