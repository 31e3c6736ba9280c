/*
 * Tests how the deck of matching cards is saved, filled and repaired. SavedDeck works on
 * MatchState alone: JSON goes in, batches are reset, and the lists are compared. Dealing starts a
 * game, bends the state to the case in question, calls the controller, and then reads the deck and
 * the requests sent to the server. Time passes by moving batchResetTimestamp back, and a dry pool
 * is made by marking the NPCs as swiped.
 */
#include <set>

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizationController.h"
#include "matching/cards/MatchNPCCard.h"
#include "npcs/records/NPCProfile.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SessionState.h"
#include "store/rewards/RewardType.h"
#include "tests/matching/MatchingTest.h"
#include "tests/support/GameStateTest.h"

using namespace engine;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not, testing::SizeIs;

namespace {

class SavedDeck : public GameStateTest {
    LocalizationController localization_;
};

TEST_F(SavedDeck, ReadsWhatTheServerSends) {
    MatchState& state = MatchState::get();
    // Gives the null in the JSON something to clear.
    state.lastSwipedNPCId = 3;
    decode(state, R"({"unswipedBatchNpcIds": [4, 2], "previousBatchRealNpcIds": [[], [7, 8]], "lastSwipedNPCId": null,
                      "profilesRead": {"12": 2}, "highlightedNPCIdsShown": {"hot": [5]}})");

    // The state goes through encoding and decoding once more, so the checks below cover both
    // directions.
    MatchState copy;
    decode(copy, encoded(state));
    EXPECT_THAT(copy.unswipedBatchNpcIds, ElementsAre(4, 2));
    EXPECT_THAT(copy.previousBatchRealNpcIds, ElementsAre(IsEmpty(), ElementsAre(7, 8)));
    EXPECT_EQ(copy.lastSwipedNPCId, std::nullopt);
    EXPECT_EQ(copy.profilesRead.at(12), 2);
    EXPECT_THAT(copy.highlightedNPCIdsShown.at("hot"), ElementsAre(5));
    // The JSON does not name this field, and it still ends at -1.
    EXPECT_EQ(copy.cooldownIndex, -1);
}

TEST_F(SavedDeck, ReplaysOfTheFirstBatchCountOnceAndTheHistoryIsTrimmed) {
    // These two numbers are the lengths to which the history is trimmed below.
    useParameters(R"({"matchParameters": {"batchProfilesDelay": {"real": 2, "fake": 3}}})");
    MatchState& state = MatchState::get();
    state.unswipedBatchNpcIds = {6, 9};
    state.setFTUEBatch({5, 6, 7});
    // 6 was there already and is not added twice. 9 stays, although the first batch does not have
    // it.
    EXPECT_THAT(state.unswipedBatchNpcIds, ElementsAre(6, 9, 5, 7));

    // Three replays deal the first batch afresh but leave one entry in the history, not three.
    for (int cycle = 0; cycle < 3; ++cycle) state.resetBatch(100, /*tutorialCycle=*/true);
    EXPECT_THAT(state.unswipedBatchNpcIds, ElementsAre(5, 6, 7));
    EXPECT_THAT(state.previousBatchFakeNpcIds, SizeIs(1));

    // Four more batches exceed the limits, so the history is cut to 2 real and 3 fake ones as set
    // above. The premium ones have no setting and keep 1.
    for (int batch = 0; batch < 4; ++batch) state.resetBatch(200, /*tutorialCycle=*/false);
    EXPECT_THAT(state.previousBatchRealNpcIds, SizeIs(2));
    EXPECT_THAT(state.previousBatchFakeNpcIds, SizeIs(3));
    EXPECT_THAT(state.previousBatchPremiumNpcIds, SizeIs(1));
}

TEST(SmallCards, ShortenAQuoteAfterAWord) {
    // The first quote has exactly 30 characters and stays whole. In the second, "flour" with three
    // dots would need 31, so the cut falls back to "in". The third loses its own dots before the
    // new ones are added. The last has no space to cut at, and its two-byte letters are counted as
    // characters.
    const std::pair<const char*, const char*> cases[] = {
        {"Exactly thirty characters long", "Exactly thirty characters long"},
        {"Up at four, covered in flour, and more", "Up at four, covered in..."},
        {"Good things grow slowly... I brought snacks", "Good things grow slowly..."},
        {"ñññññññññññññññññññññññññññññññ", "ñññññññññññññññññññññññññññ..."}};
    for (const auto& [quote, shortened] : cases) EXPECT_EQ(MatchNPCCard::shortenQuote(quote), shortened);
}

class Dealing : public MatchingTest {
protected:
    static std::vector<NPCProfile*> npcs() { return GameProfile::get().getProfiles(tables::kNPCs); }

    /// Takes everybody out of circulation.
    static void drainPools() {
        // A test can then erase one id from this list to leave a single NPC to draw.
        for (const NPCProfile* npc : npcs()) state().addNpcToSwipedBatchNpcs(npc->profileId);
    }
};

TEST_F(Dealing, NPCsFallDueOnePerCooldownUntilTheBatchIsFull) {
    start(holding({kOwen}));
    state().cooldownIndex = 0;
    state().generatedNpcsCount = 1;
    // Three cooldowns have passed, so three cards are due in all. One was already dealt, which
    // leaves two to add. The odd second is taken off the wait for the fourth.
    state().batchResetTimestamp = QRSTime::currentTimeServer() - 3 * kFirstCooldown - 1;
    controller().reloadNPCs();
    EXPECT_THAT(deck(), SizeIs(3));
    EXPECT_NEAR(controller().getTimeForNextNPC(), kFirstCooldown - 1, 0.1);

    // Far more cards are due now than fit. The set drops repeats, so its size shows a full batch
    // of different NPCs.
    state().batchResetTimestamp -= 100 * kFirstCooldown;
    controller().reloadNPCs();
    EXPECT_THAT(std::set(deck().begin(), deck().end()), SizeIs(kBatchSize));
    // One request for each reload, however many cards it added.
    EXPECT_THAT(sent(RequestType::AddToBatch), SizeIs(2));
}

TEST_F(Dealing, AFixedNPCIsNotDrawnAgainForTheSameBatch) {
    start(holding({kOwen}).matchedWith("Sam").with(
        tuned("", {{"newFixedBatchesEnabled", true}, {"fixedBatchNPCs", ValueVector{1001, 1010}}})));
    drainPools();
    // Priya is now the only one left to draw. Three are asked for, and she may come only once.
    std::erase(state().swipedBatchNpcIds, kPriya);

    EXPECT_THAT(controller().getBatch(3), ElementsAre(kPriya));
    EXPECT_FALSE(state().fixedBatchActive);
}

TEST_F(Dealing, ADryPoolTakesItsHistoryBackAndTheServerIsTold) {
    start(holding({kOwen}).with(tuned("matchParameters", {{"rewardedNpcTypes", ValueVector{"Premium"}}})));
    drainPools();
    // Nora is no longer marked as swiped, but the history of real batches below still holds her
    // back.
    std::erase(state().swipedBatchNpcIds, kNora);
    state().previousBatchRealNpcIds = {{kNora}};

    controller().awardFreeProfile();
    EXPECT_THAT(deck(), ElementsAre(kOwen, kNora));
    EXPECT_THAT(state().previousBatchRealNpcIds, IsEmpty());
    // The premium pool and then the real one had to take their history back. With Nora found
    // there, the fake pool was left as it was.
    EXPECT_THAT(sent(RequestType::AwardNpcProfile),
                ElementsAre(AllOf(HasField("arePremiumNPCsResetForQRS", true), HasField("areRealNPCsResetForQRS", true),
                                  HasField("areFakeNPCsResetForQRS", false))));
}

TEST_F(Dealing, ACardWithoutAFitReplacementIsTakenOut) {
    start(holding({kSam, kNora, kMei, kIdris}));
    // Leaves Sam and Lena as the only ones for Spanish. Sam keeps his place, Lena can replace one
    // of the other three cards, and two cards have to go.
    for (NPCProfile* npc : npcs()) {
        if (npc->profileId != kSam && npc->profileId != kLena) npc->supportedLanguages = {"en"};
    }
    controller().replaceNPCsForLanguage("es");
    EXPECT_THAT(deck(), ElementsAre(kSam, kLena));

    drainPools();
    // With nobody left to draw, the card is removed all the same and the result says that none
    // took its place.
    EXPECT_EQ(controller().replaceNPCInBatch(kLena), MatchController::kNobody);
    EXPECT_THAT(deck(), ElementsAre(kSam));
}

TEST_F(Dealing, ChosenGenresShareTheFirstBatch) {
    const auto genre = [](ValueVector npcIds) { return ValueMap{{"npcIds", std::move(npcIds)}}; };
    // The batch is asked for by position in this list: the third genre, then the first. 1001 is in
    // both, yet Sam is dealt once, and the genre in the middle adds nothing.
    start(returningPlayer().with(tuned(
        "", {{"genres", ValueVector{genre({1001, 1002, 1003, 1005}), genre({1009}), genre({1006, 1001, 1011})}}})));
    // Drops the cards dealt at the start, so that the deck below comes from the chosen genres
    // alone.
    state().unswipedBatchNpcIds.clear();

    controller().updateFirstBatch({2, 0});
    EXPECT_THAT(deck(), ElementsAre(kMei, kSam, kNora, kTheo, kPriya, kOwen));
}

TEST_F(Dealing, GiftsAreSpentOnlyOnTheWaitThatIsLeft) {
    start(holding({kOwen}));
    PlayerState& wallet = PlayerState::get();
    wallet.setGiftCountByType(RewardType::ReduceTime, 100);
    state().cooldownIndex = 0;
    state().generatedNpcsCount = 1;
    // The second cooldown has 150 seconds to go. Three of the hundred gifts cover that, and the
    // rest must be kept.
    state().batchResetTimestamp = QRSTime::currentTimeServer() - 2 * kFirstCooldown + 150;

    controller().useTimeReductionGift();
    EXPECT_EQ(wallet.getGiftCountByType(RewardType::ReduceTime), 97);

    // The wait is now over by a wide margin, so a second use must not cost anything.
    state().batchResetTimestamp -= 600;
    controller().useTimeReductionGift();
    EXPECT_EQ(wallet.getGiftCountByType(RewardType::ReduceTime), 97);
}

TEST_F(Dealing, TheScreenStaysCalmWithEveryPoolDry) {
    start(holding({kOwen, 999}));
    pass();
    drainPools();
    player.wait(3 * kFirstCooldown);

    EXPECT_EQ(player.textOf("timerLabel"), "00:00:00");
    EXPECT_THAT(sent(RequestType::AddToBatch), IsEmpty());

    // Giving everybody back is enough for the screen to deal again by itself.
    state().swipedBatchNpcIds.clear();
    player.until("swipeRightBtn");
}

TEST_F(Dealing, TheFirstBatchLeavesOutWhomThePlayerIsMatchedWith) {
    start(returningPlayer().matchedWith("Sam"));
    EXPECT_THAT(deck(), AllOf(Not(IsEmpty()), Not(Contains(kSam))));
    EXPECT_THAT(state().possibleFTUECrushes, Not(Contains(kSam)));
    player.tap("Match");
    player.until("swipeRightBtn");
    EXPECT_FALSE(player.sees("Sam Whitaker"));
}

TEST_F(Dealing, AnEmptyFirstBatchIsAskedForOnlyTwice) {
    // The batch stays empty after each answer. The limit of two keeps the game from asking for
    // ever.
    start(returningPlayer().with(tuned("matchParameters", {{"firstBatch", ValueMap{}}})));
    EXPECT_THAT(sent(RequestType::CreateFirstBatch), SizeIs(2));
}

TEST_F(Dealing, AHighlightedNPCComesToTheTopOnce) {
    start(holding({kOwen, kNora}).with([] { SessionState::get().firstInstallTime -= 2 * kDay; }));

    EXPECT_EQ(deck().front(), kNora);
    // She was in the deck from the start, so she has to be moved to the front and not added a
    // second time.
    EXPECT_EQ(std::ranges::count(deck(), kNora), 1);
    EXPECT_THAT(sent(RequestType::HighlightedNpcShown), ElementsAre(HasField("highlightedType", "newStoryline")));
    EXPECT_FALSE(controller().getBatchHighlightedNPC());
}

}  // namespace
