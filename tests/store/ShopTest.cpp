/*
 * Plays the game on a simulated phone and checks what happens to gems, items and offers around a
 * purchase. The tests on the Store fixture start with a set number of gems, ask for an item or
 * open the shop, then settle the purchase through the store's sheet or by calling store.finish
 * themselves. Results are read from the player's gems, the fixture's counters and the requests
 * that reached the server. Two other fixtures measure the shop's layout on phones of different
 * sizes, and the plain tests at the end check price texts, label shadows and fees without starting
 * a game.
 */
#include <algorithm>
#include <limits>
#include <optional>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELLayer.h"
#include "Base/nodes/LabelLayout.h"
#include "engine/text/Label.h"
#include "host/java/Dialogs.h"
#include "host/java/StorePrice.h"
#include "host/java/classes/AdControllers.h"
#include "host/java/classes/InappPurchaseManager.h"
#include "shell/state/PlayerState.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"
#include "store/first_purchase/FirstPurchaseOfferState.h"
#include "store/offers/OfferColours.h"
#include "store/products/InAppProductProfile.h"
#include "store/products/RevenueFees.h"
#include "store/rewards/RewardType.h"
#include "store/shop/FreeGemsPopup.h"
#include "store/shop/RedesignedGemsInAppMenu.h"
#include "store/spending/Payment.h"
#include "tests/host/TimedEvents.h"
#include "tests/support/GameTest.h"
#include "tests/support/LabelFaults.h"
#include "tests/support/Matchers.h"
#include "tests/support/Phones.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr double kHour = 3600;
/// The package of 100 gems.
constexpr int kGems100Product = 90001;

// Fixture for the purchase tests. A test calls startWith first, as it changes the parameters along
// with the player's sample; buyItem and payFor then act on the running game.
class Store : public GameTest {
protected:
    /// Starts with these gems, and with the store's parameters changed.
    void startWith(int gems, ValueMap changes = {}) {
        // Each change replaces the whole value under its key, so a new firstPurchaseOffer map
        // keeps nothing of the old one. The offer's controller imports the parameters again
        // afterwards, so that it works from the changed map.
        start(returningPlayer().withGems(gems).with([changes] {
            ValueMap& store = Parameters::get().parameterMaps["parameters"]["IAP"].asValueMap();
            for (const auto& [key, value] : changes) store[key] = value;
            FirstPurchaseOfferController::get().importParameters();
        }));
    }

    /// Asks for an item, and counts how often it is paid for.
    void buyItem(float price, Node* shownAbove = nullptr) {
        // Both outcomes are counted rather than checked here, because one request can be refused
        // more than once before it is paid for, and a test must be able to see a second payment.
        buyIfPossible(price,
                      {.onSuccess = [this] { ++itemsPaid; }, .onFailure = [this] { ++refusals; }, .node = shownAbove});
    }

    // Goes through the store's sheet, so the store has to answer by itself. Tests that set
    // store.silent tap the price and call store.finish instead.
    void payFor(std::string_view button) {
        player.tap(button);
        player.tap("Pay");
        player.wait(0.5);
    }

    // Waits before it looks, since the game sends its events after a delay. The list holds what
    // has arrived since the test began, not only the latest purchase.
    std::vector<ValueMap> purchasesReported() {
        player.wait(kUntilEventsAreSent);
        return server.requests(RequestType::InAppProductPurchased);
    }

    // An empty map in place of the offer's parameters, which lets a refused purchase lead to the
    // quick purchase instead of the starter pack. It has the type of a map entry so that it can
    // stand among other changes in a ValueMap's braces.
    const std::pair<const std::string, Value> noStarterPack{"firstPurchaseOffer", ValueMap{}};
    host::java::InappPurchaseManager& store = java.get<host::java::InappPurchaseManager>();
    int itemsPaid = 0;
    // Counts the times the gems fell short, including a second time when a bought package still
    // doesn't cover the price.
    int refusals = 0;
};

TEST_F(Store, APackageIsCreditedReportedAndStillThereAfterARestart) {
    startWith(35);
    player.tap("Shop");
    player.wait(2);
    screenshot("shop");
    // A silent store leaves the purchase open until finish is called, which gives the test a
    // moment to see that touches are locked meanwhile.
    store.silent = true;
    player.tap("€4.99");
    EXPECT_FALSE(QELLayer::getTouchEnabledOnScreen());

    const std::string transaction = store.finish("gems_100");
    player.until("135");
    EXPECT_TRUE(QELLayer::getTouchEnabledOnScreen());
    EXPECT_THAT(purchasesReported(),
                ElementsAre(AllOf(HasField("transactionId", transaction), HasField("placement", "Shop"))));

    // The credited gems must have been saved: 35 + 100 = 135 is read again from the restarted
    // game.
    restart();
    EXPECT_EQ(player.gems(), 135);
}

TEST_F(Store, APackagesGemsPastTheCounterAreCutAndTheLogSaysSo) {
    // Leaves room for 40 more gems. Of the package's 100, 40 bring the counter from 2147483607 to
    // 2147483647, and the other 60 are reported as lost.
    startWith(std::numeric_limits<int>::max() - 40);
    store.silent = true;
    player.tap("Shop");
    player.wait(2);
    player.tap("€4.99");
    const std::string transaction = store.finish("gems_100");
    player.wait(1);
    EXPECT_EQ(player.gems(), std::numeric_limits<int>::max());
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(testing::HasSubstr(fmt::format(
                    "The store purchase {} bought gems_100 of 100 gems, more than the gem counter holds on top of the "
                    "player's 2147483607. It is credited up to the counter's end, 2147483647: 60 gems are lost",
                    transaction))));
}

TEST_F(Store, CancellingIsQuietAndAnErrorIsNot) {
    startWith(35);
    player.tap("Shop");
    player.tap("€4.99");
    player.until("*no money is taken*");
    screenshot("purchase_sheet");
    player.tap("Cancel");
    player.wait(0.5);
    // A cancelled purchase must unlock the touches as a paid one does, or the game would stay
    // stuck behind a closed sheet.
    EXPECT_TRUE(QELLayer::getTouchEnabledOnScreen());
    EXPECT_FALSE(player.sees("OK"));

    // From here the store answers with a failure, which has to be told in a dialog, whereas the
    // cancelled purchase left no OK to tap.
    store.status = 1;
    player.tap("€4.99");
    player.until("There is a problem with the Google Play store. Please try again later.");
    player.tap("OK");
    EXPECT_THAT(purchasesReported(), IsEmpty());
    EXPECT_EQ(player.gems(), 35);
}

TEST_F(Store, AnErrorIsToldInThePlayersLanguage) {
    java.language = "es";
    startWith(35);
    player.tap("Tienda");
    store.status = 1;
    // The price has a no-break space before the euro sign, so a plain space here would not match
    // the button's text.
    player.tap("4,99\u00a0€");
    player.until("Hay un problema con la tienda de Google Play. Inténtalo de nuevo más tarde.");
    EXPECT_TRUE(player.sees("Error"));
    screenshot("purchase_error_es");
    player.tap("Aceptar");
    player.untilGone("Aceptar");
    EXPECT_EQ(player.gems(), 35);
}

TEST_F(Store, PurchasesThatArriveDuringLoadingOrTwiceAreCreditedOnce) {
    // Only launches the game, without waiting for it to start, so that the purchases below arrive
    // while it is still loading.
    phone.launch(returningPlayer().withGems(0));
    for (const char* transaction : {"A", "B", "A"}) store.finish("gems_100", store.kPaid, transaction);
    store.finish("withdrawn_product", /*status=*/8);
    player.untilGameStarts();
    // B was already credited during loading, so its return must add nothing. Of the four paid
    // answers only transactions A and B count: two reports and 2 × 100 = 200 gems.
    store.finish("gems_100", store.kPaid, "B");
    EXPECT_THAT(purchasesReported(), SizeIs(2));

    restart();
    EXPECT_EQ(player.gems(), 200);
}

TEST_F(Store, ShortOfOneGemTheQuickPurchasePaysForTheItemOnceAndCloses) {
    startWith(9, {noStarterPack});
    // With 9 gems against a price of 10 the request is refused and the menu asks for the 1 that is
    // missing. The package then brings 9 + 100 = 109, and the item's price leaves 99.
    buyItem(10);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(player.textOf("neededAmount"), "1");
    player.wait(1);
    screenshot("quick_purchase");

    payFor("buyButton");
    EXPECT_EQ(itemsPaid, 1);
    EXPECT_EQ(player.gems(), 99);
    EXPECT_FALSE(player.sees("QuickPurchaseMenu"));
    EXPECT_THAT(purchasesReported(), ElementsAre(HasField("placement", "QuickPurchase")));
}

TEST_F(Store, ASuccessForAnotherProductDoesNotEndThisPurchase) {
    startWith(0, {noStarterPack});
    buyItem(20);
    store.silent = true;
    player.tap("buyButton");
    // This success names a product other than the one just ordered. The menu must go on waiting,
    // and the second's wait gives a wrong payment time to show itself.
    store.finish("gems_35");
    player.wait(1);
    EXPECT_EQ(itemsPaid, 0);

    store.finish("gems_100");
    player.untilGone("QuickPurchaseMenu");
    EXPECT_EQ(itemsPaid, 1);
}

TEST_F(Store, StillShortAfterBuyingTheNextMenuShowsTheSameNode) {
    startWith(0, {noStarterPack, {"popcornQuickPurchaseEnabled", true}});
    Node* option = Node::create();
    option->setName("option");
    option->setContentSize({100, 100});
    option->setPosition(200, 300);
    // The node is handed over with the request and has to be passed on to the second menu, still
    // at its own place.
    buyItem(60, option);
    player.wait(1);
    screenshot("popcorn_quick_purchase");

    payFor("buyButton_0");
    // Refused once with 0 gems and again after the first package, which still falls short of 60.
    // The second package brings the total to 70, so the item is paid for and 10 gems remain.
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(player.node("option").getWorldPosition(), Vec2(200, 300));
    payFor("buyButton_0");
    EXPECT_EQ(itemsPaid, 1);
    EXPECT_EQ(player.gems(), 10);
}

TEST_F(Store, TheShopPaysForAnItemOnceAndNotAtAllOnALaterVisit) {
    // With showMenu set, a refused request opens the shop itself instead of the quick purchase.
    startWith(0, {{"showMenu", true}});
    buyItem(10);
    payFor("€4.99");
    // The item was paid for with the first package, so this one is only credited: 200 − 10 leaves
    // 190 gems.
    payFor("€4.99");
    EXPECT_EQ(itemsPaid, 1);
    player.back();
    player.untilGone("RedesignedGemsInAppMenu");

    // 190 gems don't cover 250, so the shop opens for this item, and leaving it must drop the
    // request. The later package brings 290, enough for the item, yet itemsPaid stays at 1.
    buyItem(250);
    player.wait(2);
    screenshot("shop_over_a_screen");
    player.back();
    player.tap("Shop");
    payFor("€4.99");
    EXPECT_EQ(itemsPaid, 1);
    EXPECT_EQ(player.gems(), 290);
}

TEST_F(Store, AGiftPaysInsteadOfGemsButNotForWhatIsFree) {
    startWith(30);
    PlayerState::get().addGiftCountByType(RewardType::SpecialChoice, 1);
    // The free item must leave the gift alone, the first 25 takes the gift, and the second takes
    // gems: 30 − 25 = 5. Had the free item used up the gift, the last one would have been refused,
    // with only two paid.
    for (int price : {0, 25, 25}) tryGift(RewardType::SpecialChoice, price, {.onSuccess = [this] { ++itemsPaid; }});
    EXPECT_EQ(itemsPaid, 3);
    EXPECT_EQ(player.gems(), 5);
}

TEST_F(Store, APlayerWhoNeverPaidGetsOneStarterPackPopupAndThenItsBannerUntilItExpires) {
    startWith(0,
              {{"firstPurchaseOffer",
                ValueMap{{"enabled", true}, {"defaultProfileId", 93001}, {"occurrences", ValueVector{ValueMap{}}}}}});
    buyItem(10);
    player.wait(1);
    screenshot("starter_pack");
    EXPECT_THAT(FirstPurchaseOfferState::get().popupsShownInCurrentOccurrence, SizeIs(1));
    // The back button must neither close the popup nor bring up a second one.
    player.back();
    EXPECT_EQ(player.count("StarterPackPopup"), 1);

    player.tap("exitButton");
    player.tap("Shop");
    player.wait(2);
    screenshot("shop_with_starter_pack");
    EXPECT_TRUE(player.sees("offerTimerLabel"));

    // Jumps to ten seconds short of two hours and lets untilGone wait out the rest, so that the
    // banner has to leave an open shop by itself.
    player.clock().advance(2 * kHour - 10);
    player.untilGone("offerTimerLabel");
    EXPECT_FALSE(FirstPurchaseOfferController::get().isActive());
}

TEST_F(Store, BuyingTheStarterPackPaysForTheItemAndEndsTheOfferForGood) {
    startWith(0);
    buyItem(10);
    payFor("offerButton");
    EXPECT_EQ(itemsPaid, 1);
    // The pack's gems are credited before the price of 10 is taken, so 110 left means that the
    // pack gave 120.
    EXPECT_EQ(player.gems(), 110);

    restart();
    // 500 is more than the 110 gems left, so the request is refused again. The quick purchase must
    // answer it now, as the offer has been bought.
    buyItem(500);
    player.until("QuickPurchaseMenu");
}

TEST_F(Store, AOneTimeOfferAsksAgainBeforeItIsDeclinedForGood) {
    startWith(0,
              {{"firstPurchaseOffer",
                ValueMap{{"enabled", true}, {"defaultProfileId", 93002}, {"occurrences", ValueVector{ValueMap{}}}}}});
    buyItem(10);
    player.wait(1);
    screenshot("one_time_offer");
    player.tap("exitButton");
    player.wait(1);
    screenshot("one_time_confirmation");
    // Turning back from the confirmation shows the offer again and must not count as declining it.
    player.tap("Show me again");
    player.until("Just this once");

    player.tap("exitButton");
    player.until("Before you go");
    // Leaving the confirmation itself is what declines the offer. One request in all shows that
    // the first exit sent none, and the next refusal goes to the quick purchase.
    player.tap("exitButton");
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::FirstPurchaseOfferDeclined), SizeIs(1));
    buyItem(10);
    player.until("QuickPurchaseMenu");
}

TEST_F(Store, FreeGemsThatAreNotToBeHadCannotBeTapped) {
    java.get<host::java::RewardedAdController>().hasFill = false;
    java.answer("TapResearchController.isSurveyAvailable", false);
    startWith(0);
    // Builds the shop before its tab is opened, so that the sections can be made visible whatever
    // the parameters would show. What is tested is the buttons inside them.
    const QELLayer& shop = *HudHeader::get().initializeAndGetInAppMenu();
    for (const char* section : {"watchAdNode", "earnDiamondsNode", "dailyRewardNode"})
        shop.node(section).setVisible(true);
    player.tap("Shop");
    player.wait(2);
    player.scrollTo("dailyCurrentStreakAmount");
    player.wait(1);
    screenshot("shop_free_gems");
    EXPECT_THAT(player.describe(), testing::Not(testing::HasSubstr("watchAdButton")));

    HudLayer::get().showPopup(FreeGemsPopup::create(), Show::AtOnce);
    player.wait(1);
    screenshot("free_gems_popup");
    EXPECT_THAT(player.describe(), testing::Not(testing::HasSubstr("surveyButton")));
}

/// The daily reward's row on either phone, in English and in Spanish, whose words are the longer.
class DailyRow : public GameTest, public testing::WithParamInterface<PhoneAndLanguage> {
protected:
    // The screen's size has to be known when the game's fixture is built, while the language can
    // wait for SetUp, which still runs before the test starts the game.
    DailyRow() : GameTest(std::get<0>(GetParam())) {}

    void SetUp() override {
        GameTest::SetUp();
        java.answer("OrvaAndroidFunctions.getLanguageCode", std::get<1>(GetParam()));
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, DailyRow, everyPhoneAndLanguage(), phoneAndLanguageName);

/// Tomorrow's line lies in the middle of its node, as its text, gem and amount are laid out, whole, clear of the
/// button or the countdown beside it, with the streak in the middle below it: while today's reward waits, and once it
/// is collected.
TEST_P(DailyRow, TomorrowsLineIsCentredInItsWidthAndWhole) {
    start(returningPlayer());
    // Tapped by its node's name, because the caption changes with the language.
    player.tap("tab_0");
    player.wait(2);
    player.scrollTo("dailyCurrentStreakAmount");
    // The row ends the list: the rest of it comes out from behind the footer.
    const Vec2 middle = player.placeOf("dailyCurrentStreakAmount");
    player.drag(middle, middle - Vec2(0, 300));
    player.wait(1);

    // Run once for each state of the row, as collecting the reward changes what stands beside the
    // line.
    const auto expectTheLineCentred = [&](const std::string& shot) {
        screenshot("daily_row_" + shot + "_" + phoneAndLanguageName({GetParam(), 0}));
        const Rect line = player.node("getTomorrowNode").getWorldBoundingBox();
        const auto& caption = player.node<Label>("getTomorrowLabel");
        const Rect text = caption.getWorldBoundingBox();
        const Rect amount = player.node("dailyTomorrowRewardAmount").getWorldBoundingBox();
        const std::string said = player.textOf("getTomorrowLabel") + " " + player.textOf("dailyTomorrowRewardAmount");
        // Text, gem and amount count as one block, whose margins must match. In a node from 0 to
        // 200, a text that starts at 30 needs an amount that ends at 170, give or take 0.5.
        EXPECT_NEAR(text.minX() - line.minX(), line.maxX() - amount.maxX(), 0.5) << said << ", " << shot;
        // Equal margins alone would also pass for a line that sticks out equally far on both
        // sides.
        EXPECT_GT(text.minX(), line.minX()) << said << ", " << shot;
        EXPECT_LE(getLabelTextWidth(caption), caption.getDimensions().width + 0.5f)
            << "the text is cut: " << said << ", " << shot;

        // Faults are searched for on the whole screen, but only those on the row's own labels fail
        // this test.
        for (const LabelFault& fault : findLabelFaults()) {
            for (const char* part : {"getTomorrowLabel", "dailyTomorrowRewardAmount", "gemIcon", "currentStreakLabel",
                                     "dailyCurrentStreakAmount", "dailyTodayRewardCollectedLabel"}) {
                EXPECT_NE(fault.label->getName(), part) << fault.what() << " lies under " << fault.aboveName();
            }
        }
        const std::optional<Rect> streak = seenBoxOf(player.node("streakHolder"));
        ASSERT_TRUE(streak);
        EXPECT_NEAR(streak->center().x, line.center().x, 3) << said << " above " << player.textOf("currentStreakLabel");
    };
    expectTheLineCentred("to_collect");

    player.tap("dailyCollectButton");
    collectTheGift();
    player.scrollTo("dailyCurrentStreakAmount");
    player.drag(middle, middle - Vec2(0, 300));
    player.wait(1);
    // Without this stop, a reward that failed to be collected would have the first state measured
    // twice.
    ASSERT_TRUE(player.sees("dailyTodayRewardCollectedLabel"));
    expectTheLineCentred("collected");
}

/// On the day of every offer, at both sizes, as a player who has spent the gems she once bought.
class ShopOnTheDayOfEveryOffer : public GameTest, public testing::WithParamInterface<Size> {
protected:
    // The day is set before the game starts, so that its offers are already running when the shop
    // is built.
    ShopOnTheDayOfEveryOffer() : GameTest(GetParam()) { player.clock().setWallTime(kEveryEventsDay); }

    // The height in the name keeps the two phones' screenshots apart.
    void shot(const std::string& name) {
        player.wait(1);
        screenshot(name + "_" + std::to_string(static_cast<int>(GetParam().height)));
    }

    // This save opens with popups that come one after the other. Each is waited for before it is
    // closed, since one that came late would cover the Shop tab.
    void openTheShop() {
        start(host::sampleSaves().at("spent"));
        player.until("Daily tasks");
        player.tap("exitButton");
        player.until("Your fans sent gifts!");
        player.back();
        player.tap("Shop");
        player.until("Gem shop");
    }
};

// The names go by position: the first size is Tall and any other is Short. A third size would need
// a name of its own, as test names must differ.
INSTANTIATE_TEST_SUITE_P(Phones, ShopOnTheDayOfEveryOffer, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

TEST_P(ShopOnTheDayOfEveryOffer, EachRunningOfferHasItsBannerAboveThePackages) {
    openTheShop();
    shot("shop_offers");
    for (const char* banner : {"SeasonalPackageCell", "DatingShowOfferCell", "CustomDatePackageCell"}) {
        EXPECT_TRUE(player.sees(banner)) << banner;
    }
    // The winter sale's gems, with their extra, end inside its banner's margin.
    EXPECT_LT(player.node("420").getWorldBoundingBox().maxX(),
              player.node("SeasonalPackageCell").getWorldBoundingBox().maxX() - QELLayer::scaled(16));
}

TEST_P(ShopOnTheDayOfEveryOffer, ScrolledToItsEndTheListEndsWholeAboveTheFootersRaisedTab) {
    openTheShop();
    player.wait(2);  // Until its sections have grown in and it takes touches.
    for (int drag = 0; drag < 8; ++drag) player.drag({0.5f, 0.75f}, {0.5f, 0.25f}, 0.1);
    player.wait(2);
    shot("shop_end");

    // Heights grow upwards, so the list ends at the lowest minY of its sections. Hidden sections
    // are passed over, as they take no part in what the player sees.
    float listEnd = std::numeric_limits<float>::max();
    for (const Node* section : player.node("scrollableLayer").getChildren()) {
        if (section->isVisible()) listEnd = std::min(listEnd, section->getWorldBoundingBox().minY());
    }
    const float clipEnd = player.node("scrollableClip").getWorldBoundingBox().minY();
    // Shows that the drags really reached the end; otherwise the check against the raised tab
    // would say nothing about the last section.
    EXPECT_NEAR(listEnd, clipEnd, 1) << "the list has come to its end at the foot of its clip";
    EXPECT_GE(clipEnd, player.node("back_0").getWorldBoundingBox().maxY()) << "the list ends above the raised tab";
}

/// The phone's language, and how its store writes the price of the package of 100 gems.
class StorePrices : public Store, public testing::WithParamInterface<std::pair<std::string, std::string>> {};

// The store gives each price as a text of its own, which the game shows on its buttons as it came.
TEST_P(StorePrices, AreWrittenAsThePhonesStoreWritesThemAndShownAsWritten) {
    const auto& [language, price] = GetParam();
    java.language = language;
    startWith(35);
    player.tap("tab_0");
    player.wait(2);
    EXPECT_EQ(GameProfile::get().getProfile(kGems100Product, tables::kInAppProducts)->localPriceWithCurrency, price);
    player.tap(price);
    // The sheet belongs to the phone and not to the game, so it is looked for among the phone's
    // dialogs.
    player.until([&] { return java.dialogs().top() != nullptr; }, "the store's sheet");
    EXPECT_THAT(java.dialogs().top()->title, testing::EndsWith(price));
    screenshot("store_sheet_" + language);
}

INSTANTIATE_TEST_SUITE_P(, StorePrices,
                         testing::Values(std::pair<std::string, std::string>("en", "€4.99"),
                                         std::pair<std::string, std::string>("es", "4,99\u00a0€")),
                         [](const auto& info) { return info.param.first == "en" ? "English" : "Spanish"; });

TEST(StorePrice, IsWrittenInThePhonesLanguageAndInEnglishWhereThePhoneHasNoWordsForIt) {
    struct Case {
        double dollars;
        const char* language;
        const char* written;
    };
    // German and an empty language fall back to the English form. 0 and 100 show that two decimals
    // are written even for whole amounts.
    const Case cases[] = {
        {4.99, "en", "€4.99"},    {4.99, "es", "4,99\u00a0€"},   {4.99, "de", "€4.99"},  {4.99, "", "€4.99"},
        {0, "es", "0,00\u00a0€"}, {99.99, "es", "99,99\u00a0€"}, {100, "en", "€100.00"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(host::storePrice(test.dollars, test.language), test.written) << test.dollars << " " << test.language;
    }
}

TEST(OfferColours, AShadowTakesTheOffersColourUnblurredWhereTheLabelsOwnFalls) {
    const AutoManagedPtr<Label> label(Label::create());
    label->enableShadow(colors::kBlack, Size(2, -5), 4);
    // Only the colour comes from the offer, made fully opaque. The offset (2, -5) stays the
    // label's own, and its blur of 4 becomes 0.
    shadeOfferLabel(*label, {{"shadow", "10, 20, 30"}}, "shadow");
    EXPECT_EQ(label->getStyle().shadow, (TextStyle::Shadow{Color4B(10, 20, 30, 255), Size(2, -5), 0}));

    // With no colour given, the shadow turns white instead of keeping the one set before.
    shadeOfferLabel(*label, {}, "shadow");
    EXPECT_EQ(label->getStyle().shadow, (TextStyle::Shadow{colors::kWhite, Size(2, -5), 0}));
}

TEST(StoreFees, LeaveTheCountrysShareOrElseTheDefaultOne) {
    // Fees are percentages: 15 leaves 1 − 0.15 = 0.85 for KR, and FR, which isn't listed, takes
    // the default's 0.7. A fee of 150 would leave less than nothing, so XX gets the full factor 1
    // and not the default. A kind of fee that isn't listed also gives 1.
    const RevenueFees fees(R"({"default": {"iap_fee": 30}, "KR": {"iap_fee": 15}, "XX": {"iap_fee": 150}})");
    EXPECT_DOUBLE_EQ(fees.getNetFactor("KR", StoreFeeType::Purchase), 0.85);
    EXPECT_DOUBLE_EQ(fees.getNetFactor("FR", StoreFeeType::Purchase), 0.7);
    EXPECT_EQ(fees.getNetFactor("XX", StoreFeeType::Purchase), 1);
    EXPECT_EQ(fees.getNetFactor("FR", StoreFeeType::Subscription), 1);
    // Without a default entry even a listed country's fee is left unused.
    EXPECT_EQ(RevenueFees(R"({"KR": {"iap_fee": 15}})").getNetFactor("KR", StoreFeeType::Purchase), 1);
}

}  // namespace
