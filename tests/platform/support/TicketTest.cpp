/*
 * Checks the steps that turn raw facts into what a support provider receives: device JSON is read
 * into a struct, its facts are formatted as texts, and these are merged with the game's context
 * into ticket fields and written as JSON. The rules for e-mail addresses are checked beside them.
 * The functions are called directly with plain values, and the tests share no state, so each can
 * run alone.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "platform/support/DeviceInfo.h"
#include "platform/support/EmailAddress.h"
#include "platform/support/SupportConfig.h"
#include "platform/support/SupportContext.h"
#include "platform/support/Ticket.h"

namespace {

using namespace corvane::support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(SupportTicket, NumbersAndDeviceFactsReadAsPeopleWriteThem) {
    // At most two decimals are kept and trailing zeros go, so 2.456 gives 2.46. A value that
    // rounds to zero loses its minus sign, and infinity and NaN become 0. 1e20 is beyond a 64-bit
    // integer and must still come out in full, without an exponent.
    const std::pair<double, std::string_view> numbers[] = {
        {100, "100"},
        {2.5, "2.5"},
        {2.456, "2.46"},
        {-0.001, "0"},
        {3, "3"},
        {0.1, "0.1"},
        {1e20, "100000000000000000000"},
        {std::numeric_limits<double>::infinity(), "0"},
        {std::nan(""), "0"},
        {-12.5, "-12.5"},
    };
    for (const auto& [number, text] : numbers) EXPECT_EQ(formatNumber(number), text) << number;

    // Levels above 100 are capped, while -1 stands for a level that is not known; 0 is a real
    // level and must not be taken for that.
    EXPECT_EQ(formatBatteryLevel(150), "100%");
    EXPECT_EQ(formatBatteryLevel(0), "0%");
    EXPECT_EQ(formatBatteryLevel(-1), "unknown");
    // A megabyte is 1048576 bytes and the result is rounded down: one byte less gives 0 MB, and
    // 1572864 bytes, one and a half, give 1 MB.
    EXPECT_EQ(formatMegabytes(1048575), "0 MB");
    EXPECT_EQ(formatMegabytes(1572864), "1 MB");
    EXPECT_EQ(formatMegabytes(-1), "unknown");
    EXPECT_EQ(formatBatteryStatus("Full"), "unknown");
    EXPECT_EQ(formatBatteryStatus("discharging"), "discharging");
    EXPECT_EQ(formatNetworkType("WIFI"), "unknown");
    // "none" is a known network type and passes through, so having no connection stays distinct
    // from having no information.
    EXPECT_EQ(formatNetworkType("none"), "none");

    // The carrier is the exception: without a name it stays empty instead of becoming "unknown".
    EXPECT_THAT(formatDeviceInfo({}), ElementsAre(Pair("battery_level", "unknown"), Pair("battery_status", "unknown"),
                                                  Pair("carrier_name", ""), Pair("device_model", "unknown"),
                                                  Pair("network_type", "unknown"), Pair("os_version", "unknown"),
                                                  Pair("remaining_space", "unknown"), Pair("total_space", "unknown")));
}

TEST(SupportTicket, DeviceFactsTakeOnlyWhatHasTheRightType) {
    RawDeviceInfo info;
    // A fraction is no battery level, "12" is a text and not a number, and 14 is a number and not
    // a text, so those three members keep their defaults. Of the two deviceModel entries the first
    // wins.
    ASSERT_TRUE(parseRawDeviceInfoJson(R"({"batteryPercent": 57.5, "deviceModel": "Pixel 💘", "totalBytes": 3145728,
        "freeBytes": "12", "osVersion": 14, "carrierName": "Ola", "deviceModel": "second"})",
                                       info));
    EXPECT_EQ(info.batteryPercent, -1);
    EXPECT_EQ(info.deviceModel, "Pixel 💘");
    EXPECT_EQ(info.totalBytes, 3145728);
    EXPECT_EQ(info.freeBytes, -1);
    EXPECT_EQ(info.osVersion, "");
    EXPECT_EQ(info.carrierName, "Ola");

    // The trailing comma and the comment show that the parser is strict. A failed parse must leave
    // the struct as it was, here with its 5.
    for (const char* notAnObject : {"", "[1]", "{\"a\": 1,}", "// {}\n{}", "null"}) {
        RawDeviceInfo untouched{.batteryPercent = 5};
        EXPECT_FALSE(parseRawDeviceInfoJson(notAnObject, untouched)) << notAnObject;
        EXPECT_EQ(untouched.batteryPercent, 5);
    }
}

TEST(SupportTicket, ThePlatformFillsEveryPlaceholderOnce) {
    EXPECT_EQ(resolvePlatform("{platform} and {platform}", "android"), "android and android");
    EXPECT_EQ(resolvePlatform("{Platform} { platform}", "android"), "{Platform} { platform}");
    // The inserted text contains the placeholder itself. It must not be searched again, or the
    // replacement would never end.
    EXPECT_EQ(resolvePlatform("{platform}", "{platform}!"), "{platform}!");
}

TEST(SupportTicket, TagsComeOnceAndOnlyKeysWithAFieldIdBecomeFields) {
    const SupportConfig config{.subject = "Help on {platform}",
                               .tags = {"a", "{platform}"},
                               .fieldIds = {{"device_model", 11}, {"player_id", 12}, {"empty", 13}}};
    SupportContext context;
    // "android" repeats the configured "{platform}" tag only once that is resolved, so duplicates
    // have to be dropped after the replacement. Empty tags are dropped, and the first occurrence
    // sets the order.
    context.addTag("b").addTag("").addTag("android").addTag("c").addTag("b");
    // "empty" has a field id but nothing to send, so it gives neither a field nor a report.
    // "lonely" has no id and is reported although its value is empty.
    context.set("device_model", "From the game").set("player_id", "u1").set("empty", nullptr).set("lonely", "");

    const TicketBuildResult built =
        buildTicket(config, "android", {{"device_model", "Pixel"}, {"os_version", "14"}}, context);
    EXPECT_EQ(built.request.subject, "Help on android");
    EXPECT_THAT(built.request.tags, ElementsAre("a", "android", "b", "c"));
    // The context wins over the device, and an empty value is left out.
    ASSERT_EQ(built.request.fields.size(), 2u);
    EXPECT_EQ(built.request.fields[0].id, 11);
    EXPECT_EQ(built.request.fields[0].value, "From the game");
    EXPECT_EQ(built.request.fields[1].id, 12);
    EXPECT_THAT(built.keysWithoutFieldId, ElementsAre("lonely", "os_version"));

    EXPECT_EQ(ticketToJson(built.request), R"({"subject":"Help on android","tags":["a","android","b","c"],)"
                                           R"("fields":[{"id":11,"value":"From the game"},{"id":12,"value":"u1"}]})");
    EXPECT_EQ(ticketToJson({}), R"({"subject":"","tags":[],"fields":[]})");
}

TEST(SupportTicket, TheSessionEscapesWhatJsonMustAndKeepsUtf8) {
    EXPECT_EQ(sessionToJson({.url = "u", .appId = "a", .clientId = "c", .name = "Zoë \"💘\"\n", .email = "a\\b@c.d"}),
              "{\"url\":\"u\",\"appId\":\"a\",\"clientId\":\"c\",\"name\":\"Zoë \\\"💘\\\"\\n\","
              "\"email\":\"a\\\\b@c.d\"}");
    EXPECT_EQ(ticketToJson({.subject = "s", .tags = {}, .fields = {{.id = 9223372036854775807, .value = "\x01"}}}),
              R"({"subject":"s","tags":[],"fields":[{"id":9223372036854775807,"value":"\u0001"}]})");
}

TEST(SupportEmail, AddressesAreTrimmedCheckedAndMasked) {
    const std::string local64(64, 'l');
    const std::string domain = ".example";
    // Up to 64 characters may stand before the @ and 254 in all: "a@", 244 times d and ".example"
    // make 2 + 244 + 8 = 254, and one more d is refused. The domain needs a dot, but none at its
    // ends and no two in a row; dots before the @ are not checked.
    const std::pair<std::string, bool> addresses[] = {
        {"a@b.c", true},
        {"A.b+tag@sub.example.co", true},
        {"..a.@b.c", true},
        {"zoë@café.fr", true},
        {"ab.c", false},
        {"a@bc", false},
        {"a@.b.c", false},
        {"a@b.c.", false},
        {"a@b..c", false},
        {"@b.c", false},
        {"a@b@c.d", false},
        {"a b@c.d", false},
        {"a\x7F@c.d", false},
        {"", false},
        {local64 + "@b.c", true},
        {local64 + "l@b.c", false},
        {"a@" + std::string(254 - 2 - domain.size(), 'd') + domain, true},
        {"a@" + std::string(255 - 2 - domain.size(), 'd') + domain, false},
    };
    for (const auto& [address, valid] : addresses) EXPECT_EQ(isValidEmail(address), valid) << address;

    EXPECT_EQ(normalizeEmail("  \tA@b.Co \n\r\v\f"), "A@b.Co");
    // Only the ends are trimmed. The inner space stays, so the validity check can still refuse the
    // text.
    EXPECT_EQ(normalizeEmail("a b "), "a b");
    EXPECT_EQ(normalizeEmail(" \n "), "");
    EXPECT_EQ(maskEmail("name@host.example"), "***@host.example");
    EXPECT_EQ(maskEmail("no address"), "***");
    EXPECT_EQ(maskEmail(""), "***");
}

}  // namespace
