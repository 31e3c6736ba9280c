/*
 * Pins the spending categories and what the purchase record keeps over a restart. The first test
 * calls the static functions with no game running; the second records two purchases, restarts, and
 * reads the results from the state the new run has loaded.
 */
#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "settings/purchases/UserPurchaseState.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppProductProfile.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;

TEST(UserCategories, BeginAtTheirBoundaries) {
    using enum UserCategory;
    // Lower bounds belong to the higher category: 9.99 is still Mingler, 10 is Spender, and 50 is
    // already Whale. Only zero is shown as None.
    const std::pair<float, UserCategory> cases[] = {{0, None},     {0.01f, Mingler},  {9.99f, Mingler}, {10, Spender},
                                                    {30, Dolphin}, {49.99f, Dolphin}, {50, Whale}};
    for (const auto& [dollars, category] : cases) {
        EXPECT_EQ(UserPurchaseState::getUserCategoryForAmount(dollars), category) << dollars;
    }
    // Without a game, as before a first purchase, the player matches any name that is no category.
    EXPECT_TRUE(UserPurchaseState::isUserCategoryInCategories({"whale", "nonPayer"}));
    EXPECT_FALSE(UserPurchaseState::isUserCategoryInCategories({}));
}

using Purchases = GameTest;

TEST_F(Purchases, AreRecordedAndSurviveARestart) {
    start(returningPlayer());
    InAppProductProfile* dear = GameProfile::get().getProfiles(tables::kInAppProducts).at(0);
    dear->priceInDollars = 17.5;
    const std::string dearId = dear->productId;
    // The same price under another id makes a tie, in which the product bought first stays the
    // largest. Together they come to 35 dollars, between 30 and 50, hence Dolphin below.
    InAppProductProfile asDear({{"productId", "other"}, {"priceInDollars", 17.5}});
    const double now = QRSTime::currentTimeServer();

    BasicGemsOfferProfile offer{engine::ValueMap()};
    offer.inAppProduct = dear;
    UserPurchaseState::get().onPurchaseCompleted(offer, now - 500'000);
    offer.inAppProduct = &asDear;
    UserPurchaseState::get().onPurchaseCompleted(offer, now - 250'000);
    UserPurchaseState::get().addNewTransactionId("order-1");

    restart();
    const UserPurchaseState& purchases = UserPurchaseState::get();
    EXPECT_EQ(purchases.numberOfPurchases, 2);
    EXPECT_NEAR(purchases.firstPurchaseTime, now - 500'000, 0.01);
    // Counted from the latest purchase in whole days: 250,000 s are 2.89 days, giving 2, while the
    // first purchase lies 5.79 days back.
    EXPECT_EQ(purchases.getDaysAfterPurchase(), 2);
    EXPECT_EQ(purchases.largestBoughtProductId, dearId);
    EXPECT_TRUE(purchases.wasTransactionIdUsed("order-1"));
    EXPECT_TRUE(UserPurchaseState::isUserCategoryInCategories({"whale", "dolphin"}));
    EXPECT_EQ(UserPurchaseState::getUserCategoryForResource("gems"), UserCategory::Dolphin);
}

}  // namespace
