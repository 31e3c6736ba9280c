#include <gtest/gtest.h>

#include "Base/util/NumberHelpers.h"
#include "Base/util/TimeHelpers.h"

namespace {

constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kLondon = "GMT0BST,M3.5.0/1,M10.5.0";
constexpr const char* kNewfoundland = "NST3:30";

void travelTo(const char* timeZone) {
    setenv("TZ", timeZone, true);
}

std::int64_t utc(const char* dateAndTime) {
    return static_cast<std::int64_t>(timestampFromDateTimeString(dateAndTime));
}

TEST(TimeHelpers, DurationsAreRoundedUpAndShownInTheirLargestUnits) {
    const struct {
        double seconds;
        const char *clock, *shortClock, *longClock, *units, *terseUnits;
    } cases[] = {
        {-3, "0:00", "0:00", "00:00:00", "00 s", "00 s"},
        {5, "0:05", "0:05", "00:00:05", "05 s", "05 s"},
        {59.2, "1:00", "1:00", "00:01:00", "1 m 00 s", "1 m"},
        {3725, "1:02:05", "1:02", "01:02:05", "1 h 02 m", "1 h 02 m"},
        {90000, "25:00:00", "25:00", "25:00:00", "1 day 01 h", "1 d 01 h"},
        {172800, "48:00:00", "48:00", "48:00:00", "2 days 00 h", "2 d"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(clockStringFromSeconds(expected.seconds), expected.clock);
        EXPECT_EQ(clockStringFromSecondsShort(expected.seconds), expected.shortClock);
        EXPECT_EQ(clockStringFromSecondsLong(expected.seconds), expected.longClock);
        EXPECT_EQ(timeStringFromSeconds(expected.seconds), expected.units);
        EXPECT_EQ(timeStringFromSeconds(expected.seconds, true, true), expected.terseUnits);
    }
}

TEST(TimeHelpers, DatesAreReadAsUtcAndShownInEitherZone) {
    travelTo(kBerlin);
    const std::int64_t evening = utc("2024-03-09T23:05:07");
    EXPECT_EQ(evening, 1710025507);
    EXPECT_EQ(timestampFromDateString("2024-03-09 12:00") + secondsFromTimeString("23:05") + 7, evening);
    EXPECT_EQ(dateStringFromTimestamp(evening), "09. 03. 2024.");
    EXPECT_EQ(timeStringFromTimestamp(evening), "2024-03-10 00:05:07");
    EXPECT_EQ(minutesInDayFromTimestamp(evening), 5);
    EXPECT_EQ(customStringFromTimestamp(evening, "%c %c"), "");
    EXPECT_EQ(getDaysDifference(86399, 86400), 1);
    EXPECT_EQ(getDaysDifference(0, 86399), 0);
}

TEST(TimeHelpers, ALocalDayIsOneDayAlsoWhenTheClocksChange) {
    travelTo(kLondon);
    EXPECT_TRUE(checkIfSameDateLocal(utc("2024-03-31 00:30:00"), utc("2024-03-31 12:00:00")));
    EXPECT_FALSE(checkIfSameDateLocal(utc("2024-03-30 12:00:00"), utc("2024-03-31 12:00:00")));
    EXPECT_TRUE(checkIfSameDateLocal(utc("2024-10-26 23:30:00"), utc("2024-10-27 23:30:00")));
    EXPECT_FALSE(checkIfSameDateServer(utc("2024-10-26 23:30:00"), utc("2024-10-27 00:30:00")));
    EXPECT_FALSE(checkIfSameDateLocal(utc("2023-01-05 12:00:00"), utc("2024-01-05 12:00:00")));
}

TEST(TimeHelpers, AServerDayRunsFromOneUtcMidnightToTheNextWhateverTheLocalZone) {
    travelTo(kNewfoundland);
    const double midnight = utc("2024-03-09 00:00:00");
    EXPECT_EQ(serverDayStart(midnight + 0.5), midnight);
    EXPECT_EQ(serverDayStart(midnight - 0.5), midnight - kSecondsPerDay);
    EXPECT_EQ(nextServerMidnight(midnight), midnight + kSecondsPerDay);
    EXPECT_EQ(nextServerMidnight(midnight - 0.5), midnight);
    EXPECT_TRUE(isSameServerDay(midnight, midnight + kSecondsPerDay - 0.5));
    EXPECT_FALSE(isSameServerDay(midnight - 0.5, midnight));
    EXPECT_FALSE(isSameServerDay(0, midnight));
}

TEST(TimeHelpers, TheLocalOffsetIncludesSummerTime) {
    travelTo(kBerlin);
    EXPECT_EQ(localTimeOffsetInSeconds(utc("2024-01-15 12:00:00")), 3600);
    EXPECT_EQ(localTimeOffsetInSeconds(utc("2024-07-15 12:00:00")), 7200);
    EXPECT_EQ(localTimeOffset(utc("2024-07-15 23:00:00")), 2);
    const double justBeforeTheChange = utc("2024-03-31 00:30:00");
    EXPECT_EQ(localToGlobalTimestamp(globalToLocalTimestamp(justBeforeTheChange)), justBeforeTheChange);

    travelTo(kNewfoundland);
    EXPECT_EQ(localTimeOffset(utc("2024-01-01 00:10:00")), -4);
    EXPECT_EQ(localTimeOffset(utc("2024-01-01 00:40:00")), -3);
}

TEST(TimeHelpers, AYearlyWindowIncludesBothEndsAndMaySpanNewYear) {
    const auto within = [](const char* date, const char* from, const char* to) {
        return isTimestampBetweenDayMonths(timestampFromDateString(date), from, to);
    };
    EXPECT_TRUE(within("2024-12-20", "20.12", "6.1") && within("2025-01-06", "20.12", "6.1"));
    EXPECT_FALSE(within("2024-12-19", "20.12", "6.1") || within("2025-01-07", "20.12", "6.1"));
    EXPECT_TRUE(within("2024-03-01", "1.3", "1.3"));
    EXPECT_FALSE(within("2024-03-02", "1.3", "1.3") || within("2024-03-02", "", ""));
}

TEST(NumberHelpers, PercentagesAreCappedAndHalvesRoundAwayFromZero) {
    EXPECT_EQ(std::vector({toPercent(3, 4), toPercent(5, 4), toPercent(0, 0)}), std::vector({75.f, 100.f, 100.f}));
    EXPECT_EQ(roundToDecimalPlaces(1.23456, 2), 1.23);
    EXPECT_EQ(roundToDecimalPlaces(-2.5, 0), -3);
}

}  // namespace
