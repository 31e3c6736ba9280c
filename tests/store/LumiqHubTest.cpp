/*
 * Follows web-shop purchases from the server's message to the player's balance, and checks that
 * each is credited once through repeats, restarts, kills and lost states. The main fixture starts
 * the game with changed parameters, places records on the server or in the device's queue, taps
 * the popups and compares gems, logged errors and what still waits on the server. Other tests work
 * on `LumiqHubState` alone: records become pending, are cleared into the processed ones, and go
 * through saving and loading while the time is passed in by hand. That shows when an id is
 * remembered and when it is forgotten.
 */
#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/saving/Decoder.h"
#include "Base/saving/Encoder.h"
#include "Base/saving/FieldList.h"
#include "Base/server/MessageType.h"
#include "Base/server/QRSTime.h"
#include "Base/server/ResponseType.h"
#include "Base/util/JsonHelpers.h"
#include "Base/util/TimeHelpers.h"
#include "engine/core/Files.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"
#include "store/hub/LumiqHubController.h"
#include "store/hub/LumiqHubPopupProfile.h"
#include "store/hub/LumiqHubState.h"
#include "store/spending/Payment.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Matchers.h"
#include "tests/support/Paths.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

// The expected balances count on this package giving 100 gems.
constexpr int kGems100 = 91001;
/// A package of a content that is not out yet.
constexpr int kNewPackage = 99999;

class Hub : public GameTest {
protected:
    explicit Hub(Size screen = View::kDefaultFrameSize) : GameTest(screen) {}

    /// Starts with these changes to the parameters "lumiqHub", and no first-purchase offer in the way.
    void startWith(ValueMap changes = {}, int gems = 0) {
        // These overrides are made in the loaded maps and are not published. The test of the day's
        // gift needs its parameters after a restart, so it publishes them instead of calling this.
        start(returningPlayer().withGems(gems).with([changes] {
            ValueMap& parameters = Parameters::get().parameterMaps["parameters"];
            for (const auto& [key, value] : changes) parameters["lumiqHub"].asValueMap()[key] = value;
            parameters["IAP"].asValueMap()["firstPurchaseOffer"] = ValueMap{};
            FirstPurchaseOfferController::get().importParameters();
            LumiqHubController::get().importParameters();
        }));
    }

    /// Opens the whole shop over the match tab, clear of the footer, which covers the end of its column.
    void openTheShopOverTheScreen() {
        // The flag is on only around this one call. With it off again, a later `buyIfPossible`
        // that the player cannot pay for brings the quick purchase, which the tour of the screens
        // relies on.
        Parameters::get().parameterMaps["parameters"]["IAP"].asValueMap()["showMenu"] = true;
        buyIfPossible(1000, {});
        Parameters::get().parameterMaps["parameters"]["IAP"].asValueMap()["showMenu"] = false;
    }

    std::vector<std::string> openedAddresses() const {
        std::vector<std::string> addresses;
        // The recorded calls add up over a test, so a second visit to the browser is expected
        // beside the first one and not in its place.
        for (const auto& arguments : java.calls("OrvaAndroidFunctions.openURL")) {
            addresses.push_back(std::get<std::string>(arguments.at(0)));
        }
        return addresses;
    }

    std::string pageFor(std::string_view option) const {
        // Only the option tells where the player came from: `IAPMenu` for the shop's button,
        // `PopUp` for the daily popup and `urlFetchTimeout` for a basket that the server did not
        // answer.
        return "https://shop.lumiq.game/hub?user-id=" + server.username() +
               "&platform=android&store=GooglePlayStore&referrer=Game&option=" + std::string(option);
    }

    static ValueVector aPurchase(std::string id, ValueVector packages, ValueVector freeGems) {
        // The result is a list of one record, ready to be sent; a test that needs the record
        // itself takes its front. The time is the same in each, so two purchases made here differ
        // by their ids.
        return {ValueMap{{"purchaseId", std::move(id)},
                         {"purchaseTimestamp", 1749643000.},
                         {"purchasedPackageProfileIds", std::move(packages)},
                         {"freeDailyRewards", std::move(freeGems)}}};
    }

    /// A saved game whose balance is below zero takes what waits for it at the start, once, as the balance takes any
    /// award: gems that leave it below zero are refused, and the log says so.
    struct BesideABalanceBelowZero {
        const char* name;
        int gems;
        ValueVector packages;
        ValueVector freeGems;
        /// The popup that shows the credit, if any lands.
        const char* popup;
        int gemsAfter;
        // Null means that nothing may be logged. Otherwise this text has to follow the purchase's
        // id directly, which is why the cases begin it with a space.
        const char* error = nullptr;
    };
    void creditBesideABalanceBelowZero(const BesideABalanceBelowZero& test, const std::string& id) {
        startWith();
        player.quit();
        // The balance is written into the server's saved game while the game is closed, so that
        // the next start loads it together with the waiting purchase.
        server.setSavedGame(withBalance(server.savedGame(), test.gems));
        server.pushLumiqHubPurchases(aPurchase(id, test.packages, test.freeGems));
        start();
        // Where the credit is refused there is no popup to close.
        if (test.popup) player.tap(test.popup);
        player.wait(kUntilEventsAreSent);
        EXPECT_EQ(player.gems(), test.gemsAfter);
        if (test.error) {
            EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(id + test.error)));
        } else {
            EXPECT_THAT(log.takeErrors(), IsEmpty());
        }
        // A refused credit is settled too: the purchase leaves the server's list and is not tried
        // again at the next start.
        EXPECT_THAT(server.lumiqHubPurchases(), IsEmpty());
        for (int start = 1; start <= 2; ++start) {
            restart();
            EXPECT_EQ(player.gems(), test.gemsAfter);
            EXPECT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
            EXPECT_FALSE(player.sees("Purchase Completed"));
        }
    }

    /// The client keeps on the device the server's message of these purchases, which it received and had yet to hand
    /// the game when the game was killed: the next start takes it.
    void keepOnTheDevice(const ValueVector& purchases) {
        // A queue that is missing or cannot be parsed counts as an empty map. The test quits the
        // game before each call, so the file is changed only while the game is closed.
        const std::string file = phone.appFolder() + "qrs/queue.qrs";
        ValueMap lists = orvautils::json::toValueMap(readFile(file).value_or("")).value_or(ValueMap{});
        lists["inQueue"].asValueVector().emplace_back(
            ValueMap{{"header", ValueMap{{"messageType", static_cast<int>(MessageType::Reply)},
                                         {"responseType", static_cast<int>(ResponseType::LumiqHubPurchases)},
                                         {"requestId", fmt::format("server-login-{}", ++keptMessages_)}}},
                     {"data", ValueMap{{"lumiqHubPurchases", purchases}}}});
        ASSERT_TRUE(replaceFile(file, orvautils::json::fromValueMap(lists)));
    }

    static std::string withBalance(const std::string& savedGame, int gems) {
        ValueMap game = orvautils::json::toValueMap(savedGame).value();
        // Only the gem count changes; the rest of the saved game goes back as it was.
        game["gameState"].asValueMap()["playerState"].asValueMap()["playerGems"] = gems;
        return orvautils::json::fromValueMap(game);
    }

    virtual std::string name(const std::string& shot) const { return shot; }

    /// Once the target is in sight and its screen has settled.
    void shootWhenShown(std::string_view target, const std::string& shot) {
        player.until(target);
        player.wait(1);
        screenshot(name(shot));
    }

    /// Every screen of the web shop, one after the other.
    void visitEveryScreen() {
        startWith({{"dailyRewardEnabled", true}});
        player.tap("Shop");
        shootWhenShown("LumiqHubPopup", "hub_popup");
        // The bubble, the shop's picture and the words under it keep clear of each other.
        const Rect bubble = player.node("speechBubble").getWorldBoundingBox();
        const Rect shop = player.node("infoBackground").getWorldBoundingBox();
        const Rect words = player.node("topText").getWorldBoundingBox();
        // With y growing upwards, a lower edge greater than the next one's upper edge means a gap
        // between the two. The three checks therefore put the bubble, the picture, the words and
        // the button below one another without overlap.
        EXPECT_GT(bubble.minY(), shop.maxY());
        EXPECT_GT(shop.minY(), words.maxY());
        EXPECT_GT(words.minY(), player.node("goButton").getWorldBoundingBox().maxY());

        // The day's gift, claimed on the web shop's page, comes back through the server.
        player.tap("Claim my gift");
        shootWhenShown("Claim 30 free gems", "hub_web_shop_page");
        player.tap("Claim 30 free gems");
        shootWhenShown("Back to the game", "hub_web_shop_receipt");
        player.tap("Back to the game");
        shootWhenShown("LumiqHubFreeGemsConfirmationPopup", "hub_free_gems");
        player.tap("Collect");
        player.wait(1);
        screenshot(name("hub_free_gems_credited"));
        EXPECT_EQ(player.gems(), 30);

        player.tap("€9.99");
        shootWhenShown("LumiqHubPromoPopup", "hub_promo");
        player.tapAt({0.5f, 0.05f});
        player.untilGone("LumiqHubPromoPopup");

        player.tap("Match");
        openTheShopOverTheScreen();
        player.scrollTo("lumiqHubButton");
        player.wait(1);
        screenshot(name("hub_shop_button"));
        player.tap("backButton");

        buyIfPossible(500, {});
        shootWhenShown("lumiqHubButton", "hub_quick_purchase_banner");

        player.tap("lumiqHubButton");
        player.tap("260 gems for €9.99");
        player.tap("Back to the game");
        shootWhenShown("Purchase Completed", "hub_purchase_completed");
    }

private:
    // Counts up for each kept message, so that the first gets the request id `server-login-1` and
    // the second `server-login-2`.
    int keptMessages_ = 0;
};

class HubOnAShortPhone : public Hub {
protected:
    HubOnAShortPhone() : Hub(Size(750, 1334)) {}
    std::string name(const std::string& shot) const override { return shot + "_short"; }
};

TEST_F(Hub, TheShopsButtonOpensTheWebShopForThisPlayerWhereAPackageIsBoughtForTheGame) {
    startWith();
    openTheShopOverTheScreen();
    player.scrollTo("lumiqHubButton");
    player.tap("lumiqHubButton");
    EXPECT_THAT(openedAddresses(), ElementsAre(pageFor("IAPMenu")));
    // The browser names the site and the page, not the query that names the player, and prices as the store does.
    player.until("shop.lumiq.game/hub");
    EXPECT_FALSE(player.sees("*user-id*"));

    player.tap("580 gems for €19.99");  // On the web shop's page.
    player.until("Thank you! 580 gems are on their way to your game.");
    player.tap("Back to the game");
    player.tap("OK");
    EXPECT_EQ(player.gems(), 580);
    // The purchase is stamped with the server's time at the credit; five seconds allow for the
    // steps in between.
    EXPECT_NEAR(LumiqHubState::get().lastLumiqHubPurchaseTimestamp, QRSTime::currentTimeServer(), 5);
}

TEST_F(Hub, AWebPurchaseIsCreditedOnceHoweverOftenItComes) {
    startWith();
    server.pushLumiqHubPurchases(aPurchase("web-1", {kGems100}, {30}));
    player.until("+30");
    // The balance already holds 100 gems of the package and 30 free ones before a popup is closed.
    // The popups only show a credit that has been made.
    EXPECT_EQ(player.gems(), 130);
    player.tap("Collect");
    player.tap("OK");
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::LumiqHubConsumePendingPurchases), SizeIs(1));

    // This sends the message again without adding the purchase to the server's list. The id is
    // known by now, so neither the gems nor the number of consume requests may change.
    server.sendServerMessage(ResponseType::LumiqHubPurchases,
                             {{"lumiqHubPurchases", aPurchase("web-1", {kGems100}, {30})}});
    player.wait(kUntilEventsAreSent);
    EXPECT_EQ(player.gems(), 130);
    EXPECT_THAT(server.requests(RequestType::LumiqHubConsumePendingPurchases), SizeIs(1));

    restart();
    EXPECT_EQ(player.gems(), 130);
    EXPECT_FALSE(player.sees("Purchase Completed"));
}

TEST_F(Hub, AMessageThatTheDeviceKeptAtAKillIsCreditedOnlyOnAStateThatLacksTheCredit) {
    // The server sent a credited purchase again, at the login of a return from the background, while the state that it
    // held was older; the game was killed before it took that message.
    startWith();
    // Taken before the credit, this state holds neither the gems nor the purchase's id. It is put
    // back below to play a server that missed the credit.
    const std::string beforeTheCredit = server.savedGame();
    const ValueVector purchase = aPurchase("web-40", {kGems100}, {});
    server.pushLumiqHubPurchases(purchase);
    player.tap("OK");
    player.until([&] { return server.lumiqHubPurchases().empty(); }, "the game's word");
    // Quitting leaves the server with a state that holds the credit, so the message kept on the
    // device must add nothing at the next start.
    player.quit();
    keepOnTheDevice(purchase);
    start();
    player.wait(kUntilEventsAreSent);
    EXPECT_EQ(player.gems(), 100);
    EXPECT_FALSE(player.sees("Purchase Completed"));

    // The state that the server holds is from before the credit.
    player.quit();
    server.setSavedGame(beforeTheCredit);
    keepOnTheDevice(purchase);
    start();
    player.tap("OK");
    // The older state began without gems, so 100 shows that the purchase was credited anew.
    // Without that credit the balance would be 0.
    EXPECT_EQ(player.gems(), 100);
    restart();
    EXPECT_EQ(player.gems(), 100);
    EXPECT_FALSE(player.sees("Purchase Completed"));
}

TEST_F(Hub, APurchaseThatArrivesWhileTheGameIsAwayIsCreditedAtTheNextStart) {
    startWith();
    player.quit();
    server.pushLumiqHubPurchases(aPurchase("web-2", {kGems100}, {}));
    startWith();
    player.until("Purchase Completed");
    EXPECT_EQ(player.gems(), 100);
}

TEST_F(Hub, APackageThatTheContentDoesNotKnowIsReportedAndWaitsForAContentThatKnowsIt) {
    startWith();
    server.pushLumiqHubPurchases(aPurchase("web-3", {kGems100, kNewPackage}, {}));
    // The known package is credited at once, while the purchase stays pending for the sake of the
    // unknown one.
    player.tap("OK");
    EXPECT_EQ(player.gems(), 100);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("web-3 bought package 99999, which this game's content")));
    player.wait(kUntilEventsAreSent);
    // One of that package alone credits nothing, so the game does not tell the server that it has credited it.
    server.pushLumiqHubPurchases(aPurchase("web-4", {kNewPackage}, {}));
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("web-4 bought package 99999")));
    EXPECT_FALSE(player.sees("Purchase Completed"));
    // The one request is for web-3, of which a part was credited. None follows for web-4.
    EXPECT_THAT(server.requests(RequestType::LumiqHubConsumePendingPurchases), SizeIs(1));

    restart();
    EXPECT_EQ(player.gems(), 100);
    // Both purchases are still pending after the restart, so each start reports the unknown
    // package again.
    EXPECT_THAT(log.takeErrors(), UnorderedElementsAre(HasSubstr("web-3 bought"), HasSubstr("web-4 bought")));
    EXPECT_THAT(LumiqHubState::get().pendingPurchases, UnorderedElementsAre(Key("web-3"), Key("web-4")));

    ValueVector packages =
        orvautils::json::toValueVector(readFile(buildPath("content/pack/basicGemsOffers.json")).value()).value();
    // From here on the content knows the package, worth 200 gems. Both web-3 and web-4 hold it, so
    // the next start credits it twice: 100 + 2 * 200 = 500. The 100 gems of web-3 that were
    // already credited must not come again.
    packages.emplace_back(ValueMap{{"profileId", kNewPackage}, {"gain", 200}, {"inAppProductProfileId", 90001}});
    server.offerContent("basicGemsOffers", orvautils::json::fromValueVector(packages));
    restart();
    player.tap("OK");
    EXPECT_EQ(player.gems(), 100 + 2 * 200);
    // With nothing left to wait for, both purchases leave the pending ones, and the restart below
    // finds nothing to credit.
    EXPECT_THAT(LumiqHubState::get().pendingPurchases, IsEmpty());
    restart();
    EXPECT_EQ(player.gems(), 100 + 2 * 200);
    EXPECT_FALSE(player.sees("Purchase Completed"));
}

TEST_F(Hub, ARecordWithoutATimeIsCreditedOnceOverFiveStarts) {
    startWith();
    // The record has no time at all, so the id alone has to keep it from being credited again.
    server.pushLumiqHubPurchases({ValueMap{{"purchaseId", "web-5"},
                                           {"purchasedPackageProfileIds", ValueVector{kGems100}},
                                           {"freeDailyRewards", ValueVector{30}}}});
    player.tap("Collect");
    player.tap("OK");
    EXPECT_EQ(player.gems(), 130);
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        restart();
        EXPECT_EQ(player.gems(), 130);
        EXPECT_FALSE(player.sees("Purchase Completed"));
    }
}

TEST_F(Hub, RecordsThatTheAccountKeptWithoutATimeOrWithFieldsOfAnotherKindAreCreditedOnceOverFiveStarts) {
    startWith();
    player.quit();
    // This record holds its package id as text instead of a number, and then a word in place of
    // its time. Both must still lead to one credit.
    ValueMap yesterday = aPurchase("web-12", {std::to_string(kGems100)}, {}).front().asValueMap();
    yesterday["purchaseTimestamp"] = "yesterday";
    server.keepLumiqHubPurchases({ValueMap{{"purchaseId", "web-10"},
                                           {"purchasedPackageProfileIds", ValueVector{kGems100}},
                                           {"freeDailyRewards", ValueVector{10}}},
                                  ValueMap{{"purchaseId", "web-11"},
                                           {"purchaseTimestamp", 0},
                                           {"purchasedPackageProfileIds", ValueVector{}},
                                           {"freeDailyRewards", ValueVector{20}}},
                                  yesterday});
    start();
    player.tap("Collect");
    player.tap("OK");
    // The first record gives 100 + 10, the second 20 and the third 100, which makes 230.
    EXPECT_EQ(player.gems(), 230);
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        restart();
        EXPECT_EQ(player.gems(), 230);
        EXPECT_FALSE(player.sees("Purchase Completed"));
        EXPECT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
    }
}

/// Web-shop records that wait on the server for her next start, beside her 100 gems, and what she has once they are
/// credited.
struct AtOneLogin {
    const char* name;
    ValueVector records;
    // The balance after the credit, with the 100 gems of the start included.
    int gems;
    // Tapped in this order. A case with a package needs "OK" after "Collect".
    std::vector<const char*> popups = {"Collect"};
};

/// Gifts of a gem, each timed as `time` says: at no time, where it gives none.
ValueVector giftsOfAGem(int count, const std::function<std::optional<double>(int number)>& time) {
    ValueVector gifts;
    for (int number = 0; number < count; ++number) {
        ValueMap gift{{"purchaseId", fmt::format("web-gift-{}", number)}, {"freeDailyRewards", ValueVector{1}}};
        // Where the function gives no time, the key is left out altogether, which is not the same
        // as a time of zero.
        if (const auto at = time(number)) gift["purchaseTimestamp"] = *at;
        gifts.emplace_back(std::move(gift));
    }
    return gifts;
}

ValueVector with(ValueVector records, ValueMap record) {
    // The extra record goes to the end, so it comes last in the message even where its time is the
    // earliest.
    records.emplace_back(std::move(record));
    return records;
}

/// A little before the clock of the tests' starts.
constexpr double kBefore = 1749600000;

class HubAtOneLogin : public Hub, public testing::WithParamInterface<AtOneLogin> {};

TEST_P(HubAtOneLogin, AreCreditedOnceOverFiveStartsHoweverOftenTheyCome) {
    startWith({}, 100);
    player.quit();
    server.keepLumiqHubPurchases(GetParam().records);
    start();
    for (const char* popup : GetParam().popups) player.tap(popup);
    EXPECT_EQ(player.gems(), GetParam().gems);

    // All the records come a second time in one message, while the game is running and knows their
    // ids.
    server.sendServerMessage(ResponseType::LumiqHubPurchases, {{"lumiqHubPurchases", GetParam().records}});
    player.wait(kUntilEventsAreSent);
    EXPECT_EQ(player.gems(), GetParam().gems);
    EXPECT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        restart();
        EXPECT_EQ(player.gems(), GetParam().gems);
        EXPECT_FALSE(player.sees("Purchase Completed"));
        EXPECT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
    }
    EXPECT_THAT(server.lumiqHubPurchases(), IsEmpty());
    // However many records come together, and whatever their times, none of them may be reported
    // as an error.
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

// Each total is the 100 gems of the start plus what all the records give. For the package beside
// 150 gifts that is 100 + 150 + 100 = 350, and for the large gift 100 + 100 + 10000 = 10200. The
// last argument makes the test's name from the case's, which has no spaces because GoogleTest
// allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    , HubAtOneLogin,
    testing::Values(AtOneLogin{"A101ASecondApart", giftsOfAGem(101, [](int number) { return kBefore + number; }), 201},
                    AtOneLogin{"A150AtOneTime", giftsOfAGem(150, [](int) { return kBefore; }), 250},
                    AtOneLogin{"A250WithNoTime", giftsOfAGem(250, [](int) { return std::nullopt; }), 350},
                    AtOneLogin{"TenThousandGemsBeside100",
                               with(giftsOfAGem(100, [](int) { return kBefore; }),
                                    ValueMap{{"purchaseId", "web-big"}, {"freeDailyRewards", ValueVector{10000}}}),
                               10200},
                    AtOneLogin{"OneTimedADayBefore100",
                               with(giftsOfAGem(100, [](int) { return kBefore; }),
                                    ValueMap{{"purchaseId", "web-late"},
                                             {"purchaseTimestamp", kBefore - kSecondsPerDay},
                                             {"freeDailyRewards", ValueVector{10}}}),
                               210},
                    AtOneLogin{"OneTimedAt1sBeside100",
                               with(giftsOfAGem(100, [](int) { return kBefore; }),
                                    ValueMap{{"purchaseId", "web-early"},
                                             {"purchaseTimestamp", 1},
                                             {"freeDailyRewards", ValueVector{10}}}),
                               210},
                    AtOneLogin{"APackageBeside150",
                               with(giftsOfAGem(150, [](int) { return kBefore; }),
                                    ValueMap{{"purchaseId", "web-package"},
                                             {"purchaseTimestamp", kBefore - 1},
                                             {"purchasedPackageProfileIds", ValueVector{kGems100}}}),
                               350,
                               {"Collect", "OK"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hub, RecordsThatComeOneAStartAreCreditedOnceEachThoughEveryOneBeforeComesAgainAtEachStart) {
    // Past a hundred, as the game once kept.
    constexpr int kStarts = 120;
    startWith({}, 100);
    ValueVector records;
    for (int login = 1; login <= kStarts; ++login) {
        SCOPED_TRACE(testing::Message() << "start " << login);
        player.quit();
        server.pushLumiqHubPurchases(
            {ValueMap{{"purchaseId", fmt::format("web-{}", login)}, {"freeDailyRewards", ValueVector{1}}}});
        // The record is read back from the server, so that the repeats are sent as the server
        // holds them and not as the test wrote them.
        records.push_back(server.lumiqHubPurchases().back());
        start();
        player.tap("Collect");
        server.sendServerMessage(ResponseType::LumiqHubPurchases, {{"lumiqHubPurchases", records}});
        player.wait(kUntilEventsAreSent);
        // At the third start, for example, the message brings web-1 to web-3 again and the balance
        // must stay at 103. An assertion ends the test at the first start that goes wrong.
        ASSERT_EQ(player.gems(), 100 + login);
        ASSERT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
    }
    restart();
    EXPECT_EQ(player.gems(), 100 + kStarts);
    // All 120 ids are still remembered, so no fixed limit of a hundred has pushed out the oldest.
    EXPECT_THAT(LumiqHubState::get().processedPurchases, SizeIs(kStarts));
}

/// Where a record holds no "purchaseId", if anywhere.
struct WithoutAnId {
    const char* name;
    // An absent value means that the record has no such key, while `Value()` is a key that is
    // there and holds null.
    std::optional<Value> id;
};
const WithoutAnId kWithoutAnId[] = {{"no id", std::nullopt}, {"an empty id", Value("")}, {"a null id", Value()}};

ValueMap aGiftWithout(const WithoutAnId& id, int gems, double time = 0) {
    ValueMap gift{{"freeDailyRewards", ValueVector{gems}}};
    // A time of zero leaves the key out of the record.
    if (time > 0) gift["purchaseTimestamp"] = time;
    if (id.id) gift["purchaseId"] = *id.id;
    return gift;
}

TEST_F(Hub, ARecordWithoutAnIdThatReachesTheGameIsRefusedWithAnErrorAndTheRestCredited) {
    int gems = 100;
    startWith({}, gems);
    for (const WithoutAnId& test : kWithoutAnId) {
        SCOPED_TRACE(test.name);
        // The running balance makes the id different in each round: web-named-100, web-named-110
        // and web-named-120.
        const ValueMap named = aPurchase(fmt::format("web-named-{}", gems), {}, {10}).front().asValueMap();
        // The message goes straight to the game. Had the record been put on the server's list, the
        // server would have given it an id, as the next test shows.
        server.sendServerMessage(ResponseType::LumiqHubPurchases,
                                 {{"lumiqHubPurchases", ValueVector{aGiftWithout(test, 20, 1749643000.5), named}}});
        player.tap("Collect");
        // Only the named gift of 10 counts; the 20 gems of the record without an id are refused.
        gems += 10;
        EXPECT_EQ(player.gems(), gems);
        EXPECT_THAT(log.takeErrors(),
                    ElementsAre(HasSubstr("The web shop sent a purchase without a \"purchaseId\", at 1749643000.5, of "
                                          "packages [] and free gems [20]. It is not credited")));
        restart();
        EXPECT_EQ(player.gems(), gems);
        EXPECT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
        EXPECT_THAT(log.takeErrors(), IsEmpty());
    }
}

TEST_F(Hub, RecordsWithoutAnIdThatTheServerKeptAreGivenOneAndCreditedOnceEachOverFiveStarts) {
    int gems = 100;
    startWith({}, gems);
    for (const WithoutAnId& test : kWithoutAnId) {
        SCOPED_TRACE(test.name);
        // The ids are made by the server and unknown to the test, so the new ones are found by
        // comparing with the purchases processed before this round.
        const LumiqHubState::Purchases before = LumiqHubState::get().processedPurchases;
        // While she plays, and at her next start.
        server.pushLumiqHubPurchases({aGiftWithout(test, 10)});
        player.tap("Collect");
        player.quit();
        server.keepLumiqHubPurchases({aGiftWithout(test, 20)});
        start();
        player.tap("Collect");
        // One gift of 10 while the game runs and one of 20 at the next start.
        gems += 30;
        EXPECT_EQ(player.gems(), gems);
        // Both again, under the ids that the server gave them.
        ValueVector named;
        for (const auto& [id, record] : LumiqHubState::get().processedPurchases) {
            if (before.contains(id)) continue;
            named.emplace_back(ValueMap{{"purchaseId", id},
                                        {"purchaseTimestamp", record.purchaseTimestamp},
                                        {"freeDailyRewards", ValueVector{record.freeDailyRewards.at(0)}}});
        }
        // Exactly the two records of this round must be new. If they shared an id, or one were not
        // remembered, the repeat below would prove nothing.
        ASSERT_THAT(named, SizeIs(2));
        server.sendServerMessage(ResponseType::LumiqHubPurchases, {{"lumiqHubPurchases", named}});
        player.wait(kUntilEventsAreSent);
        EXPECT_EQ(player.gems(), gems);
        for (int start = 1; start <= 5; ++start) {
            SCOPED_TRACE(testing::Message() << "start " << start);
            restart();
            EXPECT_EQ(player.gems(), gems);
            EXPECT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
        }
        EXPECT_THAT(server.lumiqHubPurchases(), IsEmpty());
        EXPECT_THAT(log.takeErrors(), IsEmpty());
    }
}

TEST_F(Hub, ASalePurchaseWhoseStateIsLostAfterTheGamesWordIsCreditedWithTheSalesGems) {
    // A day of the sample's winter sale, which adds 50 gems to the package of 100.
    constexpr double kADayOfTheSale = 1766232000;
    player.clock().setWallTime(kADayOfTheSale);
    startWith();
    // The game says that it has credited the purchase, and is killed before its state reaches the server.
    std::function<void()> handOver = std::exchange(server.onEventsAcknowledged, nullptr);
    server.pushLumiqHubPurchases({ValueMap{{"purchaseId", "web-13"},
                                           {"purchasedPackageProfileIds", ValueVector{kGems100}},
                                           {"freeDailyRewards", ValueVector{}}}});
    player.tap("OK");
    // 100 gems of the package and 50 of the sale.
    EXPECT_EQ(player.gems(), 150);
    player.until([&] { return !server.requests(RequestType::LumiqHubConsumePendingPurchases).empty(); },
                 "the game's word");
    // The game is killed and not quit, so that its state with the credit does not get to the
    // server on the way out.
    phone.terminate();
    // The handler is back before the next start, so that the state of the second credit reaches
    // the server and the restarts below find it there.
    server.onEventsAcknowledged = std::move(handOver);

    // The game credits it again on the state that lacks it, as it credits it.
    start();
    player.tap("OK");
    EXPECT_EQ(player.gems(), 150);
    for (int start = 1; start <= 2; ++start) {
        restart();
        EXPECT_EQ(player.gems(), 150);
        EXPECT_FALSE(player.sees("Purchase Completed"));
    }
}

TEST_F(Hub, APurchaseWhoseStateIsLostAfterTheGamesWordIsCreditedAgainOnceOfEachKind) {
    // The server tells a state that holds a credit by the marks that the game writes of each kind: were they to part,
    // the purchase would be lost here, or credited at every start.
    struct Case {
        const char* name;
        ValueVector packages;
        ValueVector gifts;
        std::vector<const char*> popups;
        int gems;
    };
    const Case cases[] = {
        {"a gift", {}, {30}, {"Collect"}, 30},
        {"a package", {kGems100}, {}, {"OK"}, 100},
        {"a package and a gift", {kGems100}, {20}, {"Collect", "OK"}, 120},
    };
    startWith();
    int gems = 0;
    // Raised before use, so the ids run from web-21 to web-23.
    int number = 20;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string id = fmt::format("web-{}", ++number);
        // Without this handler the server acknowledges the game's events but does not get its
        // state. The purchase then leaves the server's list although the saved state lacks the
        // credit, which is the loss this test is about.
        std::function<void()> handOver = std::exchange(server.onEventsAcknowledged, nullptr);
        // At the server's time, after the last: a state tells what it holds by the time of its newest credit.
        server.pushLumiqHubPurchases({ValueMap{
            {"purchaseId", id}, {"purchasedPackageProfileIds", test.packages}, {"freeDailyRewards", test.gifts}}});
        for (const char* popup : test.popups) player.tap(popup);
        // Waiting for the empty list makes sure that the game's word has arrived before the kill.
        player.until([&] { return server.lumiqHubPurchases().empty(); }, "the game's word");
        phone.terminate();
        server.onEventsAcknowledged = std::move(handOver);

        start();
        for (const char* popup : test.popups) player.tap(popup);
        gems += test.gems;
        // The rounds build on each other, so the totals are 30, 130 and 250. A credit that was
        // lost would leave the balance lower, and one made twice would leave it higher.
        EXPECT_EQ(player.gems(), gems);
        restart();
        EXPECT_EQ(player.gems(), gems);
        EXPECT_FALSE(player.sees("Purchase Completed"));
        EXPECT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
    }
}

TEST_F(Hub, AGiftThatIsNoneOrPastTheGemCounterIsRefusedAndTheRestCredited) {
    constexpr int kMostGems = std::numeric_limits<int>::max();
    startWith();
    // The first gift fills the counter from 0 to its end at 2147483647, so there is no room for
    // the single gem that follows.
    server.pushLumiqHubPurchases(aPurchase("web-6", {}, {kMostGems, 1}));
    player.tap("Collect");
    EXPECT_EQ(player.gems(), kMostGems);
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("web-6 gives 1 free gems, more than the gem counter holds on top")));

    // None of the three can be credited: -50 and 0 are no gifts, and 3000000000 does not fit an
    // `int`. The last is reported first, so a value out of range is caught before the gifts are
    // gone through one by one.
    server.pushLumiqHubPurchases(aPurchase("web-7", {}, {-50, 0, 3e9}));
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("web-7 holds 3000000000 in \"freeDailyRewards\""),
                                              HasSubstr("web-7 gives -50 free gems, which is no gift"),
                                              HasSubstr("web-7 gives 0 free gems, which is no gift")));
    EXPECT_EQ(player.gems(), kMostGems);
    // A purchase whose gifts are all refused is still taken off the server's list. Only an unknown
    // package makes a purchase wait.
    EXPECT_THAT(server.lumiqHubPurchases(), IsEmpty());
    for (int start = 1; start <= 2; ++start) {
        restart();
        EXPECT_EQ(player.gems(), kMostGems);
    }
}

TEST_F(Hub, GemsBesideABalanceBelowZeroAreCreditedOnceWhereTheyLiftItToZeroAndElseRefusedWithAnError) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    // What counts is the balance after the credit. From -50, a gift of 60 gives 10 and one of 50
    // gives 0, and both are credited; a gift of 10 would give -40 and is refused. In the same way
    // the package of 100 lifts -50 to 50, but would leave -150 at -50.
    const BesideABalanceBelowZero cases[] = {
        {"a gift that lifts it", -50, {}, {60}, "Collect", 10},
        {"a gift that lifts it to zero", -50, {}, {50}, "Collect", 0},
        {"a gift that leaves it below",
         -50,
         {},
         {10},
         nullptr,
         -50,
         " gives 10 free gems, which leave the player's balance of -50 below zero. They are not credited"},
        {"a gift beside the lowest balance",
         kLeast,
         {},
         {10},
         nullptr,
         kLeast,
         " gives 10 free gems, which leave the player's balance of -2147483648 below zero"},
        {"a package that lifts it", -50, {kGems100}, {}, "OK", 50},
        {"a package that leaves it below",
         -150,
         {kGems100},
         {},
         nullptr,
         -150,
         " bought package 91001 of 100 gems, which leave the player's balance of -150 below zero. They are lost"},
    };
    int number = 30;
    for (const BesideABalanceBelowZero& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case has an id of its own, from web-31 on, so that none can be taken for a repeat
        // of the one before.
        creditBesideABalanceBelowZero(test, fmt::format("web-{}", ++number));
    }
}

TEST_F(Hub, APackagePastTheGemCounterIsCreditedToItsEndAndTheLogSaysWhatIsLost) {
    constexpr int kMostGems = std::numeric_limits<int>::max();
    // The balance is 2147483600 and has room for 47 more gems, so 53 of the package's 100 are
    // lost. A package is credited in part, unlike a free gift that does not fit, which is refused
    // whole.
    startWith({}, kMostGems - 47);
    server.pushLumiqHubPurchases(aPurchase("web-9", {kGems100}, {}));
    player.tap("OK");
    EXPECT_EQ(player.gems(), kMostGems);
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("web-9 bought package 91001 of 100 gems, more than the gem "
                                      "counter holds on top of the player's 2147483600. It is "
                                      "credited up to the counter's end, 2147483647: 53 gems are lost")));
}

/// A balance near the gem counter's end, and what the log says of a web-shop purchase on a day of the sale.
struct NearTheCounter {
    const char* name;
    int gems;
    // One piece of text for each error that is expected. An empty list means that none may be
    // logged.
    std::vector<std::string> logged;
};

class HubSaleNearTheCounter : public Hub, public testing::WithParamInterface<NearTheCounter> {};

// The package's own gems are credited first, and the sale's extra on top of them.
TEST_P(HubSaleNearTheCounter, CreditsTheSalesExtraToTheCountersEndAndTheLogSaysWhatIsLost) {
    // A `long long`, so that the sum below can go past the largest `int` before it is cut back to
    // it.
    constexpr long long kMostGems = std::numeric_limits<int>::max();
    // A day of the sample's winter sale, which adds 50 gems to the package of 100.
    constexpr double kADayOfTheSale = 1766232000;
    player.clock().setWallTime(kADayOfTheSale);
    startWith({}, GetParam().gems);
    server.pushLumiqHubPurchases(aPurchase("web-9", {kGems100}, {}));
    player.tap("OK");
    // With 120 gems of room, the 150 of package and extra would end 30 past the counter, so the
    // balance stops at the counter's end.
    EXPECT_EQ(player.gems(), std::min(GetParam().gems + 150LL, kMostGems));
    // The number of errors differs from case to case, so the matchers are gathered at run time.
    // Their order is left open.
    std::vector<testing::Matcher<const std::string&>> logged;
    for (const std::string& line : GetParam().logged) logged.push_back(HasSubstr(line));
    EXPECT_THAT(log.takeErrors(), testing::UnorderedElementsAreArray(logged));
}

// With 150 gems of room everything fits exactly. With 120, the package leaves room for 20 and the
// extra of 50 loses 30. With 47, the package loses 53 and fills the counter, so the whole extra is
// lost and a second error says so.
INSTANTIATE_TEST_SUITE_P(
    , HubSaleNearTheCounter,
    testing::Values(
        NearTheCounter{"AllFit", std::numeric_limits<int>::max() - 150, {}},
        NearTheCounter{"TheExtraIsCut",
                       std::numeric_limits<int>::max() - 120,
                       {"The sale's extra of 50 gems with gems_100 is more than the gem counter holds on top of the "
                        "player's 2147483627. It is credited up to the counter's end, 2147483647: 30 gems are lost"}},
        NearTheCounter{
            "ThePackageIsCutAndTheExtraLost",
            std::numeric_limits<int>::max() - 47,
            {"web-9 bought package 91001 of 100 gems, more than the gem counter holds on top of the player's "
             "2147483600. It is credited up to the counter's end, 2147483647: 53 gems are lost",
             "The sale's extra of 50 gems with gems_100 is more than the gem counter holds on top of the player's "
             "2147483647. It is credited up to the counter's end, 2147483647: 50 gems are lost"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hub, TheDaysGiftClaimedOnTheWebShopIsCreditedOnceAlsoAcrossARestart) {
    // Published, because the restart further down has to find the daily gift switched on and the
    // first-purchase offer out of the way.
    publishParameters([](ValueMap& parameters) {
        parameters["lumiqHub"].asValueMap()["dailyRewardEnabled"] = true;
        parameters["IAP"].asValueMap()["firstPurchaseOffer"] = ValueMap{};
    });
    start(returningPlayer().withGems(0));
    player.tap("Shop");
    player.until("LumiqHubPopup");
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::LumiqHubPopupShown), SizeIs(1));

    player.tap("Claim my gift");
    player.untilGone("LumiqHubPopup");
    EXPECT_THAT(openedAddresses(), ElementsAre(pageFor("PopUp")));
    player.tap("Claim 30 free gems");  // On the web shop's page.
    player.until("Your 30 free gems are on their way to your game.");
    player.tap("Back to the game");
    player.tap("Collect");
    EXPECT_EQ(player.gems(), 30);

    // The player leaves before the server has heard that the gift is credited.
    EXPECT_THAT(server.requests(RequestType::LumiqHubConsumePendingPurchases), IsEmpty());
    restart();
    player.tap("Shop");
    player.wait(kUntilEventsAreSent);
    // The gift was claimed earlier that day, so the shop opens without the popup, even after a
    // restart.
    EXPECT_FALSE(player.sees("LumiqHubPopup"));
    EXPECT_FALSE(player.sees("LumiqHubFreeGemsConfirmationPopup"));
    EXPECT_EQ(player.gems(), 30);
    // The word that the server had not heard before the restart is sent now, and only once.
    EXPECT_THAT(server.requests(RequestType::LumiqHubConsumePendingPurchases), SizeIs(1));

    // The shop's page, too, knows that today's gift is claimed; tomorrow's waits for tomorrow.
    player.tap("Match");
    openTheShopOverTheScreen();
    player.scrollTo("lumiqHubButton");
    player.tap("lumiqHubButton");
    player.until("You have claimed today's free gems. Another gift waits for you tomorrow.*");
    EXPECT_FALSE(player.sees("Claim 30 free gems"));
    player.tap("Back to the game");
    // A whole day passes, so the gift can be claimed again, and the balance goes from 30 to 60.
    player.wait(kSecondsPerDay);
    player.tap("Shop");
    player.tap("Claim my gift");
    player.tap("Claim 30 free gems");
    player.tap("Back to the game");
    player.tap("Collect");
    EXPECT_EQ(player.gems(), 60);
}

TEST_F(Hub, TheDailyPopupFollowsItsRequirements) {
    startWith({{"dailyRewardEnabled", true}});
    // The requirement is put into the loaded profiles directly, and asks for seven days since the
    // last web purchase.
    for (LumiqHubPopupProfile* popup : GameProfile::get().getProfiles(tables::kLumiqHubPopups)) {
        popup->requirements = {{"daysAfterLumiqHubPurchase", ValueMap{{"value", 7}}}};
    }
    player.tap("Shop");
    player.wait(1);
    // Nothing has been bought on the web shop in this test, so there is no purchase to count the
    // days from and the popup stays away.
    EXPECT_FALSE(player.sees("LumiqHubPopup"));

    // Seven days are 604800 seconds. The purchase is put exactly that far back, so the limit
    // itself is enough and no eighth day is needed.
    LumiqHubState::get().lastLumiqHubPurchaseTimestamp = QRSTime::currentTimeServer() - 7 * 86400;
    player.tap("Match");
    player.tap("Shop");
    player.until("LumiqHubPopup");
}

TEST_F(Hub, ThePromotionsWebButtonOpensTheBasketOrElseTheWebShop) {
    startWith();
    player.tap("Shop");
    player.tap("€9.99");
    player.tap("button_1");
    player.untilGone("LumiqHubPromoPopup");
    // The button first asks the server for a basket of this product. The address opened next is
    // the basket's and not that of the general page.
    EXPECT_THAT(server.requests(RequestType::LumiqHubRequestBasket), ElementsAre(HasField("product_id", "hub_260")));
    EXPECT_THAT(openedAddresses(),
                ElementsAre("https://shop.lumiq.game/basket?product=hub_260&user-id=" + server.username()));
    player.tap("Pay €9.99");  // On the web shop's page.
    player.tap("Back to the game");
    player.tap("OK");
    EXPECT_EQ(player.gems(), 260);

    // From here on the server leaves the request unanswered, so the game has to give up waiting
    // and open the general page instead.
    server.ignore(RequestType::LumiqHubRequestBasket);
    player.tap("€9.99");
    player.tap("button_1");
    player.untilGone("LumiqHubPromoPopup");
    // The placeholder stands for the basket opened in the first half of the test, which is still
    // in the list.
    EXPECT_THAT(openedAddresses(), ElementsAre(testing::_, pageFor("urlFetchTimeout")));
}

/// A gift of a gem, as the web shop records it; at no time, where `time` is none.
ValueMap aGiftOfAGem(const std::string& id, std::optional<double> time) {
    ValueMap gift{
        {"purchaseId", id}, {"purchasedPackageProfileIds", ValueVector{}}, {"freeDailyRewards", ValueVector{1}}};
    if (time) gift["purchaseTimestamp"] = *time;
    return gift;
}

template <class State>
State savedAndLoaded(const Serializable& state) {
    Encoder encoder;
    encoder.encodeData(state);
    State loaded;
    Decoder decoder;
    decoder.loadFromString(encoder.createString(false).value());
    loaded.initWithDecoder(decoder);
    return loaded;
}

/// The credited purchases of a login's message, timed as `time` says.
struct ManyAtOnce {
    const char* name;
    int count;
    // Gives the time of the record with this number, counted from 0, or nothing for a record
    // without a time.
    std::function<std::optional<double>(int number)> time;
};

TEST(LumiqHubState, RemembersEveryCreditedPurchaseHoweverManyCameAtOnceAndWhateverTheirTimes) {
    constexpr double kCredit = 1766232000;
    const ManyAtOnce cases[] = {
        {"101 a second apart", 101, [](int number) { return kCredit - 200 + number; }},
        {"150 at one time", 150, [](int) { return kCredit; }},
        {"250 with no time", 250, [](int) { return std::nullopt; }},
        {"the first a day before 100 others", 101,
         [](int number) { return number == 0 ? kCredit - kSecondsPerDay : kCredit; }},
        {"the first at 1 s", 101, [](int number) { return number == 0 ? 1 : kCredit; }},
    };
    for (const ManyAtOnce& test : cases) {
        SCOPED_TRACE(test.name);
        ValueVector records;
        for (int number = 0; number < test.count; ++number) {
            records.emplace_back(aGiftOfAGem(fmt::format("web-{}", number), test.time(number)));
        }
        LumiqHubState state;
        // Adding makes the records pending, and clearing stands for their credit: it moves their
        // ids to the processed ones. Only after both steps is a repeat recognised.
        state.addPendingPurchases(records, kCredit);
        state.clearPendingPurchases(kCredit);

        // Five starts later, each at a day of its own, with all of them sent again.
        for (int start = 1; start <= 5; ++start) {
            SCOPED_TRACE(testing::Message() << "start " << start);
            // The state goes through its saved form before each repeat, so the ids have to survive
            // the saving and not just stay in memory.
            state = savedAndLoaded<LumiqHubState>(state);
            EXPECT_THAT(state.processedPurchases, SizeIs(test.count));
            state.addPendingPurchases(records, kCredit + start * kSecondsPerDay);
            EXPECT_THAT(state.pendingPurchases, IsEmpty());
        }
    }
}

TEST(LumiqHubState, ForgetsACreditedPurchaseOnlyOnceTheServerHasNotSentItForThirtyDays) {
    constexpr double kCredit = 1766232000;
    const double kThirtyDays = 30. * kSecondsPerDay;
    const ValueMap sentAgain = aGiftOfAGem("sent again", kCredit);
    const ValueMap sentOnce = aGiftOfAGem("sent once", kCredit);
    // Each call sends a purchase with a new id and credits it. Ids are forgotten as a message
    // comes in, so this moves the state's time on without sending either of the two purchases
    // under test.
    auto aMessageOfAnother = [number = 0](LumiqHubState& state, double time) mutable {
        state.addPendingPurchases({aGiftOfAGem(fmt::format("another-{}", ++number), time)}, time);
        state.clearPendingPurchases(time);
    };
    LumiqHubState state;
    state.addPendingPurchases({sentAgain, sentOnce}, kCredit);
    state.clearPendingPurchases(kCredit);

    // A message that brings one again credits nothing, and counts as its last sending.
    state.addPendingPurchases({sentAgain}, kCredit + 20 * kSecondsPerDay);
    EXPECT_THAT(state.pendingPurchases, IsEmpty());
    aMessageOfAnother(state, kCredit + kThirtyDays);
    // Exactly thirty days after its last sending the purchase is still held; one second more,
    // below, and it is gone.
    EXPECT_TRUE(state.holds("sent once"));
    state = savedAndLoaded<LumiqHubState>(state);
    aMessageOfAnother(state, kCredit + kThirtyDays + 1);
    EXPECT_FALSE(state.holds("sent once"));
    // Its last sending was on day 20, so its thirty days run from there and not from the credit.
    EXPECT_TRUE(state.holds("sent again"));
    // The times are dropped along with the ids, so none is left behind for a purchase that has
    // been forgotten.
    EXPECT_THAT(state.processedPurchasesLastSent, SizeIs(state.processedPurchases.size()));

    // This is day 50 and one second, thirty days and a second after the repeat of day 20.
    aMessageOfAnother(state, kCredit + 20 * kSecondsPerDay + kThirtyDays + 1);
    EXPECT_FALSE(state.holds("sent again"));
    // Sent after that, it is credited again.
    state.addPendingPurchases({sentAgain, sentOnce}, kCredit + 60 * kSecondsPerDay);
    EXPECT_THAT(state.pendingPurchases, UnorderedElementsAre(Key("sent again"), Key("sent once")));
    state.clearPendingPurchases(kCredit + 60 * kSecondsPerDay);

    // Back after longer away, she has a purchase credited at the start before the server's message, which brings one
    // of them again: only the other is forgotten.
    const double back = kCredit + 100 * kSecondsPerDay;
    // Put among the pending ones directly, with no message, as a purchase that a former start had
    // left waiting.
    state.pendingPurchases.emplace("waited for the content", LumiqHubPurchaseData{});
    state.clearPendingPurchases(back);
    // Both were last sent on day 60 and it is now day 100, yet the credit alone forgets neither.
    // Only a server's message does, and none has come yet.
    EXPECT_TRUE(state.holds("sent once"));
    state.addPendingPurchases({sentAgain}, back);
    // The message renews the purchases that it brings before it drops the old ones. In the other
    // order this one would be dropped and then credited a second time.
    EXPECT_TRUE(state.holds("sent again"));
    EXPECT_FALSE(state.holds("sent once"));
}

TEST(LumiqHubState, KeepsWhatTheLastThirtyDaysSentOfThreeHundredThatCameOneADay) {
    constexpr double kFirst = 1766232000;
    LumiqHubState state;
    for (int day = 0; day < 300; ++day) {
        SCOPED_TRACE(testing::Message() << "day " << day);
        const double now = kFirst + day * kSecondsPerDay;
        // The server sends each until it has seen a state that holds it, here for the three days after its own.
        ValueVector sent;
        // Day 0 sends only web-0, and day 10 sends web-7 to web-10. Each purchase is therefore
        // sent for the last time three days after it was made.
        for (int earlier = std::max(0, day - 3); earlier <= day; ++earlier) {
            sent.emplace_back(aGiftOfAGem(fmt::format("web-{}", earlier), kFirst + earlier * kSecondsPerDay));
        }
        state.addPendingPurchases(sent, now);
        // Of the up to four purchases sent, only the day's own is new.
        ASSERT_THAT(state.pendingPurchases, ElementsAre(Key(fmt::format("web-{}", day))));
        state.clearPendingPurchases(now);
        state = savedAndLoaded<LumiqHubState>(state);
        // A purchase is held for three days of repeats and thirty more. Those from 33 days ago to
        // today make 34, and this bound keeps the saved state from growing with the number of
        // purchases.
        ASSERT_LE(state.processedPurchases.size(), 34u);
    }
    // The last message comes on day 299. Purchase 266 was last sent on day 269, thirty days
    // before, and is just held; purchase 265 was last sent on day 268 and is gone.
    EXPECT_TRUE(state.holds("web-266"));
    EXPECT_FALSE(state.holds("web-265"));
}

TEST(LumiqHubState, ASavedTimeThatIsNoneOrAheadOfTheServersClockCountsFromTheNextMessage) {
    constexpr double kCredit = 1766232000;
    const double kThirtyDays = 30. * kSecondsPerDay;
    struct Case {
        const char* name;
        /// In place of the time of the credit; none where absent.
        std::optional<Value> saved;
    };
    const Case cases[] = {
        {"none", std::nullopt},
        {"0", Value(0)},
        {"below 0", Value(-5)},
        {"a word", Value("yesterday")},
        {"days ahead", Value(kCredit + 10 * kSecondsPerDay)},
        {"past any date", Value(1e300)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LumiqHubState credited;
        credited.addPendingPurchases({aGiftOfAGem("web-1", kCredit)}, kCredit);
        credited.clearPendingPurchases(kCredit);
        Encoder encoder;
        encoder.encodeData(credited);
        // The time is changed in the saved text, since the state would not write such values
        // itself.
        ValueMap saved = orvautils::json::toValueMap(encoder.createString(false).value()).value();
        ValueMap& times = saved["processedPurchasesLastSent"].asValueMap();
        // The good time is taken out in each case, and the case "none" leaves it so.
        times.erase("web-1");
        if (test.saved) times["web-1"] = *test.saved;
        LumiqHubState state;
        Decoder decoder;
        decoder.loadFromString(orvautils::json::fromValueMap(saved));
        state.initWithDecoder(decoder);

        // The count starts at this message, three days after the credit. Had it started at the
        // credit, the id would be gone by the message thirty days later; had the time ten days
        // ahead been believed, it would still be held a second after that.
        const double nextMessage = kCredit + 3 * kSecondsPerDay;
        state.addPendingPurchases({aGiftOfAGem("web-2", nextMessage)}, nextMessage);
        state.addPendingPurchases({aGiftOfAGem("web-3", nextMessage)}, nextMessage + kThirtyDays);
        EXPECT_TRUE(state.holds("web-1"));
        state.addPendingPurchases({aGiftOfAGem("web-4", nextMessage)}, nextMessage + kThirtyDays + 1);
        EXPECT_FALSE(state.holds("web-1"));
    }
}

TEST(LumiqHubState, APurchaseIdOfMarksOrOfAnyLengthOrANumberIsCreditedOnceAndNoneIsRefused) {
    constexpr double kCredit = 1766232000;
    LogCapture log;
    const std::string longest(100000, 'w');
    // Marks, great length and a number are all accepted as ids, and the number becomes the text
    // "42". Only the empty id is refused.
    const Value ids[] = {Value("?!"), Value(longest), Value(42), Value("")};
    ValueVector records;
    for (const Value& id : ids) {
        ValueMap gift = aGiftOfAGem("", kCredit);
        gift["purchaseId"] = id;
        records.emplace_back(std::move(gift));
    }
    LumiqHubState state;
    state.addPendingPurchases(records, kCredit);
    EXPECT_THAT(state.pendingPurchases, UnorderedElementsAre(Key("?!"), Key(longest), Key("42")));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("a purchase without a \"purchaseId\"")));
    state.clearPendingPurchases(kCredit);
    state = savedAndLoaded<LumiqHubState>(state);
    // The same four records come again after a saving and loading. The three that were credited
    // are recognised, and the one without an id is refused and reported once more.
    state.addPendingPurchases(records, kCredit + 1);
    EXPECT_THAT(state.pendingPurchases, IsEmpty());
    EXPECT_THAT(state.processedPurchases, SizeIs(3));
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
}

/// The web shop's state as the game saved it before it kept the time of each credited purchase.
class OlderLumiqHubState : public Saved<> {
public:
    // The same list of names serves to save and to load. It has no `processedPurchasesLastSent`,
    // so the test shows both that a newer state can be read without it and that a newer game can
    // load a state that lacks it.
    void listFields(FieldList& field) override {
        field("lastLumiqHubPurchaseTimestamp", lastLumiqHubPurchaseTimestamp);
        field("lastLumiqHubPopupSeenTimestamp", lastLumiqHubPopupSeenTimestamp);
        field("pendingPurchases", pendingPurchases);
        field("dailyFreePackageClaimedTimestamp", dailyFreePackageClaimedTimestamp);
        field("processedPurchases", processedPurchases);
    }

    LumiqHubState::Purchases pendingPurchases;
    LumiqHubState::Purchases processedPurchases;
    double lastLumiqHubPurchaseTimestamp = 0;
    double lastLumiqHubPopupSeenTimestamp = 0;
    double dailyFreePackageClaimedTimestamp = 0;
};

TEST(LumiqHubState, AnOlderGameReadsTheCreditedPurchasesAndThoseThatItSavedCountAsSentAtTheLoad) {
    constexpr double kCredit = 1766232000;
    const double kThirtyDays = 30. * kSecondsPerDay;
    LumiqHubState newer;
    newer.addPendingPurchases({aGiftOfAGem("web-1", kCredit), aGiftOfAGem("web-2", kCredit)}, kCredit);
    newer.clearPendingPurchases(kCredit);
    // This one is added after the clearing and not cleared itself, so it has to come through both
    // conversions as pending.
    newer.addPendingPurchases({aGiftOfAGem("waits", kCredit)}, kCredit);
    newer.lastLumiqHubPurchaseTimestamp = kCredit;

    const auto older = savedAndLoaded<OlderLumiqHubState>(newer);
    EXPECT_THAT(older.processedPurchases, UnorderedElementsAre(Key("web-1"), Key("web-2")));
    EXPECT_THAT(older.pendingPurchases, ElementsAre(Key("waits")));
    EXPECT_EQ(older.lastLumiqHubPurchaseTimestamp, kCredit);

    // Loaded long after the credit, the ids that it saved are remembered from the first message after the load.
    auto loaded = savedAndLoaded<LumiqHubState>(older);
    EXPECT_THAT(loaded.processedPurchases, UnorderedElementsAre(Key("web-1"), Key("web-2")));
    // Ninety days are well past the limit. If the missing times were taken as the time of the
    // credit, this message would forget web-2 at once.
    const double firstMessage = kCredit + 90 * kSecondsPerDay;
    loaded.addPendingPurchases({aGiftOfAGem("web-1", kCredit)}, firstMessage);
    // The purchase that the message brings again is recognised as credited, and only the one that
    // was waiting before is still pending.
    EXPECT_THAT(loaded.pendingPurchases, ElementsAre(Key("waits")));
    loaded.addPendingPurchases({aGiftOfAGem("web-3", firstMessage)}, firstMessage + kThirtyDays);
    // The older save gave no time for web-2 and no message has brought it since, so its thirty
    // days run from the first message after the load and end exactly here.
    EXPECT_TRUE(loaded.holds("web-2"));
    loaded.addPendingPurchases({aGiftOfAGem("web-4", firstMessage)}, firstMessage + kThirtyDays + 1);
    EXPECT_FALSE(loaded.holds("web-1"));
    EXPECT_FALSE(loaded.holds("web-2"));
}

TEST_F(Hub, EveryScreenOfTheWebShop) {
    visitEveryScreen();
}

TEST_F(HubOnAShortPhone, EveryScreenOfTheWebShop) {
    visitEveryScreen();
}

}  // namespace
