#include <algorithm>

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

TEST_F(LookBookOfDates, AnOutfitThatTheBookListsAlreadyHasOneCellAfterADate) {
    // Sea breeze, everyday wear that the sea weekend's closet offers, and Starlight, which the book sells.
    static constexpr int kWornOnDates[] = {14011, 14003};
    start(returningPlayer().with([] {
        for (const int outfit : kWornOnDates) PlayerState::get().addToLookBookDateOutfits(outfit);
    }));
    openLookBook(player);
    screenshot("look_book_after_dates");

    auto& book = player.node<LookBookMenu>("LookBookMenu");
    const engine::Node& cells = book.node("itemsNode");
    for (const int outfit : kWornOnDates) {
        EXPECT_EQ(std::ranges::count(book.getOptions(ChangeAvatarType::Outfit), outfit), 1) << outfit;
        EXPECT_EQ(std::ranges::count(cells.getChildren(), outfit, &engine::Node::getTag), 1) << outfit;
    }
}

}  // namespace
