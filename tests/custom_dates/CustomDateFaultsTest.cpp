/*
 * Tries custom dates at the edges of their content: no love points needed, a single mood, and an
 * offer naming an outfit that doesn't exist. Tests change the loaded profile or the parameters and
 * then ask the controllers or walk through the menus.
 */
#include "custom_dates/model/CustomDateProfile.h"
#include "custom_dates/offer/CustomDateOfferController.h"
#include "custom_dates/ui/ChooseCustomDateMenu.h"
#include "shell/state/PlayerState.h"
#include "tests/custom_dates/CustomDatesTest.h"

namespace {

using CustomDateEdges = CustomDatesTest;

// Returns the loaded profile itself, not a copy, so what a test changes here is what the app then
// uses.
CustomDateProfile& picnic() {
    return *GameProfile::get().getProfile(85002, tables::kCustomDates);
}

TEST_F(CustomDateEdges, ADateThatAsksForNoLovePointsIsOpenAndItsPinFull) {
    // No points are held and none are needed. A share of a zero threshold can't be worked out by
    // division, so full progress, 100, is expected outright.
    start(dating({{kSam, kDatable}}, 0).with([] { picnic().lovePointsThreshold = 0; }));
    EXPECT_FALSE(CustomDateController::get().isDateLocked(kPicnic, 0));
    EXPECT_EQ(ChooseCustomDateMenu::getDateUnlockProgress(picnic()), 100);
}

TEST_F(CustomDateEdges, ADateWithOneMoodShowsOneMoodButton) {
    // Takes off the last mood before the menus are opened, which leaves one to offer.
    start(dating({{kSam, kDatable}}, 200).with([] { picnic().moods.pop_back(); }));
    openCard();
    player.tap("Start a date");
    player.tap("dateButton_0");
    player.tap("datePin_85002");
    player.until("Let's go!");
    player.wait(1);
    EXPECT_TRUE(player.sees("Playful"));
    EXPECT_FALSE(player.sees("choiceBtn_1"));
}

TEST_F(CustomDateEdges, AnOfferWhoseOutfitIsMissingStillOpensTheEventAndLeavesThePlayerDressed) {
    start(dating({{kSam, kDatable}}));
    // Remembered before the purchase, to compare with afterwards.
    const int outfit = PlayerState::get().outfitProfileId;
    engine::ValueMap& event = Parameters::get().parameterMaps["parameters"]["customDates"].asValueMap();
    event["specialOutfitId"] = 999999;
    CustomDateOfferController& offer = *CustomDateOfferController::get();
    // The offer takes up the changed outfit id only when it imports again.
    offer.importParameters();

    // The purchase must still succeed and unlock the event; only the outfit is left out, and the
    // player keeps the old one.
    EXPECT_TRUE(offer.onOfferBought("custom_date_unlock", QRSTime::currentTimeServer()));
    EXPECT_FALSE(CustomDateController::get().isEventLocked(0));
    EXPECT_EQ(PlayerState::get().outfitProfileId, outfit);
}

}  // namespace
