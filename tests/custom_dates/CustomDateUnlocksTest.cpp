/*
 * Checks what opens the custom-date event and its dates, and what happens when its window closes
 * or a date is interrupted. Love points and the bought pass are the two ways in, and the tests
 * compare CustomDateController's locks before and after them. Some tests restart the game to see
 * that choices, purchases and the story's place were saved. Others move the event's end in the
 * shared parameters and import them again, so the order of edit, import and onEnterForeground
 * matters there.
 */
#include "Base/content/Parameters.h"
#include "Base/downloads/BaseDatingDownloadController.h"
#include "custom_dates/offer/CustomDateOfferController.h"
#include "host/java/classes/MmpController.h"
#include "shell/state/PlayerState.h"
#include "tests/custom_dates/CustomDatesTest.h"

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

using CustomDateUnlocks = CustomDatesTest;

TEST_F(CustomDateUnlocks, TheOfferOfALockedEventCreditsItsGemsDressesThePlayerAndOpensTheEvent) {
    // With no love points given, the event is locked, and the start button leads to the offer
    // instead of the choice of a partner.
    start(dating({{kSam, kDatable}}));
    openCard();
    player.tap("Start a date");
    player.until("Date night pass");
    player.wait(1);
    screenshot("custom_date_offer");
    player.back();
    player.wait(1);
    EXPECT_TRUE(player.sees("Date night pass")) << "the back key leaves the offer open";

    player.tap("purchaseButton");
    player.tap("Pay");
    player.untilGone("Date night pass");
    // The starting 100 gems and the pass's 250 make 350, the sum that must still be there after
    // the restart.
    EXPECT_EQ(player.gems(), 100 + 250);
    EXPECT_EQ(PlayerState::get().outfitProfileId, 14101);
    EXPECT_FALSE(CustomDateController::get().isEventLocked(0));
    EXPECT_THAT(sent(RequestType::InAppProductPurchased), ElementsAre(HasField("placement", "CustomDate")));

    restart();
    EXPECT_FALSE(CustomDateController::get().isEventLocked(0));
    // The picnic needs 200 love points and this player has none, so the pass alone can have opened
    // it.
    EXPECT_FALSE(CustomDateController::get().isDateLocked(kPicnic, 0)) << "the offer opens every date";
    EXPECT_EQ(player.gems(), 350);
}

/// With and without the event's pass, which gives the dress.
class TheEventsDress : public CustomDatesTest, public testing::WithParamInterface<bool> {};

// Bool() runs the test with false and with true, and the names tell the two runs apart in the
// report.
INSTANTIATE_TEST_SUITE_P(Pass, TheEventsDress, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithThePass" : "WithoutIt"; });

TEST_P(TheEventsDress, IsSoldInTheClosetAtItsPriceWithItsMarkUntilThePassGivesIt) {
    const bool pass = GetParam();
    // The pass is offered while the event is locked, and love points open it without one.
    start(dating({{kSam, kDatable}}, pass ? 0 : 100));
    // Hands the purchase straight to the offer's controller, without the shop's screens. It is an
    // ASSERT because the checks below mean nothing if the pass was refused.
    if (pass) {
        ASSERT_TRUE(
            CustomDateOfferController::get()->onOfferBought("custom_date_unlock", QRSTime::currentTimeServer()));
    }
    // Read after the pass has been bought, so that gems credited by the offer do not blur the
    // dress's price. Without the pass the closet must take exactly 40 from this sum; with it,
    // nothing.
    const int gems = player.gems();
    pickTheRooftop();
    player.until("Midnight rose");
    player.wait(1);
    EXPECT_EQ(player.sees("specialBadgePlaceholder"), !pass);
    EXPECT_EQ(player.sees(std::to_string(kSpecialDressPrice)), !pass);

    player.tap("Wear this");
    player.until("Wear this");
    EXPECT_EQ(player.gems(), gems - (pass ? 0 : kSpecialDressPrice));
    // Holds in both runs: a dress given by the pass counts as bought, just as one paid for with
    // gems does.
    EXPECT_TRUE(CustomDateController::get().isSpecialOutfitBought());
}

TEST_F(CustomDateUnlocks, APurchaseThatTheStoreConfirmsLateCountsForHalfAMinuteAfterTheEnd) {
    start(dating({{kSam, kDatable}}));
    CustomDateOfferController& offer = *CustomDateOfferController::get();
    const double end = CustomDateController::get().getEndTimestamp();
    // A minute before the end is well within the window, so it must be the product's name that is
    // refused here.
    EXPECT_FALSE(offer.onOfferBought("gems_100", end - 60)) << "another product";
    // The refused calls come first, while the event is still locked, because an accepted one would
    // open it for good. With 31 seconds refused and 29 accepted, the limit is held to within a
    // second of thirty.
    EXPECT_FALSE(offer.onOfferBought("custom_date_unlock", end + 31));
    EXPECT_TRUE(CustomDateController::get().isEventLocked(0));
    EXPECT_TRUE(offer.onOfferBought("custom_date_unlock", end + 29));
    EXPECT_FALSE(CustomDateController::get().isEventLocked(0));
}

TEST_F(CustomDateUnlocks, TheLastLovePointsOfAChatOpenTheEventAndTheNextPinShowsHowFarItIs) {
    // Three points short of the 100 that open the event. It is active all the same: being active
    // and being unlocked are separate conditions.
    start(dating({{kSam, kDatable}}, 97));
    EXPECT_TRUE(CustomDateController::get().isEventLocked(0));
    EXPECT_TRUE(CustomDateController::get().isActive());
    openChat();
    player.tap("That's a very literate elbow.");
    // Points arrive while the chat goes on, and a gift may cover it and wait for a tap. Ten rounds
    // bound the loop, so a chat that pays too little fails at the check below instead of hanging.
    for (int taps = 0; taps < 10 && CustomDateController::get().getLovePointsCollected() < 100; ++taps) {
        if (player.sees("Tap to open your gift")) player.tap("Tap to open your gift");
        player.wait(1);
    }
    EXPECT_EQ(CustomDateController::get().getLovePointsCollected(), 100);
    // The new status brings its gift.
    readUntil("Tap anywhere to collect");
    player.tap("Tap anywhere to collect");
    player.untilGone("AnimatedIntimacyGift");
    EXPECT_FALSE(CustomDateController::get().isEventLocked(0));
    // The event that has just opened takes the player to its tab.
    player.tap("backButton");
    // No tab is tapped here: leaving the chat must lead to the mini-games by itself.
    player.until("MiniGameMenu");

    openCard();
    player.tap("Start a date");
    player.tap("dateButton_0");
    player.tap("datePin_85002");
    player.until("Collect more to unlock Picnic in the park!");
    player.wait(1);
    screenshot("custom_date_locked_date");
    // The 100 points that opened the event also count towards the picnic at 200, so the pin shows
    // them as half the way.
    EXPECT_EQ(player.textOf("collectedLovePoints"), "100/200");
    player.tap("OK");
    player.untilGone("collectedLovePoints");
    player.wait(1);
    EXPECT_TRUE(player.sees("Where shall we go?"));
    // Choosing a pin hides the others, so closing the card has to bring both back.
    EXPECT_TRUE(player.sees("datePin_85001") && player.sees("datePin_85002"));
}

TEST_F(CustomDateUnlocks, LovePointsThatOpenTheEventAreAnnouncedInTheChat) {
    start(dating({{kSam, kDatable}}, 97));
    openChat();
    player.tap("That's a very literate elbow.");
    player.until("Custom dates are open! Plan the perfect evening.");
    player.wait(0.5);
    screenshot("banner_custom_dates_open");
    EXPECT_THAT(java.get<host::java::MmpController>().events("NotificationShown"),
                Contains(HasField("Name", "CustomDatesUnlocked")));
}

TEST_F(CustomDateUnlocks, LovePointsThatOpenAnotherDateAreAnnouncedInTheChat) {
    // The event is already open at 197 points; three more reach the picnic's 200, so the banner
    // speaks of a new date and not of the event.
    start(dating({{kSam, kDatable}}, 197));
    openChat();
    player.tap("That's a very literate elbow.");
    player.until(
        [this] {
            // The banner has two wordings, and either will do.
            return player.sees("A new custom date is open.") || player.sees("Your love points opened a new date.");
        },
        "the banner of the date that opened");
    player.wait(0.5);
    screenshot("banner_custom_date_new");
    EXPECT_THAT(java.get<host::java::MmpController>().events("NotificationShown"),
                Contains(HasField("Name", "NewCustomDateUnlocked")));
}

TEST_F(CustomDateUnlocks, WhatWasChosenAndTheDateBeingReadSurviveLeavingAndARestart) {
    start(dating({{kSam, kDatable}}, 100));
    pickTheRooftop();
    player.tap("Wear this");
    player.until("Wear this");
    player.wait(1);
    // Leaves from the hairstyle's closet, with the outfit chosen and the hairstyle still open,
    // which is where the resumed set-up has to begin.
    player.tap("exitButton");
    player.untilGone("Wear this");
    EXPECT_FALSE(CustomDateController::get().inDateCreationScreen);

    restart();
    openCard();
    player.tap("Resume your date");
    player.until("Wear this");
    player.wait(1);
    screenshot("custom_date_resumed_hairstyle");
    EXPECT_TRUE(player.sees("Just as you are")) << "the player's own hairstyle comes first";
    player.tap("Wear this");
    player.tap("Tap to continue");
    player.tap("Wear this");
    // Stops at a question that is still unanswered, so the pause falls in the middle of the story.
    readUntil("The first star is out, and so is dessert. Which do I go for?");
    player.tap("backButton");
    player.wait(2);
    EXPECT_THAT(sent(RequestType::CustomDatePaused),
                ElementsAre(AllOf(HasField("NPCId", kSam), HasField("dateId", kRooftop))));

    restart();
    openCard();
    screenshot("custom_date_card_resume");
    EXPECT_TRUE(player.sees("Resume your date"));
    player.tap("Resume your date");
    // The resumed date goes straight back to the story. A set-up that began again would stop
    // readUntil at a closet, short of this answer.
    readUntil("Make a wish on the first star.");
}

TEST_F(CustomDateUnlocks, AWindowThatClosesOnTheEventsTabSaysTimesUpAtOnceAndTheTabGoes) {
    start(dating({{kSam, kDatable}}, 100));
    openCard();
    // As a new configuration would have it.
    engine::ValueMap& event = Parameters::get().parameterMaps["parameters"]["customDates"].asValueMap();
    // The map is held by reference, so this changes the game's own parameters; on a copy the
    // import below would find the old end.
    event["endTimestamp"] = QRSTime::currentTimeServer() + 30;
    CustomDateController::get().importParameters();
    CustomDateController::get().onEnterForeground();
    player.until("Time’s up!");
    EXPECT_FALSE(CustomDateController::get().isActive());
    screenshot("custom_date_times_up_on_the_tab");
    player.tap("Ok");
    player.untilGone("Time’s up!");
    player.untilGone("Games");
    EXPECT_FALSE(player.sees("CustomDateMenu"));
}

TEST_F(CustomDateUnlocks, AWindowThatClosesDuringADateLetsItEndAndThenSaysTimesUpOnce) {
    start(dating({{kSam, kDatable}}, 100));
    setUpTheRooftopDate();
    // As a new configuration would have it.
    engine::ValueMap& event = Parameters::get().parameterMaps["parameters"]["customDates"].asValueMap();
    event["endTimestamp"] = QRSTime::currentTimeServer() + 60;
    CustomDateController::get().importParameters();
    CustomDateController::get().onEnterForeground();
    // Half a minute past the new end: the event is no longer active, but the popup must hold back
    // while the story is open.
    player.wait(90);
    EXPECT_FALSE(CustomDateController::get().isActive());
    EXPECT_FALSE(player.sees("Time’s up!")) << "the date goes on to its end";

    player.tap("Steal a bite of dessert.");
    readUntil("Time’s up!");
    screenshot("custom_date_times_up");
    EXPECT_TRUE(player.sees("Darav Ozev is no longer available."));
    player.tap("Ok");
    player.untilGone("Time’s up!");
    // A visit to the chat and back gives the popup a chance to show again, which it must not take.
    openChat();
    leaveChat();
    player.wait(2);
    EXPECT_FALSE(player.sees("Time’s up!"));
}

TEST_F(CustomDateUnlocks, ALoadingScreenThatGivesUpLeavesTheSetupSoThatBannersComeBack) {
    start(dating({{kSam, kDatable}}, 100));
    pickTheRooftop();
    player.until("DateLoadingMenu");
    // Both flags are checked before the failure as well, so that the checks after it prove a
    // change.
    EXPECT_TRUE(CustomDateController::get().inDateCreationScreen);
    EXPECT_FALSE(CustomDateController::get().doesAllowNotifications());

    // Posts the failure that the loading screen listens for, so no real download has to fail.
    postNotification(kNotificationStoryDownloadFailed);
    player.tap("OK");
    player.untilGone("DateLoadingMenu");
    EXPECT_FALSE(CustomDateController::get().inDateCreationScreen);
    EXPECT_TRUE(CustomDateController::get().doesAllowNotifications());
}

}  // namespace
