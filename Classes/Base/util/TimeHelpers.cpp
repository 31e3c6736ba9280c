/*
 * Formats, parses and compares times. Timestamps are broken into calendar fields either in the
 * device's zone or in UTC, which is what the server's day means here, and those fields are then
 * printed, compared or reduced to seconds. Countdowns go through a small struct that rounds and
 * splits them once for all the formats. Parsed dates are read as UTC.
 */
#include "Base/util/TimeHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

#include <fmt/printf.h>

#include "engine/core/Clock.h"

namespace {

constexpr const char* kDateAndTime = "%Y-%m-%d %H:%M:%S";
constexpr int kFirstCalendarYear = 1900;

/// A countdown that has run out stays at zero.
struct Duration {
    // Rounds up, so a countdown shows zero only once it is over: 59.2 becomes 60, one minute and
    // no seconds. NaN fails the comparison and gives 0.
    explicit Duration(double exact)
        : total(exact > 0 ? std::min<double>(std::ceil(exact), std::numeric_limits<int>::max()) : 0) {}

    // Must stay the first member, since members are initialised in order and the others are
    // computed from it. 3725 gives 1 hour, 2 minutes and 5 seconds.
    int total;
    int hours = total / kSecondsPerHour;
    int minutes = total % kSecondsPerHour / kSecondsPerMinute;
    int seconds = total % kSecondsPerMinute;
};

std::tm localCalendar(std::time_t timestamp) {
    std::tm calendar{};
    // localtime_r is not required to look up the zone setting by itself.
    tzset();  // The player may have travelled.
    localtime_r(&timestamp, &calendar);
    return calendar;
}

std::tm utcCalendar(std::time_t timestamp) {
    std::tm calendar{};
    gmtime_r(&timestamp, &calendar);
    return calendar;
}

std::string print(const std::tm& calendar, const char* format) {
    // Room for 29 characters and the terminator. When a result does not fit, strftime returns 0
    // and the string is empty.
    char text[30];
    return {text, std::strftime(text, sizeof text, format, &calendar)};
}

int secondsInDay(const std::tm& calendar) {
    return calendar.tm_hour * kSecondsPerHour + calendar.tm_min * kSecondsPerMinute + calendar.tm_sec;
}

// Both must have been broken down in the same zone for this to mean anything.
bool isSameDate(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

// The pattern has to name its fields from year down to second. Those it lacks, or the text does
// not supply, stay zero, so a date alone means midnight.
double utcTimestamp(std::string_view text, const char* pattern) {
    std::tm calendar{};
    int year = 0, month = 0;
    std::sscanf(std::string(text).c_str(), pattern, &year, &month, &calendar.tm_mday, &calendar.tm_hour,
                &calendar.tm_min, &calendar.tm_sec);
    // The fields count years from 1900 and months from 0, so 2024-03 becomes 124 and 2. Raising
    // negatives to zero first keeps the subtraction from overflowing.
    calendar.tm_year = std::max(year, 0) - kFirstCalendarYear;
    calendar.tm_mon = std::max(month, 0) - 1;
    return static_cast<double>(timegm(&calendar));
}

/// Month first, so that two of them compare as dates do.
std::pair<int, int> monthAndDay(std::string_view dayDotMonth) {
    int day = 0, month = 0;
    std::sscanf(std::string(dayDotMonth).c_str(), "%d.%d", &day, &month);
    return {month, day};
}

}  // namespace

// 3725 gives "1:02:05", and 125 gives "2:05".
std::string clockStringFromSeconds(double seconds) {
    const Duration time(seconds);
    if (time.hours == 0) return clockStringFromSecondsShort(seconds);
    return fmt::sprintf("%d:%02d:%02d", time.hours, time.minutes, time.seconds);
}

// Shows the two largest units only, so 3725 gives "1:02", in hours and minutes.
std::string clockStringFromSecondsShort(double seconds) {
    const Duration time(seconds);
    if (time.hours == 0) return fmt::sprintf("%d:%02d", time.minutes, time.seconds);
    return fmt::sprintf("%d:%02d", time.hours, time.minutes);
}

// Hours are not carried into days: 100 hours give "100:00:00".
std::string clockStringFromSecondsLong(double seconds) {
    const Duration time(seconds);
    return fmt::sprintf("%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
}

// The unit is chosen after rounding up, so 59.5 already shows as "1 m 00 s", or "1 m" with a zero
// minor hidden. Anything below the second unit is dropped: 90000 seconds give "1 day 01 h".
std::string timeStringFromSeconds(double seconds, bool hideZeroMinor, bool shortDay) {
    const auto twoUnits = [&](int major, const char* majorUnit, int minor, const char* minorUnit) {
        if (minor == 0 && hideZeroMinor) return fmt::sprintf("%d%s", major, majorUnit);
        return fmt::sprintf("%d%s %02d%s", major, majorUnit, minor, minorUnit);
    };
    const Duration time(seconds);
    if (time.total < kSecondsPerMinute) return fmt::sprintf("%02d s", time.seconds);
    if (time.total < kSecondsPerHour) return twoUnits(time.minutes, " m", time.seconds, " s");
    if (time.total < kSecondsPerDay) return twoUnits(time.hours, " h", time.minutes, " m");

    const int days = time.total / kSecondsPerDay;
    const char* longDay = days == 1 ? " day" : " days";
    return twoUnits(days, shortDay ? " d" : longDay, time.total % kSecondsPerDay / kSecondsPerHour, " h");
}

std::string timeStringFromTimestamp(std::int64_t timestamp) {
    return print(localCalendar(timestamp), kDateAndTime);
}

std::string timeStringFromTimestampUTC(std::int64_t timestamp) {
    return print(utcCalendar(timestamp), kDateAndTime);
}

std::string dateStringFromTimestamp(std::int64_t timestamp) {
    return print(utcCalendar(timestamp), "%d. %m. %Y.");
}

std::string hoursMinutesStringFromTimestamp(std::int64_t timestamp) {
    return print(localCalendar(timestamp), "%H:%M");
}

// The fraction of a second is dropped, and the result is subject to the same length limit as the
// other formats.
std::string customStringFromTimestamp(double timestamp, std::string_view format) {
    return print(localCalendar(static_cast<std::time_t>(timestamp)), std::string(format).c_str());
}

int minutesInDayFromTimestamp(std::int64_t timestamp) {
    return secondsInDayFromTimestampLocal(timestamp) / kSecondsPerMinute;
}

int secondsInDayFromTimestampLocal(std::int64_t timestamp) {
    return secondsInDay(localCalendar(timestamp));
}

int secondsInDayFromTimestampUTC(std::int64_t timestamp) {
    return secondsInDay(utcCalendar(timestamp));
}

bool checkIfSameDateLocal(std::int64_t a, std::int64_t b) {
    return isSameDate(localCalendar(a), localCalendar(b));
}

bool checkIfSameDateServer(std::int64_t a, std::int64_t b) {
    return isSameDate(utcCalendar(a), utcCalendar(b));
}

bool isSameServerDay(double a, double b) {
    return checkIfSameDateServer(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b));
}

// 90061 is 3661 seconds into its day, which gives 86400.
double serverDayStart(double time) {
    const auto seconds = static_cast<std::int64_t>(time);
    return static_cast<double>(seconds - secondsInDayFromTimestampUTC(seconds));
}

// A time exactly at midnight gives the following one. A fixed day length is enough because UTC has
// no daylight saving.
double nextServerMidnight(double time) {
    return serverDayStart(time) + kSecondsPerDay;
}

// Counts the UTC midnights between the two, not full 24-hour spans: 86399 to 86400 is one day.
int getDaysDifference(double from, double to) {
    return static_cast<int>(std::trunc(to / kSecondsPerDay) - std::trunc(from / kSecondsPerDay));
}

bool isTimestampBetweenDayMonths(double timestamp, std::string_view from, std::string_view to) {
    const std::tm calendar = utcCalendar(static_cast<std::time_t>(timestamp));
    const std::pair today(calendar.tm_mon + 1, calendar.tm_mday), first = monthAndDay(from), last = monthAndDay(to);
    // From "20.12." to "5.1." the end sorts before the start, so a day needs to meet only one of
    // the bounds: 31 December and 3 January are in, 1 February is out. Both ends are included.
    const bool spansNewYear = last < first;
    return spansNewYear ? today >= first || today <= last : today >= first && today <= last;
}

// Compares the hours of the two clocks, each rounded down, so for a zone that is off by half an
// hour the result depends on the minute.
int localTimeOffset(std::int64_t timestamp) {
    const auto hour = [](double time) { return std::floor(time / kSecondsPerHour); };
    const auto global = static_cast<double>(timestamp);
    return static_cast<int>(hour(globalToLocalTimestamp(global)) - hour(global));
}

int localTimeOffsetInSeconds(double timestamp) {
    return static_cast<int>(localCalendar(static_cast<std::time_t>(timestamp)).tm_gmtoff);
}

// The result is a shifted number whose UTC fields read like the local clock, not a moment in time,
// so it should not go through the local functions again.
double globalToLocalTimestamp(double timestamp) {
    return timestamp + localTimeOffsetInSeconds(timestamp);
}

// One hour east, 7200 is first taken back to 3600, and the offset valid there is what counts.
double localToGlobalTimestamp(double timestamp) {
    // The offset belongs to the global moment, which the first subtraction only comes close to.
    return timestamp - localTimeOffsetInSeconds(timestamp - localTimeOffsetInSeconds(timestamp));
}

double timestampFromDateTimeString(std::string_view text) {
    // Any single character may stand between date and time, a space or a "T".
    return utcTimestamp(text, "%d-%d-%d%*c%d:%d:%d");
}

double timestampFromDateString(std::string_view text) {
    return utcTimestamp(text, "%d-%d-%d");
}

// Fields fill from the left, so "1:30" is an hour and a half, 5400 seconds.
int secondsFromTimeString(std::string_view text) {
    int hours = 0, minutes = 0, seconds = 0;
    std::sscanf(std::string(text).c_str(), "%d:%d:%d", &hours, &minutes, &seconds);
    // Multiplied in 64 bits, as large hours would overflow an int.
    return static_cast<int>(std::int64_t{hours} * kSecondsPerHour + std::int64_t{minutes} * kSecondsPerMinute +
                            seconds);
}

// Only differences between two of these mean something, as the clock behind them is not the
// calendar's.
std::int64_t getSteadyTimePoint() {
    return std::llround(engine::Clock::monotonic() * 1e9);
}
