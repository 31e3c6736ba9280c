/*
 * Checks the rules by which the player's state changes, and that the state comes through a save
 * whole. The tests act on the one shared PlayerState, directly or through PlayerStateController,
 * after setting the parameters or table rows that a rule reads. Results are read from the state
 * itself, from the events that an observer catches, or from the encoded text.
 */
#include <climits>

#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/PlayerLook.h"
#include "engagement/achievements/Achievement.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "store/rewards/RewardType.h"
#include "tests/support/GameStateTest.h"

using engine::ValueMap;
using enum RewardType;
using testing::ElementsAre;

namespace {

class Player : public GameStateTest {
protected:
    static PlayerState& state() { return PlayerState::get(); }
};

TEST_F(Player, SpendsOnlyGemsThatAreThere) {
    useParameters(R"({"startPlayerGems": 40})");
    int changes = 0;
    observer.addObserver("playerGemsChanged", [&] { ++changes; });

    // With 40 gems, asking for 41 spends nothing rather than the 40 that are there, and an award
    // of 0 is no change, so neither sends an event.
    state().spendPlayerGems(41);
    state().awardPlayerGems(0);
    EXPECT_EQ(changes, 0);

    // 40 - 15 - 5 = 20. A negative award counts as spending, so the total spent is 20 as well.
    state().spendPlayerGems(15);
    state().awardPlayerGems(-5);
    EXPECT_EQ(state().getPlayerGems(), 20);
    EXPECT_EQ(UserPurchaseState::get().totalGemsSpent, 20);
    EXPECT_EQ(changes, 2);

    // 20 + INT_MAX would overflow an int, so the balance stops at INT_MAX.
    state().awardPlayerGems(INT_MAX);
    EXPECT_EQ(state().getPlayerGems(), INT_MAX);
}

TEST_F(Player, FiveFragmentsMakeAGift) {
    // Seven fragments turn into one gift and leave 2; three more make 5 again, which gives the
    // second gift and leaves none.
    state().addGiftCountByType(ImageFragment, 7);
    EXPECT_EQ(state().getGiftCountByType(ImageFragment), 2);
    state().addGiftCountByType(ImageFragment, 3);
    EXPECT_EQ(state().getGiftCountByType(ImageFragment), 0);
    EXPECT_EQ(state().getGiftCountByType(Image), 2);

    // Spending 3 of 2 gifts stops at 0. The gems and jackpot cards added next do not count as free
    // fan gifts.
    state().spendGiftByType(Image, 3);
    state().setGiftCountByType(Gems, 9);
    state().addGiftCountByType(JackpotCard, 9);
    EXPECT_EQ(state().getGiftCountByType(Image), 0);
    EXPECT_FALSE(state().isAnyFreeFanGiftAvailable());
}

TEST_F(Player, OwnsAnOutfitHoweverItCame) {
    useParameters(R"({"playerParameters": {"looksForLookBook": {"clothes": [5, 4, 3, 2, 1]}}})");
    PlayerStateController& controller = PlayerStateController::get();
    // Outfit 1 is already owned through the offer, so the date list takes only 2. The 4 is bought
    // as a hairstyle, which leaves the outfit of the same number unbought.
    state().addToOfferBoughtOutfitIdsFemale(1);
    state().addToLookBookDateOutfits(1);
    state().addToLookBookDateOutfits(2);
    state().addToLookBookBoughtItems(ChangeAvatarType::Outfit, 3);
    state().addToLookBookBoughtItems(ChangeAvatarType::Hairstyle, 4);
    EXPECT_THAT(state().lookBookDateOutfits, ElementsAre(2));
    EXPECT_THAT(controller.getUnboughtPremiumLookBookOutfits(), ElementsAre(5, 4));

    // The repeated 4 is kept once, in front of the older 1. Only 5 is then unbought, which makes
    // the random pick certain; when nothing is left, the pick is 0.
    for (const int id : {4, 4}) state().addToOfferBoughtOutfitIdsFemale(id);
    EXPECT_THAT(state().offerBoughtOutfitIdsFemale, ElementsAre(4, 1));
    EXPECT_EQ(controller.getRandomPremiumLookBookOutfit(), 5);
    state().addToLookBookDateOutfits(5);
    EXPECT_EQ(controller.getRandomPremiumLookBookOutfit(), 0);
}

TEST_F(Player, ListsCollectedTraitsBeforeStartingOnes) {
    useTable(tables::kTraits, R"([{"profileId": 1, "startingTrait": true}, {"profileId": 2}, {"profileId": 3}])");
    // The unknown 99 and the second 3 are dropped.
    for (const int id : {3, 99, 2, 3}) state().addToCollectedTraits(id);
    // There are three slots, 0 to 2, so -1 and 3 change nothing.
    for (const int slot : {-1, 1, 3}) state().chosenTraitChanged(slot, 2);

    EXPECT_THAT(state().getPlayerTraitsIds(), ElementsAre(3, 2, 1));
    EXPECT_THAT(state().chosenTraits, ElementsAre(0, 2, 0));
}

TEST_F(Player, HasOnlyTheAchievementsThatTheContentEnables) {
    useTable(tables::kAchievements, R"([{"profileId": 1, "rewardTraitId": 7}, {"profileId": 2, "enabled": false}])");
    decode(state(), R"({"achievements": {"1": {"__class__": "Achievement", "achievementId": 1},
                                         "2": {"__class__": "Achievement", "achievementId": 2},
                                         "3": {"__class__": "Achievement", "achievementId": 3},
                                         "4": null}})");

    ASSERT_NE(state().getAchievementWithTraitId(7), nullptr);
    EXPECT_EQ(state().getAchievementWithTraitId(7)->achievementId, 1);
    // 2 is disabled, 3 has no row in the table, 4 was saved as null and 5 was not saved.
    for (const int id : {2, 3, 4, 5}) EXPECT_EQ(state().getAchievementWithId(id), nullptr) << id;
}

TEST_F(Player, CountsProfileEditsButNotTheFirstTimeFlow) {
    std::vector<std::string> names;
    observer.addObserver("nameChanged",
                         [&](const ValueMap& event) { names.push_back(stringForKey(event, "eventFilter")); });

    PlayerStateController::get().setPlayerNameFTUE("Mia");
    PlayerStateController::get().playerNameChanged("Ada");
    EXPECT_THAT(names, ElementsAre("Ada"));
}

TEST_F(Player, SurvivesBeingSaved) {
    PlayerStateController::get().playerAvatarChanged(*PlayerLook::getDefaultLook(PlayerLook::kMaleSkeleton), 1, 2, 3,
                                                     4);
    state().chosenTraitChanged(2, 9);
    state().addGiftCountByType(Audio, 2);
    state().addToLookBookBoughtItems(ChangeAvatarType::Background, 8);
    const std::string saved = encoded(state());
    EXPECT_THAT(saved, testing::HasSubstr(R"("giftTypeAmount":{"7":2})"));
    EXPECT_THAT(saved, testing::HasSubstr(R"("lookBookBoughtItems":{"3":[8]})"));

    PlayerState restored;
    decode(restored, saved);
    EXPECT_EQ(encoded(restored), saved);
    EXPECT_EQ(restored.currentPlayerLook->getSkinId("body"), 24000);
}

TEST_F(Player, IsWholeAfterADamagedSave) {
    // A null look becomes the default one, a number in place of an object gives a new object, and
    // five traits are cut to the three slots.
    decode(state(), R"({"currentPlayerLook": null, "dailyRewardState": 3, "chosenTraits": [1, 2, 3, 4, 5]})");
    EXPECT_EQ(state().currentPlayerLook->getClothesId("dress"), 13056);
    EXPECT_NE(state().dailyRewardState, nullptr);
    EXPECT_THAT(state().chosenTraits, ElementsAre(1, 2, 3));
}

}  // namespace
