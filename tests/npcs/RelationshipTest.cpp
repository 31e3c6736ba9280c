/*
 * Checks what NPCState and ActiveNPCsState keep about a match: love points and levels, the reading
 * streak, collectibles, and what survives saving, unmatching and replacing. The fixture sets up
 * small content tables, matches Ada and records the gems that each intimacy reward announces. The
 * tests then change the state directly and compare it with that record. Nothing is shown on a
 * screen, so the end of a heart animation is signalled by hand.
 */
#include "Base/events/ObserverEventHandler.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/bonus_scenes/BonusScenesUIState.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "story/conversation/ConversationController.h"
#include "tests/support/GameStateTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kAda = 7;
constexpr int kAdam = 8;
constexpr int kPhoto = 21;
constexpr int kOtherPhoto = 22;
constexpr int kVoice = 31;

/// Matched with Ada, whose love meter has levels of 10, 20 and 30 points that pay 1, 2 and 4 gems.
class Relationship : public GameStateTest {
protected:
    // The tables come first, because creating Ada's state takes her profile from them. Adam is in
    // the content with the same love meter but is not matched yet. One announcement may cover
    // several levels, so the list holds one sum per announcement.
    Relationship() {
        useTable("loveMeters", R"([{"profileId": 1, "intimacyLevels": [{"maxPoints": 10, "gemRewardAmount": 1},
            {"maxPoints": 20, "gemRewardAmount": 2}, {"maxPoints": 30, "gemRewardAmount": 4}]}])");
        useTable("photos", R"([{"profileId": 21}, {"profileId": 22}])");
        useTable("audios", R"([{"profileId": 31}])");
        useTable("npcs", R"([{"profileId": 7, "loveMeterId": 1, "conversations": [301, 302],
            "collectibles": {"photos": [21, 22], "audios": [31]},
            "bonusScenes": [{"bonusSceneId": 309, "intimacyLevelIndex": 1}]},
            {"profileId": 8, "loveMeterId": 1, "conversations": [301, 302]}])");
        npcs().createNPCState(*content.getNPCWithId(kAda), now);
        observer.addObserver("intimacyLevelRewardReached",
                             [this](const IntimacyReward& reward) { gemsAnnounced.push_back(reward.gems); });
    }

    static ActiveNPCsState& npcs() { return ActiveNPCsState::get(); }
    static NPCState& ada() { return *NPCState::get(kAda); }

    // Initialised before the constructor's body runs, which already uses it to create Ada's state.
    // All times in a test are counted from this one moment.
    const double now = QRSTime::currentTimeServer();
    std::vector<int> gemsAnnounced;
};

TEST_F(Relationship, TwelvePointsCompleteTheFirstLevelAndPayItsRewardOnce) {
    // Ten points fill level 0 and the other two carry over to level 1, which pays 1 gem. Level
    // index 1 is also what Ada's bonus scene asks for, so its popup is put in the queue.
    ada().addLovePoints(12, true);
    EXPECT_EQ(ada().intimacyLevelIndex, 1);
    EXPECT_EQ(ada().lovePoints, 2);
    EXPECT_THAT(BonusScenesUIState::get().pendingBonusScenePopupNPCIds, ElementsAre(kAda));

    // A loss stops at 0 points and never takes back a level, so a reward can't be earned a second
    // time by falling and rising again.
    ada().addLovePoints(-50, true);
    EXPECT_EQ(ada().intimacyLevelIndex, 1);
    EXPECT_EQ(ada().lovePoints, 0);
    EXPECT_THAT(gemsAnnounced, ElementsAre(1));
}

TEST_F(Relationship, TheLastLevelStaysFullAndPaysOnce) {
    // 10 + 20 fill two levels and leave 5 points in the third. The two rewards are announced
    // together as 3 gems. On the last level points stop at 30, and filling it pays 4 once, however
    // many more follow.
    ada().addLovePoints(35, true);
    EXPECT_FALSE(ada().willLevelUpIntimacy(100));
    ada().addLovePoints(100, true);
    ada().addLovePoints(100, true);

    EXPECT_EQ(ada().intimacyLevelIndex, 2);
    EXPECT_EQ(ada().lovePoints, 30);
    EXPECT_THAT(gemsAnnounced, ElementsAre(1 + 2, 4));
}

TEST_F(Relationship, ARewardThatWaitsForAHeartSurvivesASecondGain) {
    // While hearts are flying the reward is held back. The second gain must not overwrite it, and
    // the second end of the animation must not pay it again.
    ConversationController::get().lovePointsAnimationRunning = true;
    ada().addLovePoints(12, true);
    ada().addLovePoints(1, true);
    EXPECT_THAT(gemsAnnounced, IsEmpty());

    ada().onLovePointsHeartsAnimationFinished();
    ada().onLovePointsHeartsAnimationFinished();
    EXPECT_THAT(gemsAnnounced, ElementsAre(1));
}

TEST_F(Relationship, AStreakGrowsOnceADayAndIsLostInSilence) {
    std::vector<int> streaks;
    observer.addObserver("finishConversationInADay",
                         [&](const ValueMap& event) { streaks.push_back(intForKey(event, "eventAmount")); });
    // 90,000 s is a little over a day after the first chapter, so the streak grows to 2; 100,000
    // falls too soon after that to count. The long gap before 400,000 starts again at 1 with no
    // event, and 490,000 makes it 2 once more.
    for (const double seconds : {0, 90'000, 100'000, 400'000, 490'000}) ada().checkChapterReadStreak(now + seconds);

    EXPECT_THAT(streaks, ElementsAre(1, 2, 2));
}

// Adding the voice message a second time reports false and does not count it twice. Buying it
// takes it out of both the discovered and the unseen ones. One of Ada's three collectibles is 33
// percent.
TEST_F(Relationship, PhotosAreOnOfferFromTheStartAndVoiceMessagesOnceSent) {
    EXPECT_TRUE(ada().isCollectibleDiscovered(kPhoto, CollectibleKind::Image));
    EXPECT_FALSE(ada().isCollectibleDiscovered(kVoice, CollectibleKind::Audio));

    EXPECT_TRUE(ada().addToDiscoveredCollectibles(kVoice, false));
    EXPECT_FALSE(ada().addToDiscoveredCollectibles(kVoice, false));
    EXPECT_TRUE(ada().isCollectibleDiscovered(kVoice, CollectibleKind::Audio));
    EXPECT_EQ(ada().getUnseenCount(CollectibleType::Audio), 1);

    ada().addToBoughtCollectibles(kVoice);
    EXPECT_FALSE(ada().isCollectibleDiscovered(kVoice, CollectibleKind::Audio));
    EXPECT_EQ(ada().getUnseenCount(CollectibleType::Audio), 0);
    EXPECT_EQ(ada().getProfileCompletedPercentage(), 33);
}

// Fills many kinds of field, so that comparing the two encodings would reveal one that is not
// saved or not read. The counts are checked separately on the loaded state: one photo bought, the
// other unseen.
TEST_F(Relationship, ALoadedStateIsTheSavedOneWithItsCountsRebuilt) {
    ada().addLovePoints(12, true);
    ada().notes["bread"] = "rye";
    ada().addToBoughtCollectibles(kPhoto);
    ada().addToDiscoveredCollectibles(kOtherPhoto, true);
    ada().collectiblesRewardCollected[CollectibleType::Audio] = true;
    npcs().NPCJustMatched(kAdam, now);

    ActiveNPCsState loaded;
    decode(loaded, encoded(npcs()));

    EXPECT_EQ(encoded(loaded), encoded(npcs()));
    EXPECT_THAT(loaded.getAllMatchedNPCs(), ElementsAre(kAda, kAdam));
    EXPECT_EQ(loaded.getNPCState(kAda)->getBoughtCount(CollectibleType::Photo), 1);
    EXPECT_EQ(loaded.getNPCState(kAda)->getUnseenCount(CollectibleType::Photo), 1);
}

/// Her state of Ada, who has left the content, or that reads as none, as a later version may write it; Adam stays.
TEST_F(Relationship, AnNPCWhoHasLeftTheContentOrWhoseStateReadsAsNoneIsNoLongerMatched) {
    for (const char* ada : {R"({"__class__": "NPCState", "npcId": 99})", "null", R"({"__class__": "NPCStateV2"})"}) {
        SCOPED_TRACE(ada);
        // The id 99 is in no table, while the other two cases use Ada's real id with a state that
        // can't be read. The same id goes into the list and the map of the save, and both have to
        // drop it without losing Adam.
        const int npcId = std::string_view(ada).find("99") != std::string_view::npos ? 99 : kAda;
        ActiveNPCsState loaded;
        decode(loaded, R"({"activatedNPCs": [)" + std::to_string(npcId) + R"(, 8], "activatedNPCStates": {")" +
                           std::to_string(npcId) + R"(": )" + ada +
                           R"(, "8": {"__class__": "NPCState", "npcId": 8}}})");

        EXPECT_EQ(loaded.getNPCState(npcId), nullptr);
        EXPECT_FALSE(loaded.isNPCMatched(npcId));
        EXPECT_THAT(loaded.getAllMatchedNPCs(), ElementsAre(kAdam));
        EXPECT_NE(loaded.getNPCState(kAdam), nullptr);
    }
    // What the save does not hold is left as it was.
    decode(npcs(), "{}");
    EXPECT_NE(NPCState::get(kAda), nullptr);
}

TEST_F(Relationship, ARematchAndACounterpartBothKeepTheLovePoints) {
    // Five points stay below the first level, so they can be followed unchanged. Unmatching hides
    // the state but remembers the match, and rematching brings it back. Replacing moves it to Adam
    // under his own id and erases Ada from the history, except as the counterpart last seen for
    // him.
    ada().addLovePoints(5, true);
    npcs().unmatchNPC(kAda, now);
    EXPECT_EQ(NPCState::get(kAda), nullptr);
    EXPECT_TRUE(npcs().wasNPCMatched(kAda));

    npcs().rematchNPC(kAda, now);
    EXPECT_TRUE(npcs().replaceNPC(kAda, kAdam));

    EXPECT_FALSE(npcs().wasNPCEverMatched(kAda));
    EXPECT_EQ(NPCState::get(kAdam)->getNPCId(), kAdam);
    EXPECT_EQ(NPCState::get(kAdam)->lovePoints, 5);
    EXPECT_EQ(npcs().lastSeenCounterpart.at(kAdam), kAda);
}

}  // namespace
