/*
 * Turns the device facts from the Java side into texts for a support ticket.
 * parseRawDeviceInfoJson fills a RawDeviceInfo from JSON, and formatDeviceInfo passes each field
 * to its formatter. The two steps share one convention: a field that was not read keeps its
 * negative number or empty text, and the formatters turn that into "unknown", save for the
 * carrier.
 */
#include "platform/support/DeviceInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <rapidjson/document.h>

namespace corvane::support {
namespace {

constexpr std::string_view kUnknown = "unknown";
constexpr int kFullBattery = 100;
constexpr int64_t kBytesPerMegabyte = 1024 * 1024;

// The match is exact, so "WiFi" reads "unknown" just as an empty text does.
std::string oneOf(const std::string& text, std::initializer_list<std::string_view> known) {
    return std::ranges::find(known, text) != known.end() ? text : std::string(kUnknown);
}

std::string orUnknown(const std::string& text) {
    return text.empty() ? std::string(kUnknown) : text;
}

}  // namespace

std::string formatNumber(double value) {
    if (!std::isfinite(value)) return "0";
    // The largest double has 309 digits before the point; with a sign, the point, two decimals and
    // the closing zero it still fits.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // 100 is printed as "100.00" and trimmed to "100.", so the point has to go too. The zeros
    // before it are kept, as the trimming stops at the point.
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 is printed as "-0.00" and trimmed to "-0".
    return text == "-0" ? "0" : text;
}

std::string formatBatteryLevel(int percent) {
    if (percent < 0) return std::string(kUnknown);
    // A level above 100 is capped, so 120 reads "100%".
    return std::to_string(std::min(percent, kFullBattery)) + "%";
}

std::string formatBatteryStatus(const std::string& status) {
    return oneOf(status, {"full", "charging", "discharging"});
}

std::string formatNetworkType(const std::string& type) {
    return oneOf(type, {"wifi", "cellular", "none"});
}

std::string formatMegabytes(int64_t bytes) {
    // Without this check -1 would divide to 0 and read "0 MB", as if the storage were full.
    if (bytes < 0) return std::string(kUnknown);
    return std::to_string(bytes / kBytesPerMegabyte) + " MB";
}

std::map<std::string, std::string> formatDeviceInfo(const RawDeviceInfo& info) {
    return {
        {"battery_level", formatBatteryLevel(info.batteryPercent)},
        {"battery_status", formatBatteryStatus(info.batteryStatus)},
        {"device_model", orUnknown(info.deviceModel)},
        {"network_type", formatNetworkType(info.networkType)},
        {"total_space", formatMegabytes(info.totalBytes)},
        {"remaining_space", formatMegabytes(info.freeBytes)},
        {"carrier_name", info.carrierName},
        {"os_version", orUnknown(info.osVersion)},
    };
}

bool parseRawDeviceInfoJson(std::string_view text, RawDeviceInfo& info) {
    rapidjson::Document document;
    // The length is passed because a string_view need not end in a zero byte.
    document.Parse(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return false;

    const auto readNumber = [&](const char* key, auto& field) {
        const auto member = document.FindMember(key);
        // Only whole JSON numbers count: 55 is taken, while 55.5 or "55" leaves the default.
        if (member != document.MemberEnd() && member->value.IsInt64()) {
            field = static_cast<std::remove_reference_t<decltype(field)>>(member->value.GetInt64());
        }
    };
    const auto readText = [&](const char* key, std::string& field) {
        const auto member = document.FindMember(key);
        if (member != document.MemberEnd() && member->value.IsString()) {
            field.assign(member->value.GetString(), member->value.GetStringLength());
        }
    };
    readNumber("batteryPercent", info.batteryPercent);
    readText("batteryStatus", info.batteryStatus);
    readText("deviceModel", info.deviceModel);
    readText("networkType", info.networkType);
    readNumber("totalBytes", info.totalBytes);
    readNumber("freeBytes", info.freeBytes);
    readText("carrierName", info.carrierName);
    readText("osVersion", info.osVersion);
    // An object with none of the keys also counts as read.
    return true;
}

}  // namespace corvane::support
