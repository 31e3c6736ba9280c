/*
 * Pins down what parseSupportConfig accepts and what it returns. Success gives a filled config and
 * an empty error; a fault gives ok as false, one message and a config without a url. The helper
 * config() builds valid texts in which a case replaces just the part it is about.
 */
#include <gmock/gmock.h>

#include "platform/support/SupportConfig.h"

namespace {

using corvane::support::parseSupportConfig;
using testing::ElementsAre;
using testing::Pair;

/// A valid file, with `ticket`, `fields` and the account's members as given.
std::string config(std::string_view account = R"("url": "https://help.example", "app_id": "a1", "client_id": "c1")",
                   std::string_view ticket = R"("subject": "Help on {platform}")", std::string_view rest = "") {
    // The account and ticket texts land inside their objects, but `rest` follows the ticket's
    // closing brace, so it has to bring its own comma, as in `, "fields": []`.
    return R"({"provider": "zendesk", "zendesk": {)" + std::string(account) + R"(}, "ticket": {)" +
           std::string(ticket) + "}" + std::string(rest) + "}";
}

// With several faults the first one checked is reported: JSON, root, provider, account, ticket,
// fields. An account with three empty members therefore complains about the url alone.
TEST(SupportConfig, RejectsEachFaultWithItsOwnMessage) {
    // Offsets count from 0 and point at the character that can't be read: 23 is the closing brace
    // after the comma. For the text with " x" added, the space sits at size() and the x at size()
    // + 1.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "invalid JSON: The document is empty. at offset 0"},
        {R"({"provider": "zendesk",})", "invalid JSON: Missing a name for object member. at offset 23"},
        {"[]", "root is not an object"},
        {R"({"provider": "Zendesk"})", "provider must be \"zendesk\""},
        {R"({"provider": 5})", "provider must be \"zendesk\""},
        {R"({})", "provider must be \"zendesk\""},
        {R"({"provider": "zendesk", "zendesk": []})", "missing \"zendesk\" object"},
        {config(R"("url": 5, "app_id": "a", "client_id": "c")"), "zendesk.url is empty"},
        {config(R"("url": "", "app_id": "", "client_id": "")"), "zendesk.url is empty"},
        {config(R"("url": "u", "client_id": "c")"), "zendesk.app_id is empty"},
        {config(R"("url": "u", "app_id": "a", "client_id": "")"), "zendesk.client_id is empty"},
        {R"({"provider": "zendesk", "zendesk": {"url": "u", "app_id": "a", "client_id": "c"}})",
         "missing \"ticket\" object"},
        {config(R"("url": "u", "app_id": "a", "client_id": "c")", R"("subject": "")"), "ticket.subject is empty"},
        {config(R"("url": "u", "app_id": "a", "client_id": "c")", R"("subject": "s", "tags": "a")"),
         "ticket.tags must be an array"},
        {config(R"("url": "u", "app_id": "a", "client_id": "c")", R"("subject": "s")", R"(, "fields": [])"),
         "fields must be an object"},
        {config() + " x", "invalid JSON: The document root must not be followed by other values. at offset " +
                              std::to_string(config().size() + 1)},
    };
    for (const auto& [text, error] : cases) {
        const auto parsed = parseSupportConfig(text);
        EXPECT_FALSE(parsed.ok) << text;
        EXPECT_EQ(parsed.error, error) << text;
        // Holds even where the text had a good url, as in the case without a ticket, so a caller
        // never gets a half-filled config.
        EXPECT_TRUE(parsed.config.url.empty()) << text;
    }
}

TEST(SupportConfig, ReadsAFileWithCommentsEverywhere) {
    // Among the fields, only whole numbers above 0 that fit 64 signed bits are kept. Text, 0, 7.5,
    // -3 and 1e3 are dropped without an error; 9223372036854775807 is the largest that fits, and
    // one more is too big.
    const auto parsed = parseSupportConfig(R"(// The account
        /* before */ {"provider": /* inline */ "zendesk", // after a member
         "zendesk": {"url": "https://help.example", "app_id": "a1", "client_id": "c1", "url": "second"},
         "ticket": {"subject": "Help on {platform}", "tags": ["a", 5, "", "b", {}]},
         "fields": {"x": 7, "y": "7", "z": 0, "w": 7.5, "v": -3, "u": 1e3, "x2": 9223372036854775807, "x": 8,
                    "big": 9223372036854775808}
        } /* after */ // end)");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.config.provider, "zendesk");
    EXPECT_EQ(parsed.config.url, "https://help.example");  // The first of two counts.
    EXPECT_EQ(parsed.config.appId, "a1");
    EXPECT_EQ(parsed.config.clientId, "c1");
    EXPECT_EQ(parsed.config.subject, "Help on {platform}");
    // Tags that are empty or no text are skipped, and the rest keep their order.
    EXPECT_THAT(parsed.config.tags, ElementsAre("a", "b"));
    // In "fields" the last of two counts.
    EXPECT_THAT(parsed.config.fieldIds, ElementsAre(Pair("x", 8), Pair("x2", 9223372036854775807)));
}

// Fields count only at the root. Inside the ticket they are passed over without an error, and
// leaving out tags and fields altogether is allowed.
TEST(SupportConfig, FieldsInsideTheTicketAreNotFields) {
    const auto parsed = parseSupportConfig(
        config(R"("url": "u", "app_id": "a", "client_id": "c")", R"("subject": "s", "fields": {"x": 7})"));
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.config.fieldIds.empty());
    EXPECT_TRUE(parsed.config.tags.empty());
}

}  // namespace
