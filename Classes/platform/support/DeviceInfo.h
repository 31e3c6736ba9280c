#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace corvane::support {

/// The device facts as the Java side reports them. A negative number or an empty text was not reported.
struct RawDeviceInfo {
    int32_t batteryPercent = -1;
    std::string batteryStatus;
    std::string deviceModel;
    std::string networkType;
    int64_t totalBytes = -1;
    int64_t freeBytes = -1;
    std::string carrierName;
    std::string osVersion;
};

/// Up to two decimals, without trailing zeros: 100 is "100", 2.456 is "2.46"; what is not finite is "0".
std::string formatNumber(double value);

std::string formatBatteryLevel(int percent);
std::string formatBatteryStatus(const std::string& status);
std::string formatNetworkType(const std::string& type);
/// Whole mebibytes, rounded down, as "12 MB".
std::string formatMegabytes(int64_t bytes);

/// The facts as readable ticket values, under the keys "battery_level", "battery_status", "device_model",
/// "network_type", "total_space", "remaining_space", "carrier_name" and "os_version". What was not reported reads
/// "unknown", except the carrier, which stays empty.
std::map<std::string, std::string> formatDeviceInfo(const RawDeviceInfo& info);

/// Reads the Java side's JSON object of device facts into `info`, key by key; a missing key or one of another type
/// keeps its default. False, with `info` untouched, when the text is not a JSON object.
bool parseRawDeviceInfoJson(std::string_view text, RawDeviceInfo& info);

}  // namespace corvane::support
