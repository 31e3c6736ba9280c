/*
 * Plays the game through start, quit, kill and restart, and checks what the phone's UI save and
 * the server's saved game hold afterwards. The server's copy carries the player and her states,
 * and the UI save carries such things as completed dates; the two are damaged and recovered
 * separately. A damaged copy reaches the game in one of two ways: a scripted login answer, which
 * leaves the server's stored game alone, or a file replaced on disk while the game is not running.
 * DamagedSaves first plays a known game to its end, so that its tests have good text to damage and
 * known values to look for.
 */
#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "dating_show/model/DatingShowUIState.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/app/GameApp.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/SaveGameController.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"
#include "store/rewards/PendingRewardController.h"
#include "tests/support/GameTest.h"

using engine::readFile;
using orvautils::encryption::base64Encode;
using testing::HasSubstr;
using testing::Not;

namespace {

// Gives the zlib form that a saved game has inside its base64. compressBound returns the largest
// size the result can have, and compress then overwrites size with the length it really used, so
// the unused zero bytes at the end are cut off before returning.
std::string deflated(std::string_view text) {
    uLongf size = compressBound(text.size());
    std::string bytes(size, '\0');
    compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    return bytes.substr(0, size);
}

class Saving : public GameTest {
protected:
    std::string uiSavePath() const { return phone.appFolder() + "gameUI.sav"; }
    // A missing file reads as an empty text, so a check that something is absent also passes
    // before the first write.
    std::string uiSave() const { return readFile(uiSavePath()).value_or(""); }
};

// The gems must come to 100 - 30 + 5 = 75: a reward lost on the way would leave 70, and one paid
// at both restarts would give 80. The second restart also shows that what the first one loaded was
// stored again.
TEST_F(Saving, GemsProfileAndUncollectedRewardsSurviveARestart) {
    start(returningPlayer().withGems(100));
    PlayerState::get().spendPlayerGems(30);
    PlayerStateController::get().playerNameChanged("Mia");
    PendingRewardController::get().addPendingGems(5);
    UIGameState::get().datesCompleted = 3;

    restart();
    restart();

    EXPECT_EQ(player.gems(), 75);
    EXPECT_EQ(PlayerState::get().playerName, "Mia");
    EXPECT_EQ(UIGameState::get().datesCompleted, 3);
}

// The save at 10 seconds moves the next write to 40. The first pass looks at 37 and at 41 seconds,
// on either side of it; the second looks at 68 and 72, around the write at 70. Were the time
// counted from the start instead, the write at 30 would already hold the first entry at 37.
TEST_F(Saving, TheUISaveIsWrittenThirtySecondsAfterTheLast) {
    start(returningPlayer());
    player.wait(10);
    SaveGameController::get().save();

    for (const int dates : {1, 2}) {
        UIGameState::get().datesCompleted = dates;
        const std::string entry = R"("datesCompleted":)" + std::to_string(dates);
        player.wait(27);
        EXPECT_THAT(uiSave(), Not(HasSubstr(entry)));
        player.wait(4);
        EXPECT_THAT(uiSave(), HasSubstr(entry));
    }
}

TEST_F(Saving, ANewDeviceGetsTheUISaveFromTheServer) {
    start(returningPlayer());
    UIGameState::get().datesCompleted = 3;
    player.background();
    // Without the hash and the time of the last upload, and without the file, the phone looks like
    // one that never held this player's UI save.
    engine::Settings::get().remove("kUserDefaultUISaveGameHash");
    engine::Settings::get().remove("kUserDefaultUISaveGameTimestamp");
    phone.terminate();
    // Removed only once the app is gone, since a running game writes this file again by itself.
    orvautils::file::remove(uiSavePath());

    start();
    EXPECT_EQ(UIGameState::get().datesCompleted, 3);
    // The server's copy passes through a temporary file, which must not stay behind once it is in
    // place.
    EXPECT_FALSE(engine::isFile(phone.appFolder() + "tmp/tempUISave"));
}

TEST_F(Saving, ANewPlayerStartsOnASavedGameThatHoldsNoGameOrNoState) {
    constexpr int kWelcomeGems = 50;
    // From the privacy notice to the deck, where Sam's card waits.
    constexpr const char* kToTheDeck = R"(tap OK
until What should your matches call you?
type \b\b\b\bMia\n
tap Continue
tap ftueAvatar2.webp
tap Continue
tap Aries
tap Continue
tap Funny
tap Continue
tap Under the stars
tap Continue
until Welcome Gift!
tap Collect
tap Collect
until Read more
)";
    // A server that sends a new player what a saved game without a game is at its barest.
    for (const char* newPlayers :
         {R"({"__class__": "SaveGame"})", R"({"__class__": "SaveGame", "gameState": {"__class__": "gameState"}})"}) {
        SCOPED_TRACE(newPlayers);
        // Each pass needs a phone without a player, or the second would go on with the game of the
        // first.
        phone.switchToAnotherPhone();
        // Only the saved game inside the normal login answer is exchanged; the rest stays as the
        // server made it. The lambda keeps a pointer to a string literal, which outlives the loop.
        server.script(RequestType::FirstCommunication, [newPlayers](const host::Request&, host::Answer& answer) {
            std::ranges::find(answer, ResponseType::SavedGame, &host::Response::type)->data["savegame"] =
                base64Encode(deflated(newPlayers));
        });
        start();
        // The default of -1 makes the next check fail if the parameter is missing, where a default
        // of 0 could pass for a player who got no gems.
        const int startingGems = intForKey(Parameters::get().getParameters(), "startPlayerGems", -1);
        EXPECT_EQ(player.gems(), startingGems);
        // Her install dates from now: she is no player of an earlier version.
        EXPECT_EQ(SessionState::get().getDaysPlayed(), 0);
        EXPECT_EQ(SessionState::get().firstInstallVersion, IosFunctions::getBundleVersion());
        std::istringstream toTheDeck(kToTheDeck);
        std::ostringstream output;
        player.play(toTheDeck, output);
        // The gift is awaited as an exact sum, so starting gems granted twice, or a gift paid
        // twice, would never satisfy it.
        player.until([&] { return player.gems() == startingGems + kWelcomeGems; }, "the welcome gift's gems");
        player.wait(1);
        screenshot(std::string("new_player_deck_") +
                   (std::string_view(newPlayers).find("gameState") == std::string_view::npos ? "no_game" : "no_state"));
        EXPECT_EQ(PlayerState::get().playerName, "Mia");

        // What she played is what the server keeps, and serves her from now on.
        server.answerNormally(RequestType::FirstCommunication);
        // The normal answers must be back before this restart, or the login would bring the bare
        // game again and hide whether her progress was stored.
        restart();
        EXPECT_TRUE(player.sees("Read more"));
        EXPECT_EQ(player.gems(), startingGems + kWelcomeGems);
        player.quit();
    }
}

/// Alex has played a while, and both the server and her phone hold her game.
class DamagedSaves : public Saving {
protected:
    // The copies are taken after quitting, when the server and the phone both hold the final
    // values. Tests build their damaged versions from these two texts.
    void SetUp() override {
        start(returningPlayer().withGems(100));
        PlayerStateController::get().playerNameChanged("Alex");
        UIGameState::get().datesCompleted = 3;
        DatingShowUIState::get().lastNoticedUnlockedConversationIndex = 2;
        player.quit();
        savedGame = server.savedGame();
        storedUISave = uiSave();
    }

    // The gems come from the server's saved game and the completed dates from the UI save, so this
    // passes only if both were read. The values must stay the same as those in SetUp.
    void expectAlexsGame() {
        EXPECT_EQ(player.gems(), 100);
        EXPECT_EQ(PlayerState::get().playerName, "Alex");
        EXPECT_EQ(UIGameState::get().datesCompleted, 3);
        EXPECT_EQ(DatingShowUIState::get().lastNoticedUnlockedConversationIndex, 2);
    }

    // Each attempt to load the game begins with one such request, so these times give both the
    // number of attempts and the waits between them. Requests from before the last clearLog are
    // not counted.
    std::vector<double> loginTimes() const {
        std::vector<double> times;
        for (const host::Request& request : server.log()) {
            if (request.type == RequestType::FirstCommunication) times.push_back(request.receivedAt);
        }
        return times;
    }

    /// What a bad disk or a bad copy might make of a save: cut, random bytes, a slot or the whole of the wrong kind.
    static std::vector<std::pair<std::string, std::string>> damaged(const std::string& save, const std::string& slot) {
        std::string randomBytes(save.size(), '\0');
        // The fixed seed makes the same bytes in every run, so a failure can be repeated.
        std::mt19937 random(7);
        for (char& byte : randomBytes) byte = static_cast<char>(random());
        std::string wrongSlot = save;
        const std::size_t at = wrongSlot.find('"' + slot + R"(":{)");
        EXPECT_NE(at, std::string::npos) << slot;
        // The offset skips the two quotes and the colon around the slot's name, landing just
        // before its brace. For playerState the text becomes "playerState":"was an
        // object","unused":{...}, which is still valid JSON: only the kind of the slot is wrong,
        // and its old content sits under a key of its own.
        wrongSlot.insert(at + slot.size() + 3, R"("was an object",)" + std::string(R"("unused":)"));
        return {{"cut", save.substr(0, save.size() / 2)},
                {"random bytes", randomBytes},
                {"a slot of the wrong kind", wrongSlot},
                {"the whole of the wrong kind", "[1,2,3]"}};
    }

    std::string savedGame;
    std::string storedUISave;
};

TEST_F(DamagedSaves, TheServersCopyIsAskedForAgainEverMoreSlowlyAndThenThePlayerIsTold) {
    // A zlib stream ends in a checksum of 4 bytes, so the 9 bytes cut off below take the checksum
    // and also the last 5 bytes of compressed data.
    const std::string whole = deflated(savedGame);
    std::vector<std::pair<std::string, std::string>> copies{
        {"not base64", "%%%"},
        {"not deflated", base64Encode("not deflated")},
        {"cut", base64Encode(whole.substr(0, whole.size() - 9))},
    };
    // These are packed properly, so they pass the base64 and zlib steps and fail only when their
    // content is read. With the three above, each stage of unpacking has a copy that fails in it.
    for (auto& [damage, json] : damaged(savedGame, "playerState")) {
        copies.emplace_back(damage, base64Encode(deflated(json)));
    }

    for (const auto& [damage, copy] : copies) {
        SCOPED_TRACE(damage);
        server.clearLog();
        server.script(RequestType::FirstCommunication, [&copy](const host::Request&, host::Answer& answer) {
            // This runs at every login of the pass, so it also shows that a failed attempt leaves
            // no half-loaded state for the next one.
            EXPECT_FALSE(GameState::exists());
            std::ranges::find(answer, ResponseType::SavedGame, &host::Response::type)->data["savegame"] = copy;
        });
        phone.launch();
        player.until("Your game cannot be loaded right now. Please try again later!");
        if (damage == copies.front().first) screenshot("saved_game_unreadable");

        const std::vector<double> logins = loginTimes();
        // Must stop the test on failure, because the lines below index three logins. The first
        // wait is at least 5 seconds and the second at least 10.
        ASSERT_EQ(logins.size(), 3u);
        EXPECT_GE(logins[1] - logins[0], 5);
        EXPECT_GE(logins[2] - logins[1], 10);
        // Long enough for a fourth attempt to show, even if the wait had doubled once more to 20
        // seconds.
        player.wait(60);
        EXPECT_EQ(loginTimes().size(), 3u) << "Once told, the player decides when to try again";
        EXPECT_FALSE(GameApp::get().gameStarted);
        // The unreadable copy existed only in the answer, so the stored game must be exactly as
        // before: the game may not upload anything over a save that it failed to load.
        EXPECT_EQ(server.savedGame(), savedGame);

        // Set before the tap, so that the new attempt receives the good copy.
        server.answerNormally(RequestType::FirstCommunication);
        player.tap("Try again");
        player.untilGameStarts();
        expectAlexsGame();
        player.quit();
        // The pass that just ended was played and may have stored a new text, and the next pass
        // compares the server's copy with this one.
        savedGame = server.savedGame();
    }
}

TEST_F(DamagedSaves, TheServerKeepsAsideACopyThatTheGameCouldNotReadWhole) {
    constexpr int kStartingGems = 50;
    // Goes through the parsed document, since cutting a nested object out of the text would need
    // its closing brace to be found.
    const auto withoutPlayer = [&] {
        engine::ValueMap document = orvautils::json::toValueMap(savedGame).value();
        document["gameState"].asValueMap().erase("playerState");
        return orvautils::json::fromValueMap(document);
    };
    // Changes the first match in a copy of the text, so every case starts from the same undamaged
    // game. The check reports a name that the save no longer contains, which would otherwise leave
    // a case without its damage.
    const auto replaced = [&](const std::string& what, const std::string& with) {
        const std::size_t at = savedGame.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        return std::string(savedGame).replace(at, what.size(), with);
    };
    struct Case {
        const char* name;
        std::string copy;
        /// Her gems once the game has read the copy; none where it is refused.
        std::optional<int> gems;
        /// Whether the server keeps the copy aside before the game's state takes its place.
        bool keptAside;
    };
    // What separates the cases is whether the copy can be read at all. A missing or unknown player
    // still lets the game start, with a new player of 50 gems, so the old copy is kept aside. A
    // list that turned into a number stops the load, and then nothing replaces the copy, so none
    // is set aside.
    const Case cases[] = {
        {"her whole game", savedGame, 100, false},
        {"a player of a later version", replaced(R"("__class__":"PlayerState")", R"("__class__":"PlayerStateV2")"),
         kStartingGems, true},
        {"no player", withoutPlayer(), kStartingGems, true},
        {"no game", R"({"__class__":"SaveGame"})", kStartingGems, true},
        {"a game without states", R"({"__class__":"SaveGame","gameState":{"__class__":"gameState"}})", kStartingGems,
         true},
        {"an empty object", "{}", kStartingGems, true},
        {"a slot of the wrong kind", replaced(R"("collectedTraits":[)", R"("collectedTraits":4,"was":[)"), std::nullopt,
         false},
    };
    const std::string copyPath = data / ("server/savegame-" + server.username() + ".json");
    ASSERT_TRUE(engine::isFile(copyPath));
    int asides = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(engine::replaceFile(copyPath, test.copy));
        phone.launch();
        if (!test.gems) {
            player.until("Your game cannot be loaded right now. Please try again later!");
            phone.terminate();
            // The refused copy must stay in its place byte for byte.
            EXPECT_EQ(readFile(copyPath), test.copy);
            continue;
        }
        player.untilGameStarts();
        EXPECT_EQ(player.gems(), *test.gems);
        player.quit();
        EXPECT_THAT(readFile(copyPath).value_or(""), HasSubstr(R"("gameState":{"__class__":"gameState")"));
        if (!test.keptAside) {
            // Taking the errors also clears them, so each case sees only its own; the exact match
            // on one error below relies on this.
            EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
            continue;
        }
        EXPECT_THAT(log.takeErrors(), testing::ElementsAre(HasSubstr("is not a whole game with its player")));
        // The counter is raised before the number is appended, so the first name is plain
        // .damaged, the second ends in -2, and the five kept cases reach -5. Earlier files are not
        // overwritten.
        const std::string aside = copyPath + ".damaged" + (asides++ == 0 ? "" : "-" + std::to_string(asides));
        EXPECT_EQ(readFile(aside), test.copy);
    }
}

TEST_F(DamagedSaves, TheServerKeepsAsideOnceACopyThatHoldsWhatALaterVersionWrote) {
    // An achievement of a class, a state and a member of the player that a later version writes, and this one reads
    // past.
    engine::ValueMap document = orvautils::json::toValueMap(savedGame).value();
    engine::ValueMap& states = document["gameState"].asValueMap();
    // Both are references into the document, so the additions below end up in the text made from
    // it.
    engine::ValueMap& herState = states["playerState"].asValueMap();
    // The unknown achievement has to stand beside ones that this game does read, to show that only
    // the unknown entry is reported.
    ASSERT_FALSE(herState["achievements"].asValueMap().empty());
    herState["achievements"].asValueMap()["99001"] =
        engine::ValueMap{{"__class__", "SeasonAchievement"}, {"achievementId", 99001}};
    herState["playerAura"] = "gold";
    states["petState"] = engine::ValueMap{{"__class__", "PetState"}, {"name", "Biscuit"}};
    const std::string later = orvautils::json::fromValueMap(document);
    const std::string copyPath = data / ("server/savegame-" + server.username() + ".json");
    ASSERT_TRUE(engine::replaceFile(copyPath, later));

    start();
    expectAlexsGame();
    player.quit();
    // One error names all three additions by their paths, rather than one error for each.
    EXPECT_THAT(log.takeErrors(),
                testing::ElementsAre(testing::AllOf(
                    HasSubstr("holds what this game does not read back, as a later version writes it: "),
                    HasSubstr("gameState.petState, a state that this game does not know"),
                    HasSubstr("gameState.playerState.achievements.99001, of the class SeasonAchievement, which this "
                              "game does not know"),
                    HasSubstr("gameState.playerState.playerAura, which PlayerState does not have"),
                    HasSubstr(".json.damaged. Nothing is written over it"))));
    EXPECT_EQ(readFile(copyPath + ".damaged"), later);
    // The game writes back only what it knows, so the later version's parts now survive only in
    // the copy kept aside.
    for (const char* part : {"SeasonAchievement", "playerAura", "petState"}) {
        EXPECT_THAT(readFile(copyPath).value_or(""), Not(HasSubstr(part)));
    }

    // Her own states, handed over at every start and as she buys and spends, take each other's place.
    start();
    server.pushLumiqHubPurchases({engine::ValueMap{{"purchaseId", "web-1"},
                                                   {"purchasedPackageProfileIds", engine::ValueVector{}},
                                                   {"freeDailyRewards", engine::ValueVector{30}}}});
    player.tap("Collect");
    PlayerState::get().spendPlayerGems(20);
    player.quit();
    start();
    // 100 gems, plus the 30 collected, less the 20 spent.
    EXPECT_EQ(player.gems(), 110);
    player.quit();
    EXPECT_FALSE(engine::isFile(copyPath + ".damaged-2"));
}

/// A later content's new character in her saved game, matched or unmatched: the game leaves her out, and the server
/// keeps aside the copy that holds her, with her love points and what she was bought. Every NPC of this content, beside
/// her, is read back and named nowhere.
TEST_F(Saving, TheServerKeepsAsideACopyWithTheStateOfAnNPCThatTheContentLacks) {
    start(returningPlayer().matchedWith("Sam"));
    std::vector<int> contents;
    // Collected while the game runs, for use after it has quit.
    for (const NPCProfile* npc : GameProfile::get().getProfiles(tables::kNPCs)) contents.push_back(npc->profileId);
    player.quit();
    const engine::ValueMap herGame = orvautils::json::toValueMap(server.savedGame()).value();
    const std::string copyPath = data / ("server/savegame-" + server.username() + ".json");
    const auto& herNPCs = herGame.at("gameState").asValueMap().at("activeNPCsState").asValueMap();
    // The next line takes the first entry as Sam's, which holds only if there is exactly one.
    ASSERT_EQ(herNPCs.at("activatedNPCStates").asValueMap().size(), 1u);
    const engine::ValueMap sams = herNPCs.at("activatedNPCStates").asValueMap().begin()->second.asValueMap();
    // A full state under another id, so that the id alone decides whether the game can place it.
    const auto stateOf = [&](int npcId) {
        engine::ValueMap state = sams;
        state["npcId"] = npcId;
        return state;
    };

    int asides = 0;
    for (const char* map : {"activatedNPCStates", "unmatchedNPCStates"}) {
        SCOPED_TRACE(map);
        engine::ValueMap document = herGame;
        engine::ValueMap& npcs = document["gameState"].asValueMap()["activeNPCsState"].asValueMap();
        engine::ValueMap later = stateOf(1999);
        later["lovePoints"] = 40;
        later["boughtItems"] = engine::ValueVector{5001};
        npcs[map].asValueMap()["1999"] = later;
        // An active NPC is listed by id as well as in the map, so the list must name her too. An
        // unmatched one is only in her map.
        if (map == std::string("activatedNPCStates")) npcs["activatedNPCs"].asValueVector().emplace_back(1999);
        for (const int npc : contents) {
            // Skips Sam, who is active already, so that no NPC stands in both maps.
            if (!npcs["activatedNPCStates"].asValueMap().contains(std::to_string(npc))) {
                npcs["unmatchedNPCStates"].asValueMap()[std::to_string(npc)] = stateOf(npc);
            }
        }
        const std::string copy = orvautils::json::fromValueMap(document);
        ASSERT_TRUE(engine::replaceFile(copyPath, copy));

        start();
        // Unmatched NPCs are included in the search, so one call covers both passes.
        EXPECT_EQ(ActiveNPCsState::get().getNPCState(1999, /*includeUnmatched=*/true), nullptr);
        for (const int npc : contents) EXPECT_NE(ActiveNPCsState::get().getNPCState(npc, true), nullptr) << npc;
        player.quit();
        EXPECT_THAT(log.takeWarnings(),
                    testing::Contains(HasSubstr("NPC 1999 of the saved game is not in the content")));
        const std::vector<std::string> errors = log.takeErrors();
        // The path follows the colon directly and the sentence ends after it, so no NPC of this
        // content can be named before 1999.
        EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(
                                HasSubstr("holds what this game does not read back, as a later version writes it: "
                                          "gameState.activeNPCsState." +
                                          std::string(map) + ".1999, an NPC that this content does not have."),
                                HasSubstr(" Nothing is written over it"))));
        const std::string aside = copyPath + ".damaged" + (asides++ == 0 ? "" : "-" + std::to_string(asides));
        EXPECT_EQ(readFile(aside), copy);
        EXPECT_THAT(readFile(copyPath).value_or(""), Not(HasSubstr(R"("npcId":1999)")));

        // The game's own state takes the place of the one that it handed over.
        start();
        player.quit();
        // The number is one past the last copy kept: -2 after the first pass and -3 after the
        // second. It has to be checked inside the loop, because the second pass creates -2 itself.
        EXPECT_FALSE(engine::isFile(copyPath + ".damaged-" + std::to_string(asides + 1)));
    }
}

// An empty list and an empty map both hold nothing, so this difference in kind must not refuse the
// game as a filled slot of the wrong kind does.
TEST_F(DamagedSaves, AnEmptyListWhereAMapBelongsHoldsNothing) {
    const std::string emptyMap = R"("matchedNPCStates":{})";
    const std::size_t at = savedGame.find(emptyMap);
    ASSERT_NE(at, std::string::npos);
    server.setSavedGame(std::string(savedGame).replace(at, emptyMap.size(), R"("matchedNPCStates":[])"));
    start();
    expectAlexsGame();
}

TEST_F(DamagedSaves, AUISaveThatIsGoneComesBackFromTheServer) {
    // The app's folder was cleared, and the settings still hold the hash of the last upload.
    ASSERT_FALSE(engine::Settings::get().getString("kUserDefaultUISaveGameHash").empty());
    orvautils::file::remove(uiSavePath());
    phone.launch();
    // Killed once the server's copy is written, before the game has started on it.
    player.until([&] { return engine::isFile(uiSavePath()); }, "the server's copy of the UI save");
    EXPECT_EQ(uiSave(), storedUISave);
    phone.terminate();

    // This start finds the file written before the kill, and must accept it as a normal save.
    start();
    expectAlexsGame();
    player.quit();
    // The save written on quitting must be whole again, so that the damage does not come back at
    // the next start.
    EXPECT_THAT(uiSave(), HasSubstr(R"("datesCompleted":3)"));
}

TEST_F(DamagedSaves, AUISaveThatDoesNotReadGivesWayToTheServersCopy) {
    for (const auto& [damage, contents] : damaged(storedUISave, "datingShowUIState")) {
        SCOPED_TRACE(damage);
        engine::replaceFile(uiSavePath(), contents);
        start();
        expectAlexsGame();
        player.quit();
        EXPECT_THAT(uiSave(), HasSubstr(R"("datesCompleted":3)"));
    }
    // What an interrupted write leaves before the first brace is no damage, and it stays the phone's.
    std::string stray = storedUISave;
    // The replaced text is 18 characters long. The server's copy still says 3, so reading 4 proves
    // that the phone's file was used.
    stray.replace(stray.find(R"("datesCompleted":3)"), 18, R"("datesCompleted":4)");
    // One control byte and a word now stand before the JSON, and reading has to begin at the first
    // brace.
    engine::replaceFile(uiSavePath(), "\x01stray" + stray);
    start();
    EXPECT_EQ(UIGameState::get().datesCompleted, 4);
}

TEST_F(DamagedSaves, AServersCopyOfTheUISaveThatDoesNotReadLeavesThePhonesOwn) {
    for (const auto& [damage, contents] : damaged(storedUISave, "datingShowUIState")) {
        SCOPED_TRACE(damage);
        const std::string file = data.write("damaged/gameUI.sav", contents);
        const std::string archive = data / "damaged/uiSave.zip";
        // The server sends a UI save as a zip archive in base64. The archive itself is sound here,
        // so only the save inside it fails to read.
        ASSERT_TRUE(orvautils::file::createZipWithFile(file, "gameUI.sav", archive));
        server.script(RequestType::FirstCommunication, [copy = orvautils::encryption::base64EncodeFromFile(archive)](
                                                           const host::Request&, host::Answer& answer) {
            // Adds a UI save to the answer, ahead of everything else in it. The phone's own file
            // is intact, so the values checked below can come only from there.
            answer.insert(answer.begin(), {ResponseType::UiSaveGame, {{"uiSaveGame", copy}}});
        });
        start();
        expectAlexsGame();
        player.quit();
    }
}

}  // namespace
