#include "Base/server/ServerSettings.h"

#include "Base/server/QRSDataManager.h"

namespace {

constexpr bool kDevelopment = QRSDataManager::debugLevel == QRSDataManager::kDevelopmentLevel;
// Whoever starts the app names its servers. The built-in ones lie under a name that can never resolve, so that an app
// that was not told where to go reaches no one's host rather than whoever holds the name.
constexpr const char* kServerUrl = kDevelopment ? "wss://play.dev.lumiq.invalid/v4" : "wss://play.lumiq.invalid:443/v4";
constexpr const char* kAssetUrl = kDevelopment ? "https://assets.dev.lumiq.invalid/" : "https://assets.lumiq.invalid/";

std::string asFolder(std::string url) {
    if (!url.empty() && !url.ends_with('/')) url += '/';
    return url;
}

}  // namespace

ServerSettings::ServerSettings(std::string serverUrl, std::string assetUrl, std::string caFile)
    : serverUrl_(std::move(serverUrl)), assetUrl_(asFolder(std::move(assetUrl))), caFile_(std::move(caFile)) {}

std::string ServerSettings::getServerUrl() {
    return exists() && !get().serverUrl_.empty() ? get().serverUrl_ : kServerUrl;
}

std::string ServerSettings::getRelayUrl() {
    const std::string url = getServerUrl();
    const std::size_t hostStart = url.find("//") + 2;
    return url.substr(0, url.find('/', hostStart)) + "/session";
}

std::string ServerSettings::getAssetUrl() {
    return exists() && !get().assetUrl_.empty() ? get().assetUrl_ : kAssetUrl;
}

std::string ServerSettings::getCaFile() {
    return exists() ? get().caFile_ : std::string();
}
