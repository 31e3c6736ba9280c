/*
 * Merges the configuration, the device values and the caller's context into a ticket, and writes
 * ticket and session as JSON. Placeholders are resolved in the configured subject and tags only;
 * the context's tags go in unchanged. Nothing is logged here: keys without a field id are handed
 * back for the caller to report.
 */
#include "platform/support/Ticket.h"

#include <algorithm>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/support/SupportConfig.h"
#include "platform/support/SupportContext.h"

namespace corvane::support {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr std::string_view kPlaceholder = "{platform}";

// Keeps the first occurrence and the order of arrival, so "b", "a", "b" gives "b", "a". Empty tags
// are dropped.
void appendOnce(std::vector<std::string>& tags, const std::string& tag) {
    if (!tag.empty() && std::ranges::find(tags, tag) == tags.end()) tags.push_back(tag);
}

void writeString(Writer& writer, const std::string& text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeMember(Writer& writer, const char* key, const std::string& text) {
    writer.Key(key);
    writeString(writer, text);
}

}  // namespace

std::string resolvePlatform(const std::string& text, const std::string& platformName) {
    std::string resolved = text;
    // The search resumes behind the inserted name; otherwise a name that itself held the
    // placeholder would be expanded without end. With "Android", "{platform} on {platform}" is
    // replaced at 0, the search goes on from 7 and finds the second one at 11.
    for (size_t at = resolved.find(kPlaceholder); at != std::string::npos;
         at = resolved.find(kPlaceholder, at + platformName.size())) {
        resolved.replace(at, kPlaceholder.size(), platformName);
    }
    return resolved;
}

TicketBuildResult buildTicket(const SupportConfig& config, const std::string& platformName,
                              const std::map<std::string, std::string>& deviceInfo, const SupportContext& context) {
    TicketBuildResult result;
    TicketRequest& ticket = result.request;
    ticket.subject = resolvePlatform(config.subject, platformName);
    // Tags are compared after resolving, so "{platform}" and "android" become one tag when the
    // platform is "android".
    for (const std::string& tag : config.tags) appendOnce(ticket.tags, resolvePlatform(tag, platformName));
    for (const std::string& tag : context.tags) appendOnce(ticket.tags, tag);

    std::map<std::string, std::string> values = deviceInfo;
    // An empty context value also replaces the device's and is then skipped below, so a caller can
    // keep a device value out of the ticket by setting its key to "".
    for (const auto& [key, value] : context.fields) values[key] = value;
    for (const auto& [key, value] : values) {
        const auto id = config.fieldIds.find(key);
        // The id is looked up before the value is tested, so a key without an id is listed even
        // when its value is empty. An empty value that has an id is left out without a report.
        if (id == config.fieldIds.end()) {
            result.keysWithoutFieldId.push_back(key);
        } else if (!value.empty()) {
            ticket.fields.push_back({id->second, value});
        }
    }
    return result;
}

std::string sessionToJson(const ProviderSession& session) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writeMember(writer, "url", session.url);
    writeMember(writer, "appId", session.appId);
    writeMember(writer, "clientId", session.clientId);
    writeMember(writer, "name", session.name);
    writeMember(writer, "email", session.email);
    writer.EndObject();
    // Copied out with its size, because the buffer ends with this function.
    return {buffer.GetString(), buffer.GetSize()};
}

// A ticket with one tag and one field becomes
// {"subject":"Help","tags":["vip"],"fields":[{"id":12,"value":"14"}]}. Empty lists are still
// written, as [].
std::string ticketToJson(const TicketRequest& ticket) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writeMember(writer, "subject", ticket.subject);
    writer.Key("tags");
    writer.StartArray();
    for (const std::string& tag : ticket.tags) writeString(writer, tag);
    writer.EndArray();
    writer.Key("fields");
    writer.StartArray();
    for (const TicketField& field : ticket.fields) {
        writer.StartObject();
        writer.Key("id");
        writer.Int64(field.id);
        writeMember(writer, "value", field.value);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace corvane::support
