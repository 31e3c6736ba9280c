#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corvane::support {

/// The support account and the ticket template, from the configuration file "support_config.jsonc".
struct SupportConfig {
    std::string provider;
    std::string url;
    std::string appId;
    std::string clientId;
    /// May hold "{platform}", as each tag may.
    std::string subject;
    std::vector<std::string> tags;
    /// Which context and device keys become ticket fields, and under which field id.
    std::map<std::string, int64_t> fieldIds;
};

struct ConfigParseResult {
    bool ok = false;
    /// Why the text was rejected; empty when it was accepted.
    std::string error;
    SupportConfig config;
};

/// Reads and checks the configuration file's text: JSON with comments, whose root names the provider, the account
/// ("url", "app_id", "client_id"), the ticket ("subject", optional "tags") and optional "fields". Logs nothing.
ConfigParseResult parseSupportConfig(const std::string& text);

}  // namespace corvane::support
