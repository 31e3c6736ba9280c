/*
 * Runs the Frenzy, a timed cut in gem prices for chosen NPCs, through the game's screens, both
 * where it starts free and where a pass has to be bought. The fixture sets the clock, publishes
 * the event's window and overrides the loaded parameters while the game starts, and the two offer
 * controllers then import them. The tests drive the player, move the clock and read prices from
 * the controller. The screen tours run again on a shorter screen, and a separate fixture checks
 * saved sample players for marks of a new storyline.
 */
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/layout/QELLayer.h"
#include "Base/server/QRSTime.h"
#include "host/app/SamplePlayer.h"
#include "host/java/classes/InappPurchaseManager.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchState.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/spending/Payment.h"
#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The sample's Frenzy, moved to 1 December 2025, before the winter events: 30 % off for two days, for NPCs 1009, 1005
// and 1010, to players of two days or more.
constexpr double kFrenzyStart = 1764547200;
constexpr double kDay = 86400;
// The window is five days and the free discount two, so a test can see the discount end while the
// event itself is still open.
constexpr double kFrenzyEnd = kFrenzyStart + 5 * kDay;
constexpr int kOwen = 1009;
constexpr int kSam = 1001;
constexpr int kFrenzyPass = 91010;

class Frenzy : public GameTest {
protected:
    explicit Frenzy(Size screen = View::kDefaultFrameSize) : GameTest(screen) {}

    /// A player of three days who has swiped past the first batch, a little before the Frenzy starts.
    void startBefore(ValueMap changes = {}, double time = kFrenzyStart - 5, bool onTheMatchTab = true) {
        player.clock().setWallTime(time);
        // Published, so that a restart keeps the window.
        publishParameters([](ValueMap& parameters) {
            ValueMap& frenzy = parameters["IAP"].asValueMap()["frenzyParameters"].asValueMap();
            frenzy["startTimestamp"] = kFrenzyStart;
            frenzy["endTimestamp"] = kFrenzyEnd;
        });
        start(returningPlayer().withGems(0).with([changes, time] {
            // Three days of play meet the event's minimum of two.
            SessionState::get().firstInstallTime = kFrenzyStart - 3 * kDay;
            MatchState::get().firstBatch = false;
            // The day's tasks were shown already, so that the Frenzy's popup is the one to come.
            UIGameState::get().dailyTasksPopupShownTimestamp = time;
            ValueMap& store = Parameters::get().parameterMaps["parameters"]["IAP"].asValueMap();
            // An empty offer keeps the first-purchase popup from coming before the Frenzy's.
            store["firstPurchaseOffer"] = ValueMap{};
            // A change replaces one key of the event's parameters and leaves the other keys as
            // they are.
            for (const auto& [key, value] : changes) store["frenzyParameters"].asValueMap()[key] = value;
            // The imports come after the edits, so that both controllers work from the changed
            // maps.
            FirstPurchaseOfferController::get().importParameters();
            FrenzyOfferController::get().importParameters();
        }));
        // The game may open on another tab, as it does while a mini-game event runs.
        if (onTheMatchTab) player.tap("Match");
    }

    /// Starts buying the pass from its popup before the event's end, and has the store confirm it `late` seconds after
    /// the end.
    bool passConfirmedLateStartsTheDiscount(double late) {
        startBefore({{"activatingProfileId", kFrenzyPass}}, kFrenzyEnd - 600, /*onTheMatchTab=*/false);
        player.until("purchaseButton");
        // A silent store leaves the purchase open after the tap, until `finish` confirms it below.
        store.silent = true;
        player.tap("purchaseButton");
        // The step is measured from the server time of this moment, so the time already spent on
        // reaching the popup does not count. With `late` = 20 the clock lands 20 seconds past the
        // end, and the store confirms half a second after that.
        player.clock().advance(kFrenzyEnd + late - QRSTime::currentTimeServer());
        player.wait(0.5);
        store.finish("frenzy_60");
        player.wait(1);
        return FrenzyOfferController::get().discountActivatedThisEvent();
    }

    // A choice of 10 gems costs 7 at 30 % off, so a result of 10 means that no discount applies.
    static int priceOfATenGemChoice(int npcId) { return FrenzyOfferController::getDiscountedPrice(10, npcId); }

    // The short-phone fixture overrides this, so that the same tour on two screens gives shots of
    // different names.
    virtual std::string name(const std::string& shot) const { return shot; }

    void shoot(const std::string& shot) {
        player.wait(1);
        screenshot(name(shot));
    }

    /// The free Frenzy's popup, its tab with both tutorials; then the pass's popup, banner and quick purchase.
    void visitEveryScreen() {
        startBefore();
        // The clock starts five seconds before the event, so the popup is waited for rather than
        // expected at once.
        player.until("FreeFrenzyEventPopup");
        shoot("frenzy_free_popup");
        player.tap("See them");
        player.until("FrenzyStepByStepTutorialMenu");
        shoot("frenzy_tutorial_0");
        player.tap("Tap to continue");
        shoot("frenzy_tutorial_1");
        player.tap("Tap to continue");
        player.untilGone("FrenzyStepByStepTutorialMenu");
        player.tap("DiscountTab");
        shoot("frenzy_grid");
        player.tap("infoButton");
        player.until("FrenzyInfoTutorialMenu");
        shoot("frenzy_info_0");
        player.tap("Tap to continue");
        shoot("frenzy_info_1");
        player.tap("Skip");
        player.untilGone("FrenzyInfoTutorialMenu");
    }

    void visitThePassesScreens() {
        startBefore({{"activatingProfileId", kFrenzyPass}, {"discountDurationInHours", 24}});
        player.until("BuyFrenzyEventPopup");
        shoot("frenzy_pass_popup");
        player.tap("exitButton");
        // The player has no gems, so a price of 500 brings up the quick purchase.
        buyIfPossible(500, {});
        player.until("QuickPurchaseMenu");
        shoot("frenzy_banner_in_quick_purchase");
        // The percent stands halfway between the pill above it and the one below.
        const Rect above = player.node("offerTitleBig").getWorldBoundingBox();
        const Rect below = player.node("offerTitleSmall").getWorldBoundingBox();
        // With y growing upwards, `minY` is the lower edge of the upper pill and `maxY` the upper
        // edge of the lower one. Edges at 300 and 200 would ask for a centre at 250, give or take
        // four scaled units.
        EXPECT_NEAR(player.node("percentLabel").getWorldBoundingBox().center().y, (above.minY() + below.maxY()) / 2,
                    QELLayer::scaled(4));
        player.tap("exitButton");
        FrenzyOfferController::get().showFrenzyQuickPurchase(QuickPurchaseMenuLocation::Middle);
        shoot("frenzy_quick_purchase");
    }

    // The tests use this side of the store to hold a purchase back and to confirm it at a time of
    // their choosing.
    host::java::InappPurchaseManager& store = java.get<host::java::InappPurchaseManager>();
};

class FrenzyOnAShortPhone : public Frenzy {
protected:
    FrenzyOnAShortPhone() : Frenzy(Size(750, 1334)) {}
    std::string name(const std::string& shot) const override { return shot + "_short"; }
};

TEST_F(Frenzy, AFreeFrenzyCutsPricesForItsNPCsUntilItsDiscountEnds) {
    startBefore();
    EXPECT_EQ(priceOfATenGemChoice(kOwen), 10);
    // Ten seconds carry the clock from five seconds before the event to five seconds into it.
    player.wait(10);
    player.until("FreeFrenzyEventPopup");
    EXPECT_TRUE(player.sees("30%"));
    EXPECT_EQ(priceOfATenGemChoice(kOwen), 7);
    EXPECT_EQ(priceOfATenGemChoice(kSam), 10);
    // Events reach the server with a delay, so its requests are looked at only after this wait.
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::FrenzyOfferDiscountStarted), ElementsAre(HasField("timestamp")));

    player.clock().advance(2 * kDay);
    player.until("Discount Frenzy has ended! Keep your eyes out for the next one!");
    EXPECT_EQ(priceOfATenGemChoice(kOwen), 10);
}

TEST_F(Frenzy, ItsOKLeadsThroughTheTabsTutorialOnce) {
    startBefore();
    player.until("FreeFrenzyEventPopup");
    player.tap("See them");
    player.until("FrenzyStepByStepTutorialMenu");
    player.tap("Tap to continue");
    player.tap("Tap to continue");
    player.untilGone("FrenzyStepByStepTutorialMenu");

    player.tap("DiscountTab");
    player.until("FrenzyNPCsMenu");
    player.tap("SwipingTab");
    player.until("swipeRightBtn");

    restart();
    // After the restart the daily tasks come up first and have to be closed before the match tab
    // can be reached.
    player.until("DailyTasksMenu");
    player.tap("exitButton");
    player.tap("Match");
    player.wait(2);
    EXPECT_FALSE(player.sees("FrenzyStepByStepTutorialMenu"));
}

TEST_F(Frenzy, ThePassStartsTheDiscountWhenItIsBought) {
    startBefore({{"activatingProfileId", kFrenzyPass}, {"discountDurationInHours", 24}});
    player.until("BuyFrenzyEventPopup");
    player.until("for 24 h");
    EXPECT_EQ(priceOfATenGemChoice(kOwen), 10);

    player.tap("€2.99");
    player.tap("Pay");
    player.untilGone("BuyFrenzyEventPopup");
    EXPECT_EQ(priceOfATenGemChoice(kOwen), 7);
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::InAppProductPurchased), SizeIs(1));
    // The server hears of the pass as a purchase, and no separate start of the discount is sent,
    // unlike with the free Frenzy.
    EXPECT_THAT(server.requests(RequestType::FrenzyOfferDiscountStarted), IsEmpty());
}

TEST_F(Frenzy, TheTabLeavesOutWhomAMatchedCounterpartStandsFor) {
    constexpr int kTheo = 1003, kThea = 1004;
    startBefore({{"discountAvailableOnlyForNpcIds", ValueVector{kTheo, kThea, kOwen}}});
    EXPECT_THAT(FrenzyOfferController::get().getFrenzyTabDiscountedNPCIds(), ElementsAre(kTheo, kThea, kOwen));

    // Once Theo has a state, Thea leaves the tab although her id is still in the parameters. The
    // others keep their order.
    ActiveNPCsState::get().createNPCState(*GameProfile::get().getNPCWithId(kTheo), QRSTime::currentTimeServer());
    EXPECT_THAT(FrenzyOfferController::get().getFrenzyTabDiscountedNPCIds(), ElementsAre(kTheo, kOwen));
}

/// Each sample player, for the cards of her matches on the Frenzy's tab and elsewhere.
class MatchesOfTheSamplePlayers : public GameTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Saves, MatchesOfTheSamplePlayers, testing::Values("regular", "reader", "chatting", "spent"),
                         [](const auto& info) { return info.param; });

TEST_P(MatchesOfTheSamplePlayers, NoneIsMarkedAsANewStoryline) {
    start(host::sampleSaves().at(GetParam()));
    const std::vector<int> matched = ActiveNPCsState::get().getAllMatchedNPCs();
    // Without a match the loop below would pass without checking anything.
    ASSERT_FALSE(matched.empty());
    for (const int npc : matched) EXPECT_FALSE(MatchController::get().isNPCHighlightedAsNewStoryline(npc)) << npc;
}

TEST_F(Frenzy, APassConfirmedUpTo30SecondsAfterTheEndStillStartsTheDiscount) {
    EXPECT_TRUE(passConfirmedLateStartsTheDiscount(20));
}

TEST_F(Frenzy, APassConfirmedLaterStartsNothing) {
    // Half a second of waiting comes on top, so the store confirms about 31.5 seconds after the
    // end, past the 30 seconds allowed.
    EXPECT_FALSE(passConfirmedLateStartsTheDiscount(31));
}

TEST_F(Frenzy, EveryScreenOfTheFrenzy) {
    visitEveryScreen();
}

TEST_F(FrenzyOnAShortPhone, EveryScreenOfTheFrenzy) {
    visitEveryScreen();
}

TEST_F(Frenzy, EveryScreenOfThePass) {
    visitThePassesScreens();
}

TEST_F(FrenzyOnAShortPhone, EveryScreenOfThePass) {
    visitThePassesScreens();
}

}  // namespace
