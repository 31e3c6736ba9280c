/*
 * Checks how NPC, photo, video, audio and aspiration records read their JSON and answer questions
 * about it. Most records are built in the test itself; tables and parameters are set first where
 * an answer also depends on other content or on the player's state.
 */
#include "Base/server/QRSTime.h"
#include "Base/util/JsonHelpers.h"
#include "matching/deck/MatchState.h"
#include "npcs/records/AspirationProfile.h"
#include "npcs/records/AudioProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/records/PhotoProfile.h"
#include "npcs/records/VideoProfile.h"
#include "shell/state/PlayerState.h"
#include "tests/support/GameStateTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Malformed JSON makes value() throw, so a typing error in a test ends it here and does not pass
// for an empty record.
ValueMap record(std::string_view json) {
    return orvautils::json::toValueMap(json).value();
}

using NPCRecords = GameStateTest;

TEST_F(NPCRecords, ATranslationReplacesBothAboutTextsAndCanShortenTheStory) {
    NPCProfile npc(record(R"({"aboutMe": "Baker.", "quote": "Rise.", "conversations": [1, 2, 3]})"));
    EXPECT_EQ(npc.aboutMeFull, "Baker.");

    // Seven chapters are more than the three there are, so the list stays whole, and the quote,
    // which has no translation, stays too. The later two chapters cut the list to its first two.
    npc.setLocalizedText({{"aboutMe", "Panadero."}, {"numberOfLocalizedChapters", 7}});
    EXPECT_EQ(npc.aboutMeFull, "Panadero.");
    EXPECT_EQ(npc.quote, "Rise.");
    EXPECT_EQ(npc.getConversationsSize(), 3);
    EXPECT_FALSE(npc.localized);

    npc.setLocalizedText({{"shortName", "Samuel"}, {"numberOfLocalizedChapters", 2}});
    EXPECT_THAT(npc.conversations, ElementsAre(1, 2));
    EXPECT_TRUE(npc.localized);
}

TEST_F(NPCRecords, OnlyAWindowWithBothEndsLimitsWhenAnNPCCanBeMet) {
    const double now = QRSTime::currentTimeServer();
    const auto isAvailable = [](double start, double end) {
        return NPCProfile({{"startTimestamp", start}, {"endTimestamp", end}}).isAvailable();
    };
    EXPECT_TRUE(isAvailable(now - 60, now + 60));
    // An end of 0 means there is no window, so even a start in the future does not keep the NPC
    // away.
    EXPECT_TRUE(isAvailable(now + 60, 0));
    EXPECT_FALSE(isAvailable(now + 60, now + 120));
    EXPECT_FALSE(isAvailable(now - 120, now - 60));
}

TEST_F(NPCRecords, APremiumNPCIsLockedUntilBoughtOrUntilThePlayerHasTheTraits) {
    // Every player has the starting trait 1, so the plain NPC is open at once and the premium one
    // lacks only trait 2. Buying and collecting are tried one after the other, with the purchase
    // cleared in between, to show that either is enough.
    useTable("traits", R"([{"profileId": 1, "startingTrait": true}, {"profileId": 2}])");
    const NPCProfile plain(record(R"({"profileId": 7, "conversations": [1], "traits": [1]})"));
    const NPCProfile premium(record(R"({"profileId": 8, "conversations": [1], "traits": [1, 2]})"));
    EXPECT_TRUE(plain.isReal());
    EXPECT_FALSE(premium.isReal());
    EXPECT_EQ(premium.getPlayerMissingTraitCount(), 1);

    MatchState::get().boughtNPCIds = {8};
    EXPECT_TRUE(premium.isReal());

    MatchState::get().boughtNPCIds.clear();
    PlayerState::get().collectedTraits = {2};
    EXPECT_TRUE(premium.isReal());
}

TEST_F(NPCRecords, ARepeatedAspirationGroupReplacesTheEarlierOne) {
    // The second "work" group replaces 3 and 4 by 6, and the empty group adds nothing, which
    // leaves 5 and 6. With the two photos that makes four collectibles. A reward that is not
    // listed is 0.
    const NPCProfile npc(record(R"({"collectibles": {"photos": [1, 2], "rewards": {"photos": 10},
        "aspirations": [{"work": [3, 4]}, {}, {"home": [5]}, {"work": [6]}]}})"));
    EXPECT_THAT(npc.getCollectibleIds(CollectibleType::Aspiration), ElementsAre(5, 6));
    EXPECT_EQ(npc.getCollectiblesCount(), 4);
    EXPECT_EQ(npc.getCollectiblesRewardAmount("photos"), 10);
    EXPECT_EQ(npc.getCollectiblesRewardAmount("videos"), 0);
}

TEST_F(NPCRecords, ACounterpartHasFilesAndRecordingsOfItsOwn) {
    // NPC 57 is a counterpart of the main NPC 56. Its id takes the place of the second number in a
    // file name, while the later 0 stays, and a recording with a variant gets the id as an ending.
    // The main NPC keeps the names as written.
    useParameters(R"({"counterParts": [{"mainNpcId": 56, "npcs": [57]}]})");
    const PhotoProfile photo(record(R"({"filename": "9_0_beach_0_.webp"})"));
    EXPECT_EQ(photo.getFilename(56), "9_0_beach_0_.webp");
    EXPECT_EQ(photo.getFilename(57), "9_57_beach_0_.webp");
    EXPECT_EQ(VideoProfile(record(R"({"baseFilename": "8_0_wink"})")).getImageName(57), "8_57_wink_image.webp");

    const AudioProfile audio(record(R"({"eventName": "w123456_hi", "transcript": "Hi",
        "counterPartVariants": {"57": "Hello"}})"));
    EXPECT_EQ(audio.getEventName(57), "w123456_hi_57");
    EXPECT_EQ(audio.getTranscript(57), "Hello");
    EXPECT_EQ(audio.getEventName(56), "w123456_hi");
}

// From w123456 the first five digits count, 12345, and both icons share 4411, which the set holds
// once. The photo without a file name adds its own id 3, but the audio without an event name adds
// nothing.
TEST_F(NPCRecords, SoundsAndIconsAreDownloadedByTheNumberInTheirName) {
    std::set<int> ids;
    AudioProfile({{"profileId", 1}, {"eventName", "w123456_hi"}}).addDLCIds(ids);
    AudioProfile({{"profileId", 2}}).addDLCIds(ids);
    PhotoProfile({{"profileId", 3}}).addDLCIds(ids);
    const AspirationProfile aspiration({{"lockIconName", "4411_a.webp"}, {"unlockIconName", "4411_b.webp"}});
    aspiration.addDLCIds(ids);

    EXPECT_THAT(ids, ElementsAre(3, 4411, 12345));
    EXPECT_EQ(aspiration.getImageNameForStage(CollectibleStage::Discovered), "230000_aspiration_lock.webp");
}

}  // namespace
