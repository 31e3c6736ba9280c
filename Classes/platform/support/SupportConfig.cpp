/*
 * Turns the configuration text into a `SupportConfig` or a reason for refusing it. The checks run
 * in order from the syntax through provider, account and ticket to the field ids, and the first
 * failure ends the parse, so a rejected result carries one reason and an empty config. Required
 * strings are read leniently and then tested for emptiness, which gives a missing, mistyped or
 * empty value the same message.
 */
#include "platform/support/SupportConfig.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace corvane::support {
namespace {

using Value = rapidjson::Value;

constexpr std::string_view kProvider = "zendesk";

ConfigParseResult rejected(std::string reason) {
    return {.ok = false, .error = std::move(reason), .config = {}};
}

// `FindMember` needs an object, so callers check `IsObject()` before they pass a value in.
const Value* member(const Value& object, const char* key) {
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

/// A member that is missing or not a string reads as empty.
std::string text(const Value& object, const char* key) {
    const Value* value = member(object, key);
    // The length is passed along so that a string holding a NUL character is not cut short.
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

}  // namespace

ConfigParseResult parseSupportConfig(const std::string& source) {
    rapidjson::Document root;
    root.Parse<rapidjson::kParseCommentsFlag>(source.data(), source.size());
    if (root.HasParseError()) {
        return rejected(std::string("invalid JSON: ") + rapidjson::GetParseError_En(root.GetParseError()) +
                        " at offset " + std::to_string(root.GetErrorOffset()));
    }
    if (!root.IsObject()) return rejected("root is not an object");

    SupportConfig config;
    config.provider = text(root, "provider");
    if (config.provider != kProvider) return rejected("provider must be \"zendesk\"");

    const Value* account = member(root, "zendesk");
    if (!account || !account->IsObject()) return rejected("missing \"zendesk\" object");
    config.url = text(*account, "url");
    config.appId = text(*account, "app_id");
    config.clientId = text(*account, "client_id");
    if (config.url.empty()) return rejected("zendesk.url is empty");
    if (config.appId.empty()) return rejected("zendesk.app_id is empty");
    if (config.clientId.empty()) return rejected("zendesk.client_id is empty");

    const Value* ticket = member(root, "ticket");
    if (!ticket || !ticket->IsObject()) return rejected("missing \"ticket\" object");
    config.subject = text(*ticket, "subject");
    if (config.subject.empty()) return rejected("ticket.subject is empty");
    if (const Value* tags = member(*ticket, "tags")) {
        if (!tags->IsArray()) return rejected("ticket.tags must be an array");
        for (const Value& tag : tags->GetArray()) {
            // Unusable entries are skipped and do not fail the parse: ["a", 5, ""] leaves just
            // "a".
            if (tag.IsString() && tag.GetStringLength() > 0) config.tags.emplace_back(tag.GetString());
        }
    }

    if (const Value* fields = member(root, "fields")) {
        if (!fields->IsObject()) return rejected("fields must be an object");
        // A repeated name takes its last id.
        for (const auto& field : fields->GetObject()) {
            // An id that is not a whole number of at least 1 is skipped without an error, and
            // `buildTicket` later reports its key as having no id: {"os": 12, "ram": "7"} keeps
            // just "os".
            if (field.value.IsInt64() && field.value.GetInt64() >= 1) {
                config.fieldIds[field.name.GetString()] = field.value.GetInt64();
            }
        }
    }
    return {.ok = true, .error = {}, .config = std::move(config)};
}

}  // namespace corvane::support
