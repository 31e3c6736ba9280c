/*
 * Checks how the game's states are written to a save and read back, from a new player's empty
 * document to one that is cut short, damaged or written by another version. Most tests decode JSON
 * into the shared states that the fixture's owner creates, then look at the fields or encode them
 * again. SaveGameController handles the whole document, and either leaves a complete set of states
 * or none. The last tests turn to its files: the chat hashes and the saved UI state.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "Base/saving/Decoder.h"
#include "Base/saving/OrvaObjectFactory.h"
#include "Base/util/JsonHelpers.h"
#include "Base/util/TimeHelpers.h"
#include "custom_dates/model/CustomDatesState.h"
#include "dating_experiences/model/DatingExperienceCreationUIState.h"
#include "dating_experiences/model/DatingExperienceState.h"
#include "dating_show/model/DatingShowUIState.h"
#include "engine/core/Files.h"
#include "matching/deck/MatchState.h"
#include "npcs/state/NPCState.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/marketing/MarketingState.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SaveGameController.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"
#include "tests/support/GameStateTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

namespace {

class SavedState : public GameStateTest {
protected:
    // The states must exist before decoding, since decode fills an object that is already there
    // and leaves alone what the JSON does not mention.
    void loadGame(std::string_view json) {
        owner.createGameStates();
        decode(GameState::get(), json);
    }

    // Takes the members as bare JSON text without braces, for example "sessionNumAll": 3. The
    // class name is put in front because a state without one would start afresh and ignore them.
    void loadSession(const std::string& members) {
        loadGame(R"({"sessionState": {"__class__": "SessionState", )" + members + "}}");
    }
};

TEST_F(SavedState, OnlyANewPlayerGetsTheStartingGems) {
    useParameters(R"({"startPlayerGems": 50, "playerParameters": {"quotes": ["Hello", "Hi"]}})");

    // An absent player state, a null one and one of another class all mean a new player, who gets
    // the 50 gems and the first quote of the parameters.
    for (const char* json : {"{}", R"({"playerState": null})", R"({"playerState": {"__class__": "SessionState"}})"}) {
        loadGame(json);
        EXPECT_EQ(PlayerState::get().getPlayerGems(), 50) << json;
        EXPECT_EQ(PlayerState::get().playerQuote, "Hello");
    }

    // A player state of the right class belongs to a returning player, even when it is empty. The
    // parameters are not applied then: the missing gems read as 35 and the quote as empty.
    loadGame(R"({"playerState": {"__class__": "PlayerState"}})");
    EXPECT_EQ(PlayerState::get().getPlayerGems(), 35);
    EXPECT_EQ(PlayerState::get().playerQuote, "");
}

TEST_F(SavedState, EveryStateIsWrittenUnderAClassThatCanBeRebuilt) {
    const ValueMap document = orvautils::json::toValueMap(SaveGameController::encodeSavedGame()).value();
    EXPECT_EQ(stringForKey(document, "__class__"), "SaveGame");

    ValueMap states = valueMapForKey(document, "gameState");
    // The class name sits among the states and would be counted as one of them.
    states.erase("__class__");
    EXPECT_EQ(states.size(), 17u);
    for (const auto& [key, state] : states) {
        EXPECT_TRUE(OrvaObjectFactory::factoryMap().contains(stringForKey(state.asValueMap(), "__class__"))) << key;
    }
}

TEST_F(SavedState, TheFirstLoginDatesTheInstall) {
    // The negative count reads as 0, and the install time of 5 is replaced by the time of this
    // login: 2.9 days after the test's start count as 2, with the fraction dropped.
    loadSession(R"("sessionNumAll": -4, "firstInstallTime": 5)");
    const SessionState& session = SessionState::get();

    EXPECT_EQ(session.sessionNumAll, 0);
    EXPECT_EQ(session.firstInstallVersion, IosFunctions::getBundleVersion());
    EXPECT_EQ(session.getDaysPlayed(), 0);
    EXPECT_EQ(session.getDaysPlayed(kTestStartTime + 2.9 * kSecondsPerDay), 2);
    // A time that a server names, as a web purchase's, may be anything.
    EXPECT_EQ(session.getDaysPlayed(1e300), std::numeric_limits<int>::max());
    // Converting a double that is out of range, or NaN, to int is undefined in C++. The result is
    // therefore held at the ends of int, and NaN gives 0.
    EXPECT_EQ(session.getDaysPlayed(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(session.getDaysPlayed(std::nan("")), 0);
}

TEST_F(SavedState, OnlyTheFirstStartAfterAnUpdateCleansUp) {
    const std::string picture = data.write("downloads/101_loading_image.webp", "old");
    // A save encoded now names the running version, so loading it is no update and the picture
    // stays. The 0.9 below differs, and the old download is removed.
    const std::string savedByThisVersion = encoded(GameState::get());

    loadGame(savedByThisVersion);
    EXPECT_TRUE(isFile(picture));
    loadSession(R"("lastInstallVersion": "0.9")");
    EXPECT_FALSE(isFile(picture));
}

TEST_F(SavedState, TheUIStateReadsTheKeysOfOlderVersions) {
    const char* const oldSave = R"({"forceFanGiftsCardOnTop": true, "shouldShowMiniGameNotificator": true})";
    // The old notificator flag is carried over to the custom dates only from a save last used
    // before 1.13. The old fan gifts key is read from both.
    for (const auto& [version, migrates] : {std::pair("1.12.5", true), std::pair("1.13", false)}) {
        // The session comes first, because its lastInstallVersion decides how the UI state below
        // reads the old keys.
        loadSession(R"("lastInstallVersion": ")" + std::string(version) + '"');
        UIGameState& ui = UIGameState::get();
        decode(ui, oldSave);

        EXPECT_EQ(ui.customDatesNewDateAvailableButNotStarted, migrates) << version;
        EXPECT_EQ(ui.popTopSpecialCardName(), "fanGiftsCard");
        // Popping removes the card, so a second call finds none and returns an empty name.
        EXPECT_EQ(ui.popTopSpecialCardName(), "");
    }
}

TEST_F(SavedState, TheUIStateTakesNullForWhatMayBeAbsent) {
    UIGameState& ui = UIGameState::get();
    // Set beforehand, so that the null has something to clear; an ignored null would leave the 4.
    ui.customDatesDateId = 4;
    decode(ui, R"({"customDatesDateId": null, "customDatesChosenMode": "cosy", "datingShowUIState": null})");

    EXPECT_EQ(ui.customDatesDateId, std::nullopt);
    EXPECT_EQ(ui.customDatesChosenMode, "cosy");
    // The sub-state was given as null, yet a new one stands in its place, because features use it
    // without asking whether it is there.
    EXPECT_THAT(encoded(ui), HasSubstr(R"("datingShowUIState":{"__class__":"DatingShowUIState")"));
}

/// Where a save has nothing to hold, it writes null, or leaves the key out; either reads back as it was written.
TEST_F(SavedState, WhatHoldsNothingIsWrittenAsNullOrLeftOut) {
    UIGameState& ui = UIGameState::get();
    MarketingState& marketing = MarketingState::get();
    NPCState npc;
    const AutoManagedPtr<DatingExperienceState> experience(DatingExperienceState::create({.experienceId = 1}));
    const DatingExperienceCreationUIState creation;
    const auto freshUI = [] { return std::make_unique<UIGameState>(); };
    const auto freshMarketing = [] { return std::make_unique<MarketingState>(); };
    const auto freshNPC = [] { return std::make_unique<NPCState>(); };

    // Each row pairs an object that holds nothing in its optional fields with a maker of a new
    // object of the same type, the keys that must be written as null, and the keys that must be
    // left out. The state is a reference, so the objects above have to outlive the table.
    const struct {
        const Serializable& state;
        std::function<std::unique_ptr<Serializable>()> fresh;
        std::vector<std::string> nulls;
        std::vector<std::string> absent;
    } places[] = {
        {ui,
         freshUI,
         {"customDatesChosenNpcOutfitId", "customDatesChosenPlayerHairstyleId", "customDatesChosenPlayerOutfitId",
          "customDatesChosenMode", "customDatesDateId"},
         {}},
        {marketing, freshMarketing, {"inAppSegmentProfileId", "activeCreatorCodeData", "engagementCampaignsState"}, {}},
        {npc, freshNPC, {}, {"playerLook"}},
        {CustomDatesState::get(),
         [] { return std::make_unique<CustomDatesState>(); },
         {},
         {"activeConversationState", "activeNPCId"}},
        {*experience, [] { return std::make_unique<DatingExperienceState>(); }, {}, {"activeConversationState"}},
        {creation,
         [] { return std::make_unique<DatingExperienceCreationUIState>(); },
         {},
         {"chosenNPCId", "chosenPlayerOutfitId", "chosenPlayerHairstyleId", "chosenNPCOutfitId",
          "chosenConversationId"}},
    };
    for (const auto& place : places) {
        const std::string json = encoded(place.state);
        const ValueMap written = orvautils::json::toValueMap(json).value();
        for (const std::string& key : place.nulls) {
            // The order matters: at throws for a key that is absent, so contains is asked first.
            EXPECT_TRUE(written.contains(key) && written.at(key).isNull()) << key;
        }
        for (const std::string& key : place.absent) EXPECT_FALSE(written.contains(key)) << key;

        // A null and a missing key must both survive the round trip, so a new object that reads
        // the text has to encode to exactly the same text.
        const std::unique_ptr<Serializable> reread = place.fresh();
        decode(*reread, json);
        EXPECT_EQ(encoded(*reread), json);
    }

    // Every feature relies on its sub-state, so one that is missing is written as null, and read as a new one.
    ui.datingShowUIState.reset();
    const std::string withoutSubState = encoded(ui);
    EXPECT_THAT(withoutSubState, HasSubstr(R"("datingShowUIState":null,)"));
    UIGameState reread;
    decode(reread, withoutSubState);
    EXPECT_NE(reread.datingShowUIState, nullptr);
}

TEST_F(SavedState, ASaveWithoutAKeyReadsAsItsDefault) {
    MarketingState& marketing = MarketingState::get();
    marketing.inAppSegmentProfileId = 4;
    marketing.setActiveCreatorCodeData("LUNA", "Luna", "7", "web", 5);
    marketing.addEngagementCampaign(3);
    // An absent key leaves the field as it is, which on a new object is its default. Here the
    // values set above stay. An explicit null, as in the next decode, empties them.
    decode(marketing, "{}");
    EXPECT_EQ(marketing.inAppSegmentProfileId, 4);
    EXPECT_TRUE(marketing.activeCreatorCodeData && marketing.engagementCampaignsState);

    decode(marketing,
           R"({"inAppSegmentProfileId": null, "activeCreatorCodeData": null, "engagementCampaignsState": null})");
    EXPECT_FALSE(marketing.inAppSegmentProfileId || marketing.activeCreatorCodeData ||
                 marketing.engagementCampaignsState);

    loadGame("{}");
    const std::string freshPlayer = encoded(PlayerState::get());
    const std::string freshMatches = encoded(MatchState::get());
    // For a state that cannot be missing, null and absent come to the same: a fresh state.
    loadGame(R"({"playerState": null, "matchState": null})");
    EXPECT_EQ(encoded(PlayerState::get()), freshPlayer);
    EXPECT_EQ(encoded(MatchState::get()), freshMatches);

    decode(UIGameState::get(), R"({"batchNumber": 4})");
    EXPECT_EQ(UIGameState::get().customDatesDateId, std::nullopt);
    EXPECT_NE(UIGameState::get().datingShowUIState, nullptr);
}

TEST_F(SavedState, ASavedGameCutShortNeverReadsAsAnotherGame) {
    // Gives several states something to hold, so that the cuts below fall in real content and a
    // lost value would show in the final comparison.
    PlayerState::get().awardPlayerGems(70);
    MarketingState::get().addEngagementCampaign(3);
    SessionState::get().firstInstallVersion = "1.0";
    const std::string whole = SaveGameController::encodeSavedGame();
    ASSERT_GT(whole.size(), 1000u);

    // Tries the lengths 0, 10, 20 and so on, always short of the whole text. Each piece must be
    // refused, and must leave no half-read game behind.
    for (std::size_t length = 0; length < whole.size(); length += 10) {
        Decoder cut;
        cut.loadFromString(std::string_view(whole).substr(0, length));
        EXPECT_FALSE(SaveGameController::loadSavedGame(cut)) << length;
        EXPECT_FALSE(GameState::exists()) << length;
    }
    // The refused pieces must not get in the way of the complete text, which still loads and
    // encodes to the same bytes.
    Decoder saved;
    saved.loadFromString(whole);
    ASSERT_TRUE(SaveGameController::loadSavedGame(saved));
    EXPECT_EQ(SaveGameController::encodeSavedGame(), whole);
}

TEST_F(SavedState, EveryDocumentThatDecodesReadsAndOnlyAMisshapenOneIsRefused) {
    // Has to equal startPlayerGems in the line below, as it marks the documents that read as a new
    // player's.
    constexpr int kStartingGems = 50;
    useParameters(R"({"startPlayerGems": 50})");
    // The player's brace is left open on purpose. What game appends can add members to the player,
    // or begin with a closing brace and open another state; the three braces at the end then close
    // that state, the game and the document.
    const char* player = R"("playerState": {"__class__": "PlayerState", "playerGems": 100, "playerName": "Alex")";
    const auto game = [&](const std::string& more) {
        return R"({"gameState": {)" + std::string(player) + more + "}}}";
    };
    // Her gems once it is read; none for a document that is refused.
    const std::pair<std::string, std::optional<int>> documents[] = {
        {game(""), 100},
        {R"({"__class__": "SaveGame", "gameState": {"__class__": "gameState", )" + std::string(player) + "}}}", 100},
        // Numbers, texts and flags of the wrong kind, null and absent keys read, as older saves need.
        {game(R"(, "collectedTraits": null, "fanGiftsStarted": "yes", "zodiacId": [3])"), 100},
        // An empty bracket holds nothing, whichever kind it is.
        {game(R"(, "collectedTraits": {}, "pendingRewards": [], "currentPlayerLook": [])"), 100},
        {game(R"(}, "aiCharactersState": {"__class__": "AICharactersState", "matchedNPCStates": [])"), 100},
        // A new player's, as a server sends it: with no game, or with a game that holds no state, or only some.
        {"{}", kStartingGems},
        {"[]", kStartingGems},
        {R"({"__class__": "SaveGame"})", kStartingGems},
        {R"({"__class__": "SaveGame", "gameState": {"__class__": "gameState"}})", kStartingGems},
        {R"({"gameState": null})", kStartingGems},
        {R"({"gameState": {}})", kStartingGems},
        {R"({"gameState": []})", kStartingGems},
        {R"({"gameState": {"sessionState": {"__class__": "SessionState", "sessionNumAll": 3}}})", kStartingGems},
        {R"({"UIGameState": {"__class__": "UIGameState", "batchNumber": 2}})", kStartingGems},
        // A state that is null, empty, or of a class that this game does not know (a later version's) or of another
        // class starts afresh; one below the states reads as null. The class of the game itself is not looked at.
        {R"({"gameState": {"playerState": null}})", kStartingGems},
        {R"({"gameState": {"playerState": {}}})", kStartingGems},
        {R"({"gameState": {"playerState": {"__class__": "PlayerStateV2", "playerGems": 100}}})", kStartingGems},
        {R"({"gameState": {"playerState": {"__class__": "SessionState", "playerGems": 100}}})", kStartingGems},
        {R"({"gameState": {"playerState": {"playerGems": 100, "playerName": "Alex"}}})", kStartingGems},
        {game(R"(}, "matchState": {"__class__": "PlayerState", "playerGems": 7)"), 100},
        {game(R"(}, "dailyTasksState": {"__class__": "DailyTasksStateV2", "tasks": 7)"), 100},
        {game(R"(, "achievements": {"1": {"__class__": "LaterAchievement", "stars": 3}})"), 100},
        {R"({"gameState": {"__class__": "UIGameState", )" + std::string(player) + "}}}", 100},
        // A slot that holds an object or a list, as another kind of value.
        {R"({"gameState": {"playerState": "Alex"}})", std::nullopt},
        {R"({"gameState": {"playerState": [100]}})", std::nullopt},
        {game(R"(, "collectedTraits": 4)"), std::nullopt},
        {game(R"(, "pendingRewards": [1, 2])"), std::nullopt},
        {game(R"(, "currentPlayerLook": "look")"), std::nullopt},
        {game(R"(}, "aiCharactersState": {"__class__": "AICharactersState", "matchedNPCStates": [{}])"), std::nullopt},
        // The whole game.
        {R"({"gameState": 7})", std::nullopt},
        {"[1,2,3]", std::nullopt},
        {"null", std::nullopt},
        {R"("gameState")", std::nullopt},
    };
    for (const auto& [json, gems] : documents) {
        Decoder document;
        document.loadFromString(json);
        EXPECT_EQ(SaveGameController::loadSavedGame(document), gems.has_value()) << json;
        // Stops the test on a mismatch, because the lines below use states that would not exist.
        ASSERT_EQ(GameState::exists(), gems.has_value()) << json;
        if (!gems) continue;
        EXPECT_EQ(PlayerState::get().getPlayerGems(), *gems) << json;
        // None of these documents names an install time, so the install is dated to this login.
        EXPECT_EQ(SessionState::get().getDaysPlayed(), 0) << json;
        // No slot is left empty: a feature cannot run without its state.
        ValueMap states =
            valueMapForKey(orvautils::json::toValueMap(SaveGameController::encodeSavedGame()).value(), "gameState");
        states.erase("__class__");
        // Only states written as objects are counted. A null one would still have its key but fail
        // isMap, and bring the count below 17.
        EXPECT_EQ(std::ranges::count_if(states, [](const auto& state) { return state.second.isMap(); }), 17) << json;
    }
}

TEST_F(SavedState, AnAchievementIsForgottenOnceItsReminderIsPast) {
    useParameters(R"({"notifications": {"achievements": {"achievementNotificationDelay": 5}}})");
    UIGameState& ui = UIGameState::get();
    // The second call for achievement 1 does not move its time. With a delay of 5, its reminder
    // was due at the start time - 5 and is past, so it is dropped; that of achievement 2 is due at
    // the start time + 4, so it stays.
    ui.addUncollectedAchievement(1, kTestStartTime - 10);
    ui.addUncollectedAchievement(1, kTestStartTime);
    ui.addUncollectedAchievement(2, kTestStartTime - 1);

    ui.updateUncollectedAchievements();
    EXPECT_THAT(ui.uncollectedAchievements, ElementsAre(Key(2)));
}

TEST_F(SavedState, ChatHashesReachTheFileOnlyWhenSaved) {
    useTable(tables::kNPCs, R"([{"profileId": 7, "conversations": [70, 71]}])");
    // An unreadable file from an earlier run must not keep the controller from starting with no
    // hashes.
    data.write("chatHistoryHash.json", "{broken");
    const std::string history = data.write("history", "abc");
    {
        SaveGameController saves;
        // A chapter is an index into the character's conversations: 0 is 70 and 1 is 71. With two
        // of them, -1 and 2 are out of range and must add nothing.
        for (const int chapter : {-1, 0, 1, 2}) saves.saveChatHistoryHash(7, chapter, history);
        saves.removeChatHistoryHash(7, 1);

        EXPECT_EQ(saves.getChatHistoryHash(7, 71).hash, "");
        // Removing a hash empties the entry but keeps its key, so 71 is still listed.
        EXPECT_THAT(valueMapForKey(saves.getChatHistoryHashesDictionary(), "7"), ElementsAre(Key("70"), Key("71")));
        saves.saveChatHistoryHashesToFile();
    }

    // A second controller knows just what the first wrote to the file, so this shows that the
    // hashes were really stored.
    const SaveGameController nextRun;
    // The MD5 of the history file's content, "abc".
    EXPECT_EQ(nextRun.getChatHistoryHash(7, 70).hash, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(nextRun.getChatHistoryHash(7, 70).timestamp, kTestStartTime);
    EXPECT_EQ(nextRun.getChatHistoryHash(7, 71).timestamp, 0);
}

TEST_F(SavedState, NothingIsSavedWhileNoGameIsLoaded) {
    SaveGameController saves;
    UIGameState::get().batchNumber = 7;
    EXPECT_TRUE(saves.save());

    owner.releaseGameStates();
    // With the states released there is nothing to encode, so save reports failure and leaves the
    // file of the earlier save, with its batch number 7, untouched.
    EXPECT_FALSE(saves.save());
    EXPECT_THAT(readFile(saves.getUISaveGameFilePath()).value(), HasSubstr(R"("batchNumber":7)"));
}

}  // namespace
