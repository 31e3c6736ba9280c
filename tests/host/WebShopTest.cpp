/*
 * Tests the pages and sales of a WebShop that works on an account in a temporary folder. The
 * fixture logs a player in and builds a store address from the player's name. A test asks for a
 * page by address and time, then hands one of its offers to buy, which returns a receipt text and,
 * on success, a record. The time is an argument of both calls, so the tests can step over midnight
 * without waiting. A second Account on the same folder stands for a restarted server.
 */
#include <string>
#include <vector>

#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "host/server/Account.h"
#include "host/server/WebShop.h"
#include "tests/support/Matchers.h"
#include "tests/support/Paths.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double kNoon = 1749643200;  // 11 June 2025, at noon UTC.

// Keeps the order of the page, so comparing the result checks both which offers there are and how
// they are sorted.
std::vector<std::string> labels(const WebShop::Page& page) {
    std::vector<std::string> labels;
    for (const WebShop::Offer& offer : page.offers) labels.push_back(offer.label);
    return labels;
}

class WebShopPages : public testing::Test {
protected:
    // Members are built in the order of their declaration: the account needs the folder, the shop
    // and the player need the account, and the address needs the player. Another order would read
    // a member before it exists.
    TemporaryFolder folder;
    Account account{folder.path()};
    WebShop shop{account, buildPath("content/pack")};
    // Logs in before it reads the name, while the fixture is being built, so that the name can be
    // constant.
    const std::string player = [this] {
        account.logIn("device-1");
        return account.username();
    }();
    const std::string store = std::string(WebShop::kAddress) + "hub?user-id=" + player + "&option=PopUp";
};

TEST_F(WebShopPages, AnAddressOpensItsPageForThePlayerThatItNames) {
    // The text is only the start of what the page says, while the offers have to match as a whole.
    struct Case {
        std::string address;
        std::string text;
        std::vector<std::string> offers;
    };
    const std::vector<std::string> everything = {"Claim 30 free gems", "260 gems for €9.99", "580 gems for €19.99"};
    const std::vector<Case> cases = {
        {store, "Your daily gift of 30 gems is ready.\nMore gems for your money than in the app:", everything},
        // The game's own page, when the remote address is missing.
        {std::string(WebShop::kAddress) + "?user-id=" + player, "Your daily gift", everything},
        {WebShop::basketAddress("hub_580", player), "In your basket: 580 gems, for €19.99.", {"Pay €19.99"}},
        {WebShop::basketAddress("gems_100", player), "Your basket is empty.", {}},
        {std::string(WebShop::kAddress) + "hub?user-id=player-000000", "We could not find your game", {}},
        {std::string(WebShop::kAddress) + "hub?user-id=", "We could not find your game", {}},
        {std::string(WebShop::kAddress) + "hub", "We could not find your game", {}},
        {std::string(WebShop::kAddress) + "account?user-id=" + player, "There is no such page", {}},
        {"https://elsewhere.example/hub?user-id=" + player, "There is no such page", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.address);
        const WebShop::Page page = shop.page(test.address, kNoon);
        EXPECT_THAT(page.text, testing::StartsWith(test.text));
        EXPECT_EQ(labels(page), test.offers);
    }
}

TEST_F(WebShopPages, EachPurchaseIsARecordOfItsOwn) {
    const WebShop::Page page = shop.page(store, kNoon);
    // Stops the test here if the list is shorter, because the third offer is read by its index
    // below.
    ASSERT_THAT(page.offers, testing::SizeIs(3));

    const WebShop::Sale package = shop.buy(page.offers[2], kNoon);
    EXPECT_EQ(package.receipt, "Thank you! 580 gems are on their way to your game.");
    ASSERT_TRUE(package.record);
    EXPECT_THAT(*package.record, HasField("purchaseTimestamp", kNoon));
    // A package fills this list and leaves the list of gifts empty. The gift's record in the next
    // test has it the other way round.
    EXPECT_THAT(valueVectorForKey(*package.record, "purchasedPackageProfileIds"), ElementsAre(Value(91012)));
    EXPECT_THAT(valueVectorForKey(*package.record, "freeDailyRewards"), IsEmpty());

    // Offer and second are the same as before, so an id made from these two alone would repeat.
    const WebShop::Sale again = shop.buy(page.offers[2], kNoon);
    ASSERT_TRUE(again.record);
    EXPECT_NE(stringForKey(*again.record, "purchaseId"), stringForKey(*package.record, "purchaseId"));
    // And in the same second after the server has started again.
    Account restarted(folder.path());
    // The offer comes from a page of the first shop, and the new shop accepts it. The new id is
    // compared with both earlier ones, since a count that began again would repeat one of them.
    const WebShop::Sale afterARestart = WebShop(restarted, buildPath("content/pack")).buy(page.offers[2], kNoon);
    ASSERT_TRUE(afterARestart.record);
    EXPECT_NE(stringForKey(*afterARestart.record, "purchaseId"), stringForKey(*package.record, "purchaseId"));
    EXPECT_NE(stringForKey(*afterARestart.record, "purchaseId"), stringForKey(*again.record, "purchaseId"));
}

TEST_F(WebShopPages, TheDaysGiftIsGivenOnceAServerDay) {
    // The offer is copied, as the page is a temporary that ends with this statement.
    const WebShop::Offer gift = shop.page(store, kNoon).offers.at(0);
    const WebShop::Sale claimed = shop.buy(gift, kNoon);
    EXPECT_EQ(claimed.receipt, "Your 30 free gems are on their way to your game.");
    ASSERT_TRUE(claimed.record);
    EXPECT_THAT(valueVectorForKey(*claimed.record, "freeDailyRewards"), ElementsAre(Value(30)));
    EXPECT_THAT(valueVectorForKey(*claimed.record, "purchasedPackageProfileIds"), IsEmpty());

    // A page that was open before the claim offers it still.
    EXPECT_FALSE(shop.buy(gift, kNoon + 60).record);
    // The last second that still belongs to the day of the claim. One second later, at midnight
    // itself, the gift is back, so the checks stand on both sides of the boundary.
    const double lastSecondOfTheDay = nextServerMidnight(kNoon) - 1;
    EXPECT_THAT(labels(shop.page(store, lastSecondOfTheDay)), ElementsAre("260 gems for €9.99", "580 gems for €19.99"));
    // The server remembers it when it starts again.
    Account restarted(folder.path());
    EXPECT_THAT(labels(WebShop(restarted, buildPath("content/pack")).page(store, kNoon + 60)), testing::SizeIs(2));

    // The page has to be read before the purchase below, which claims the gift of the new day.
    EXPECT_EQ(labels(shop.page(store, nextServerMidnight(kNoon))).front(), "Claim 30 free gems");
    // The old offer works again: the time of the purchase decides, not the time of the page it
    // came from.
    EXPECT_TRUE(shop.buy(gift, nextServerMidnight(kNoon)).record);
}

}  // namespace
