/*
 * Exercises reward text formatting, the mapping between full and fragment reward kinds, the
 * pending reward queue and the gem resource. The queue tests add rewards through the controller,
 * pay them out by callback, by id or all at once, and then check the gem balance in the player
 * state. That balance and the queue are reached through global accessors, so the tests work on
 * shared state, not on objects of their own.
 */
#include "shell/state/PlayerState.h"
#include "store/rewards/GameResource.h"
#include "store/rewards/PendingRewardController.h"
#include "store/rewards/RewardHelper.h"
#include "tests/support/GameStateTest.h"

using enum RewardType;

namespace {

class Rewards : public GameStateTest {
protected:
    // Looked up afresh on each call, since a test can rebuild the states midway with
    // owner.createGameStates().
    static int gems() { return PlayerState::get().getPlayerGems(); }
    static PendingRewardController& pending() { return PendingRewardController::get(); }
};

TEST_F(Rewards, AmountsReadAsTheirKindDoes) {
    const struct {
        RewardData reward;
        const char* onCard;
        const char* uncollected;
    } cases[] = {{{Gems, 120}, "120", "120"},
                 {{ReduceTime, 30}, "30m", "30m"},
                 {{Image, 1}, "FREE IMAGE FILE", "x1"},
                 {{ImageFragment, 3}, "IMAGE TICKET", "x3"},
                 {{Fail, 2}, "", "x2"}};
    for (const auto& [reward, onCard, uncollected] : cases) {
        EXPECT_EQ(RewardHelper::getRewardAmountStringByType(reward), onCard);
        EXPECT_EQ(RewardHelper::getUncolectedRewardAmountStringByType(reward), uncollected);
        // The uncollected text must parse back to the amount, so "30m" gives 30 and "x3" gives 3.
        // The card text can't serve here, as it may hold no number.
        EXPECT_EQ(RewardHelper::getRewardAmountFromStringByType(reward.type, uncollected), reward.amount);
        EXPECT_EQ(RewardHelper::getRewardAmountFromStringByType(reward.type, ""), 0);
    }
}

TEST_F(Rewards, KindsOutsideTheTableHaveNoRelatives) {
    EXPECT_EQ(RewardHelper::getFullTypeFromFragments(SpecialChoiceFragment), SpecialChoice);
    EXPECT_EQ(RewardHelper::getFragmentsFromFullType(Video), VideoFragment);
    // 99 is no table entry, so it covers a value cast from an unknown number.
    for (const RewardType type : {None, Gems, RewardType{99}}) {
        EXPECT_EQ(RewardHelper::getFullTypeFromFragments(type), None);
        EXPECT_EQ(RewardHelper::getFragmentsFromFullType(type), None);
        EXPECT_EQ(RewardHelper::getFrontCardName(type), "card_basic_front.webp");
    }
}

TEST_F(Rewards, APendingRewardIsCreditedOnceEvenFromItsOwnEvent) {
    const PendingReward gift = pending().addPendingGems(10);
    // The reward's own callback listens for gem changes, so paying it can re-enter the callback.
    // It has to stop being claimable before the gems are credited, or it would pay again.
    observer.addObserver("playerGemsChanged", gift.getCallback());
    EXPECT_TRUE(gift.canBeRewarded());

    gift.getCallback()();
    gift.getCallback()();
    pending().rewardAllPendingRewards();

    EXPECT_EQ(gems(), 10);
    // gift is a local object, yet it must reflect the payout.
    EXPECT_FALSE(gift.canBeRewarded());
}

TEST_F(Rewards, TheNextStartCollectsTheGemsThatWereLeftBehind) {
    pending().addPendingGems(10);
    pending().addPendingReward(Image, 4);
    pending().addPendingGems(5);
    const std::string saved = encoded(PlayerState::get());

    owner.createGameStates();
    decode(PlayerState::get(), saved);
    EXPECT_EQ(pending().getLastPendingReward()->rewardId, 3);
    pending().rewardAllPendingRewards();

    // Only the two gem entries pay, 10 + 5; the image entry is dropped without adding a gift.
    EXPECT_EQ(gems(), 15);
    EXPECT_EQ(PlayerState::get().getGiftCountByType(Image), 0);
    EXPECT_EQ(pending().getLastPendingReward(), nullptr);
    // Ids restart at 1 once the queue is empty.
    EXPECT_EQ(pending().addPendingGems(1).rewardId, 1);
}

TEST_F(Rewards, ASavedRewardWithoutAKindPaysNothing) {
    decode(PlayerState::get(), R"({"pendingRewards": {"1": {"rewardId": 1, "amount": 500}}})");
    pending().rewardPending(1);
    EXPECT_EQ(gems(), 0);
    // The entry is removed even though its 500 is not paid.
    EXPECT_FALSE(pending().hasRewardForId(1));
}

TEST_F(Rewards, GemsAreTheOnlyResource) {
    EXPECT_EQ(GameResource::determineAndCreateResource({{"type", "coins"}, {"amount", 5}}), nullptr);

    const auto resource = GameResource::determineAndCreateResource({{"type", "gems"}, {"amount", 50}});
    resource->collect();
    resource->collect();
    resource->spend(0.5);
    // Checks only the net balance after all three calls.
    EXPECT_EQ(gems(), 50);
}

}  // namespace
