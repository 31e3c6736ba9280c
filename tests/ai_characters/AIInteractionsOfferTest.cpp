/*
 * Checks how message packages are read from the parameters and credited to the player. A player
 * starts with no messages left, the test writes package entries into the loaded parameters, and
 * the offer controller imports them. Product names then go to the controller as bought or failed
 * purchases, with the feature on and then off.
 */
#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "ai_characters/offer/AICharactersOfferController.h"
#include "tests/ai_characters/AICharactersTest.h"

using namespace engine;
using testing::ElementsAre, testing::Pair;

namespace {

using AIInteractionsOffer = AICharactersTest;

/// The sample's packages: 20 messages for "ai_messages_20", 60 for "ai_messages_60".
constexpr int kSmallPackage = 91201;
constexpr int kLargePackage = 91202;

TEST_F(AIInteractionsOffer, EachPackageGrantsItsOwnGainOnceListedAndOnlyWhileTheFeatureIsOn) {
    start(aiPlayer().with([] { aiState().remainingInteractionsCount = 0; }));
    ValueMap& section = Parameters::get().parameterMaps["parameters"]["aiCharacters"].asValueMap();
    // The third entry repeats profile 91201 with a gain of 99; the first one, 20, must win.
    section["interactionsOffers"] = ValueVector{ValueMap{{"profileId", kSmallPackage}, {"interactionsGain", 20}},
                                                ValueMap{{"profileId", kLargePackage}, {"interactionsGain", 60}},
                                                ValueMap{{"profileId", kSmallPackage}, {"interactionsGain", 99}}};
    const auto offer = makeManaged<AICharactersOfferController>();
    // The import has to follow the edit above, or the controller would miss these entries.
    offer->importParameters();
    const std::vector<std::pair<int, int>> packages(offer->getInteractionPackages().begin(),
                                                    offer->getInteractionPackages().end());
    EXPECT_THAT(packages, ElementsAre(Pair(kSmallPackage, 20), Pair(kLargePackage, 60)));

    const double now = QRSTime::currentTimeServer();
    EXPECT_TRUE(offer->onOfferBought("ai_messages_60", now));
    EXPECT_EQ(aiState().remainingInteractionsCount, 60);
    EXPECT_FALSE(offer->onOfferBought("gems_100", now));  // The next offer may claim it.
    EXPECT_EQ(aiState().remainingInteractionsCount, 60);

    // A failed purchase reports its gain of 20 without crediting it: the count is still 60 at the
    // end.
    const auto failed = offer->getPurchaseFailedAnalyticsData("ai_messages_20", now);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->amount, 20);
    EXPECT_EQ(failed->offerName, "AIPackage");
    EXPECT_FALSE(offer->getPurchaseFailedAnalyticsData("gems_100", now));

    // With the feature off even a listed package is refused, so the count stays 60 instead of
    // reaching 80.
    characters().enabled = false;
    EXPECT_FALSE(offer->isActive());
    EXPECT_FALSE(offer->onOfferBought("ai_messages_20", now));
    EXPECT_EQ(aiState().remainingInteractionsCount, 60);
}

}  // namespace
