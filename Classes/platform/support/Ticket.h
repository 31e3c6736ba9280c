#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corvane::support {

struct SupportConfig;
struct SupportContext;

struct TicketField {
    int64_t id = 0;
    std::string value;
};

/// What a new ticket is prefilled with.
struct TicketRequest {
    std::string subject;
    std::vector<std::string> tags;
    std::vector<TicketField> fields;
};

struct TicketBuildResult {
    TicketRequest request;
    /// Keys that had a value but no field id in the configuration, so that the value was not sent.
    std::vector<std::string> keysWithoutFieldId;
};

/// What the native support screen needs to start.
struct ProviderSession {
    std::string url;
    std::string appId;
    std::string clientId;
    std::string name;
    std::string email;
};

/// Replaces every "{platform}" by the platform's name, never inside a name it has put in.
std::string resolvePlatform(const std::string& text, const std::string& platformName);

/// The configured subject and tags, then the context's tags, each once; and a field for every key of the device map
/// and the context (the context winning) that has a field id and a value.
TicketBuildResult buildTicket(const SupportConfig& config, const std::string& platformName,
                              const std::map<std::string, std::string>& deviceInfo, const SupportContext& context);

/// Compact JSON, keys in the order of the structs.
std::string sessionToJson(const ProviderSession& session);
std::string ticketToJson(const TicketRequest& ticket);

}  // namespace corvane::support
