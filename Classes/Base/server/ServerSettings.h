#pragma once

#include <string>

#include "engine/core/Service.h"

/// Where the game's servers are. The built-in addresses hold unless whoever starts the app keeps an instance alive that
/// names others; an empty text keeps the built-in one. Any thread may ask.
class ServerSettings : public engine::Service<ServerSettings> {
public:
    ServerSettings(std::string serverUrl, std::string assetUrl, std::string caFile = {});

    static std::string getServerUrl();
    /// The relay for AI characters, on the game server's host.
    static std::string getRelayUrl();
    /// Ends in a slash.
    static std::string getAssetUrl();
    /// The certificates that a secure server is checked against. Empty for the system's store.
    static std::string getCaFile();

private:
    const std::string serverUrl_;
    const std::string assetUrl_;
    const std::string caFile_;
};
