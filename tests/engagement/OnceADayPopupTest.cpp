/*
 * Runs the once-a-day rule on times given by hand around one server midnight. The caller owns the
 * time of the last showing, and a successful try updates it.
 */
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "engagement/once_a_day/OnceADayPopup.h"
#include "tests/support/GameTest.h"

namespace {

using OnceADay = GameTest;

TEST_F(OnceADay, APopupOpensByItselfOnlyOnTheFirstShowingOfEachServerDay) {
    start(returningPlayer());
    const double midnight = nextServerMidnight(QRSTime::currentTimeServer());
    double shown = 0;
    int showings = 0;
    const auto show = [&] { ++showings; };

    EXPECT_TRUE(OnceADayPopup::tryToShow(shown, midnight - 10, show));
    EXPECT_EQ(shown, midnight - 10);
    EXPECT_FALSE(OnceADayPopup::tryToShow(shown, midnight - 1, show));
    EXPECT_FALSE(OnceADayPopup::isDue(shown, midnight - 0.5));
    // Midnight itself already belongs to the new day, though only ten seconds have passed since
    // the first showing.
    EXPECT_TRUE(OnceADayPopup::tryToShow(shown, midnight, show));
    EXPECT_EQ(showings, 2);
}

}  // namespace
