#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Timestamps are seconds since 1970 in UTC, which is also the server's time zone; "local" is the device's.

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
/// 9999-12-31 23:59:59 UTC, the last moment that a date of four digits names.
inline constexpr double kLatestTimestamp = 253402300799;

// Durations, rounded up to a whole second.

/// "2:05" below an hour, then "1:02:05"
std::string clockStringFromSeconds(double seconds);
/// "2:05" below an hour, then hours and minutes: "1:02"
std::string clockStringFromSecondsShort(double seconds);
/// "01:02:05"
std::string clockStringFromSecondsLong(double seconds);
/// The two largest units: "05 s", "2 m 05 s", "1 h 02 m", "2 days 03 h" or, with `shortDay`, "2 d 03 h".
std::string timeStringFromSeconds(double seconds, bool hideZeroMinor = false, bool shortDay = false);

/// "2024-03-09 18:05:00", local
std::string timeStringFromTimestamp(std::int64_t timestamp);
std::string timeStringFromTimestampUTC(std::int64_t timestamp);
/// "09. 03. 2024.", UTC
std::string dateStringFromTimestamp(std::int64_t timestamp);
/// "18:05", local
std::string hoursMinutesStringFromTimestamp(std::int64_t timestamp);
/// Local time in a strftime format. Empty when it comes to more than 29 bytes.
std::string customStringFromTimestamp(double timestamp, std::string_view format);

/// Since local midnight.
int minutesInDayFromTimestamp(std::int64_t timestamp);
int secondsInDayFromTimestampLocal(std::int64_t timestamp);
int secondsInDayFromTimestampUTC(std::int64_t timestamp);

bool checkIfSameDateLocal(std::int64_t a, std::int64_t b);
bool checkIfSameDateServer(std::int64_t a, std::int64_t b);

// Server days run from one UTC midnight to the next. A server time is first truncated to whole seconds, toward zero.

/// Whether two server times lie on the same server day.
bool isSameServerDay(double a, double b);
/// The UTC midnight that begins the server day of `time`.
double serverDayStart(double time);
/// The UTC midnight that ends the server day of `time`: always later than `time`.
double nextServerMidnight(double time);
/// The number of UTC midnights from one to the other.
int getDaysDifference(double from, double to);
/// Whether the UTC date lies in a yearly window such as "20.12" to "6.1", both days included.
bool isTimestampBetweenDayMonths(double timestamp, std::string_view from, std::string_view to);

/// How many hours the local clock's hour is ahead of UTC's.
int localTimeOffset(std::int64_t timestamp);
int localTimeOffsetInSeconds(double timestamp);
double globalToLocalTimestamp(double timestamp);
double localToGlobalTimestamp(double timestamp);

// Fields that the text lacks count as 0.

/// "2024-03-09 18:05:00", with any one character in the middle, UTC
double timestampFromDateTimeString(std::string_view text);
/// "2024-03-09", UTC
double timestampFromDateString(std::string_view text);
/// "18:05:00"
int secondsFromTimeString(std::string_view text);

/// Nanoseconds on a clock that the player cannot set, and that runs on while the device sleeps.
std::int64_t getSteadyTimePoint();
