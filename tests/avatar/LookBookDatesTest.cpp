#include "shell/state/PlayerState.h"
#include "tests/avatar/LookBookTest.h"
#include "tests/support/GameTest.h"

namespace {

// The custom dates' dresses and the dating show's gown, which the look book keeps once they have been worn.
constexpr int kDateOutfits[] = {14101, 14102, 14103, 14301};

using LookBookOfDates = GameTest;

TEST_F(LookBookOfDates, ShowsEveryOutfitThatADateOrTheShowLeftWithItsThumbnail) {
    start(returningPlayer().with([] {
        for (const int outfit : kDateOutfits) PlayerState::get().addToLookBookDateOutfits(outfit);
    }));
    openLookBook(player);

    // A cell without its thumbnail says that the picture is missing, which fails the test.
    for (const int outfit : kDateOutfits) wearInLookBook(player, ChangeAvatarType::Outfit, outfit);
}

}  // namespace
