// Every kind of object that the saved games keep, a state or an object below one, read as none: as null, or of a class
// that this game does not know (as a later version may write it). The game starts on the day that her entries were
// made, plays on, sends its events, and keeps the other entries of the map that held it.

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Base/saving/Encoder.h"
#include "Base/saving/OrvaObjectFactory.h"
#include "Base/server/QRSTime.h"
#include "Base/util/JsonHelpers.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "dating_show/model/DatingShowState.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engine/core/Files.h"
#include "platform/marketing/MarketingState.h"
#include "settings/live_popups/GenericLivePopupUIState.h"
#include "shell/state/UIGameState.h"
#include "store/hub/LumiqHubState.h"
#include "store/rewards/PendingReward.h"
#include "tests/host/TimedEvents.h"
#include "tests/support/GameTest.h"

using namespace engine;
namespace json = orvautils::json;

namespace {

/// Classes that the factory makes, but that no save holds with their class: the level objects of a story's places,
/// made from the places' data; a chat's exchange with an AI character, which the relay keeps; and a reward, which its
/// owner writes among its own members.
const std::set<std::string> kNeverSavedWithTheirClass = {
    "ConversationItem",        "GameLayer", "LevelItem", "LevelSpine", "LevelSprite", "Model",
    "AICharactersInteraction", "RewardData"};
/// What the tests of the format itself register.
constexpr std::string_view kTestsOwn = "Test";

/// The lines of a story, which a chat's history file keeps, and not a saved game.
constexpr std::string_view kChatLines = "StoryInstructionProfile";

/// Every other class that the factory makes: a state, or an object that a state holds.
std::vector<std::string> savedClasses() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : OrvaObjectFactory::factoryMap()) {
        if (!kNeverSavedWithTheirClass.contains(name) && !name.starts_with(kChatLines) && !name.starts_with(kTestsOwn))
            names.push_back(name);
    }
    return names;
}

constexpr const char* kLaterClass = "ClassOfALaterVersion";
constexpr const char* kClassKey = "__class__";

/// Her game, a regular on the day of every event, with something of every kind: Juno's chat, a creator's code, an ad
/// campaign, the dating show, a web-shop purchase of a package that the content lacks, which waits in her save, and a
/// live popup that she has seen.
host::SamplePlayer herGame() {
    return host::regularPlayer().withAICharacters().chattingWithJuno(3).with([] {
        constexpr int kShow = 87001;
        constexpr int kLivePopup = 84002;
        const double now = QRSTime::currentTimeServer();
        MarketingState::get().setActiveCreatorCodeData("LUNA", "Luna", "7", "web", now);
        EngagementCampaignsController::get().assignEngagementCampaign("love_1");
        DatingShowState::get().addDatingShowStoryState(kShow).datingShowConversationStates.emplace_back();
        LumiqHubState::get().addPendingPurchases(
            ValueVector{ValueMap{{"purchaseId", "web-1"},
                                 {"purchaseTimestamp", now},
                                 {"purchasedPackageProfileIds", ValueVector{99999}},
                                 {"freeDailyRewards", ValueVector{}}}},
            now);
        UIGameState::get().genericLivePopupUIState->popupShownInfoMap[kLivePopup].shownTimestamp = now;
    });
}

/// Her first start of the day, and then half way into the sea weekend's first chapter, and into the first chapter of
/// Sam's chat, both of which she leaves for later.
const std::string kHerDay =
    "until Daily tasks\ntap exitButton\ntap Tap to continue\nwait 2\n"
    "tap Chats\nuntil New: Experiences!\ntap OK\nuntil Experiences are here\ntap Skip\nwait 1\n"
    "tap PLAY\nuntil Who comes along?\ntap Choose\nuntil Wear this\nwait 1\ntap Wear this\nwait 1\ntap Wear this\n"
    "tap Tap to continue\ntap Wear this\ntap *just the sea.\nwait 2\ntap backButton\n"
    "until Your fans sent gifts!\nback\nwait 1\ntap ChatsTab\ntap Sam Whitaker\nwait 3\ntap short_option_0\nwait 3\n";

Value written(const Serializable& object) {
    Encoder encoder;
    encoder.encodeData(object);
    return Value(json::toValueMap(*encoder.createString(false)).value());
}

/// What her day leaves in her saves only when it is cut short: a reward of 5 gems, which a start credits at once, and
/// the choices of a new playthrough of the experience, which are dropped once the chapter begins.
void cutHerDayShort(ValueMap& savedGame, ValueMap& uiSave) {
    ValueMap& player = savedGame["gameState"].asValueMap()["playerState"].asValueMap();
    player["pendingRewards"] = ValueMap{{"1", written(PendingReward({RewardType::Gems, 5}, 1))}};

    DatingExperienceCreationUIState choices;
    choices.chosenNPCId = 1001;
    ValueMap& experiences = uiSave["UIGameState"].asValueMap()["datingExperienceUIState"].asValueMap();
    experiences["dateCreationStates"] = ValueMap{{"86001", written(choices)}};
}

struct Place {
    Value* object;
    /// The keys from the root to the map that holds it, and the other entries there, which must stay.
    std::vector<std::string> mapPath;
    std::set<std::string> others;
};

/// Each object of that class in a saved game: the first of each map or list that holds some, and each member of
/// another object that holds one. A state, at depth 1, is one too.
enum class Holder { Object, Map, List };
void findObjects(Value& node, const std::string& name, std::vector<std::string>& path, Holder holder,
                 std::map<std::string, Place>& found) {
    if (node.isMap()) {
        ValueMap& members = node.asValueMap();
        if (members.contains(kClassKey) && members[kClassKey].asString() == name) {
            // The place without the key of its entry: "gameState.dailyTasksState.activeTasks.*".
            std::string pattern;
            for (std::size_t i = 0; i + 1 < path.size(); ++i) pattern += path[i] + ".";
            pattern += holder == Holder::Object ? path.back() : holder == Holder::Map ? "*" : "[]";
            found.try_emplace(pattern, Place{&node, holder == Holder::Map ? path : std::vector<std::string>{}, {}});
        }
        const Holder children = members.contains(kClassKey) ? Holder::Object : Holder::Map;
        for (auto& [key, child] : members) {
            path.push_back(key);
            findObjects(child, name, path, children, found);
            path.pop_back();
        }
    } else if (node.isVector()) {
        for (Value& child : node.asValueVector()) findObjects(child, name, path, Holder::List, found);
    }
}

const Value* at(const ValueMap& root, const std::vector<std::string>& path) {
    const Value* node = nullptr;
    const ValueMap* map = &root;
    for (const std::string& key : path) {
        if (!map) return nullptr;
        const auto found = map->find(key);
        if (found == map->end()) return nullptr;
        node = &found->second;
        map = node->isMap() ? &node->asValueMap() : nullptr;
    }
    return node;
}

class AnEntryReadAsNone : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    AnEntryReadAsNone() { player.clock().setWallTime(kEveryEventsDay); }

    /// Plays her day, and leaves her saved game and her phone's UI save as the game left them.
    void playHerDay() {
        start(herGame());
        std::istringstream script(kHerDay);
        std::ostringstream output;
        player.play(script, output);
        player.quit();
        takeTheExpectedErrors();
        savedGame = json::toValueMap(server.savedGame()).value();
        uiSave = json::toValueMap(readFile(uiSavePath()).value()).value();
        cutHerDayShort(savedGame, uiSave);
    }

    /// The purchase waits for a content that knows its package, which the game says at every start; and the stand-in
    /// server keeps aside a saved game whose state is not one that this game writes, or that holds an object of a later
    /// version's class.
    void takeTheExpectedErrors() {
        for (const std::string& error : log.takeErrors()) {
            EXPECT_THAT(error, testing::AnyOf(testing::HasSubstr("web-1 bought package 99999"),
                                              testing::HasSubstr("is not a whole game with its player"),
                                              testing::HasSubstr("holds what this game does not read back")));
        }
    }

    std::string uiSavePath() const { return data.path() + "/app/gameUI.sav"; }

    /// Where her saves hold an object of that class, each with the other entries of its map.
    std::map<std::string, Place> placesOf(const std::string& name, ValueMap& save) {
        std::map<std::string, Place> places;
        std::vector<std::string> path;
        for (auto& [key, child] : save) {
            path = {key};
            findObjects(child, name, path, Holder::Object, places);
        }
        for (auto& [pattern, place] : places) {
            if (place.mapPath.empty()) continue;
            const std::vector<std::string> mapPath(place.mapPath.begin(), place.mapPath.end() - 1);
            for (const auto& [key, entry] : at(save, mapPath)->asValueMap()) {
                if (key != place.mapPath.back() && entry.isMap() && entry.asValueMap().contains(kClassKey)) {
                    place.others.insert(key);
                }
            }
            place.mapPath = mapPath;
        }
        return places;
    }

    /// Starts her game again on her saves as they are now.
    void startOnHerSaves() {
        server.setSavedGame(json::fromValueMap(savedGame));
        replaceFile(uiSavePath(), json::fromValueMap(uiSave));
        phone.launch();
        player.untilGameStarts();
    }

    /// Looks at every tab, and goes back into the chapters that she left half way, where they are still hers.
    void playOn() {
        for (const char* place : {"tab_3", "tab_1", "tab_0", "tab_2", "ChatsTab", "Sam Whitaker", "backButton",
                                  "ExperiencesTab", "playButtonRight"}) {
            if (player.sees(place)) player.tapOver(place);
            player.wait(2);
        }
    }

    ValueMap savedGame;
    ValueMap uiSave;
};

TEST_P(AnEntryReadAsNone, AndTheGameStartsOnTheDayItsEntriesWereMade) {
    const std::string& name = GetParam();
    playHerDay();
    const ValueMap herSavedGame = savedGame;
    const ValueMap herUISave = uiSave;
    const std::size_t found = placesOf(name, savedGame).size() + placesOf(name, uiSave).size();
    ASSERT_GT(found, 0u) << "Her saves hold no " << name << ": give her one in herGame() or kHerDay";

    for (const bool asNull : {true, false}) {
        SCOPED_TRACE(asNull ? "as null" : "of a later version's class");
        savedGame = herSavedGame;
        uiSave = herUISave;
        std::vector<std::map<std::string, Place>> planted{placesOf(name, savedGame), placesOf(name, uiSave)};
        for (const auto& places : planted) {
            for (const auto& [pattern, place] : places) {
                if (asNull) {
                    *place.object = Value();
                } else {
                    place.object->asValueMap()[kClassKey] = kLaterClass;
                }
            }
        }
        const std::size_t startsBefore = server.requests(RequestType::GameStarted).size();
        startOnHerSaves();
        playOn();
        EXPECT_GT(sent(RequestType::GameStarted).size(), startsBefore);
        player.quit();
        takeTheExpectedErrors();

        // What she had beside it stays.
        const ValueMap keptGame = json::toValueMap(server.savedGame()).value();
        const ValueMap keptUI = json::toValueMap(readFile(uiSavePath()).value()).value();
        for (std::size_t save = 0; save < planted.size(); ++save) {
            for (const auto& [pattern, place] : planted[save]) {
                const Value* map = at(save == 0 ? keptGame : keptUI, place.mapPath);
                for (const std::string& key : place.others) {
                    EXPECT_TRUE(map && map->isMap() && map->asValueMap().contains(key)) << pattern << " " << key;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AnEntryReadAsNone, testing::ValuesIn(savedClasses()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
