/*
 * Reads Sam's later chapters, his date and his bonus scene on the stage, and checks what a player
 * sees, pays and keeps. A test opens a chapter through a prepared save, then alternates between
 * reading on to a text and answering it; gems, requests and the NPC's state show the outcome. The
 * helpers depend on the story's order, since reading only goes forward. One test writes a chapter
 * of its own out of the pack's translated lines and plays it in Spanish. The last group repeats
 * scenes on a tall and a short screen, where space decides what stays visible.
 */
#include <filesystem>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/render/View.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "tests/story/OnStage.h"
#include "tests/support/Paths.h"
#include "tests/texting/ChatTest.h"

using namespace engine;
using testing::SizeIs;

namespace {

// Where readUntil() taps to move lines on. It must not lie on an option, or reading would answer
// by accident.
constexpr Vec2 kEmptyStage{0.5f, 0.3f};
/// What Sam puts on, in place of his apron, for the date on the roof and for his morning off.
constexpr int kSamsBestBlazer = 14211;
constexpr int kSamsSundayKnit = 14212;

class Stage : public ChatTest {
protected:
    using ChatTest::ChatTest;

    /// Opens a later chapter of Sam's, and answers the message that it begins with.
    void openChapter(int index, int gems = 100, bool withLoveLetter = false) {
        // The index is the number of chapters already read: 1 finishes one conversation beforehand
        // and opens the second chapter. The parameter is changed within the save's setup, so it
        // holds before the date begins.
        start(returningPlayer().withGems(gems).with([=] {
            NPCState& sam = startChatWith(kSam);
            for (int read = 0; read < index; ++read) sam.finishConversation(0);
            Parameters::get().parameterMaps["parameters"]["datePolishEndRewardEnabled"] = withLoveLetter;
        }));
        openChat();
        // Every index other than 1 gets the second text, which belongs to the chapter at index 2.
        // Another chapter would need its own opening answer here.
        player.tap(index == 1 ? "On my way!" : "Give me ten minutes*");
    }

    /// Taps through lines and gifts until the target shows.
    void readUntil(std::string_view target) {
        // Looks before each tap, so a target that is already there is not tapped away. After 150
        // taps of 0.4 seconds, about a minute, the search gives up.
        for (int taps = 0; taps < 150 && !player.sees(target); ++taps) {
            player.tapAt(kEmptyStage);
            player.wait(0.4);
        }
        ASSERT_TRUE(player.sees(target)) << target << "\n" << player.describe();
        player.wait(1);
    }

    void answer(std::string_view option) {
        // Reading on first makes it fine to call this directly after another answer, with any
        // number of lines in between.
        readUntil(option);
        player.tap(option);
        player.wait(1.5);
    }

    /// Dresses for the roof, and gives answers worth 12 of the 30 points.
    void haveAMiddlingDate() {
        // The closet comes before the date, and the story stands still until a look is confirmed.
        readUntil("ChooseLookMenu");
        screenshot("story_closet");
        player.tap("confirm*");
        readUntil("Is that all of dinner?");
        screenshot("date_choice");
        // In the order in which the date asks; each answer is waited for before it is tapped.
        for (const auto* option :
             {"Is that all of dinner?", "I'm more of a microwave*", "Look for the matches.", "Thank him*"}) {
            answer(option);
        }
    }

    /// Sam's morning in the park, for a player close enough to him, between two of his chapters.
    void openTheBonusScene() {
        // The level opens the scene to the player. The time given to finishConversation() lies an
        // hour ahead of the server's, which keeps the next chapter from being due.
        start(returningPlayer().with([] {
            NPCState& sam = startChatWith(kSam);
            sam.intimacyLevelIndex = 1;
            sam.finishConversation(QRSTime::currentTimeServer() + 3600);
        }));
        BonusScenesController::get().startBonusScene(10019, kSam);
    }

    // Events reach the server some time after they happen, so counting without the wait could miss
    // the latest ones.
    size_t sent(RequestType type) {
        player.wait(kUntilEventsAreSent);
        return server.requests(type).size();
    }
};

// The first tap comes while the line is still being typed: the whole text must appear and the
// engine's index stay where it was. Only the second tap may move on to the next line.
TEST_F(Stage, OneTapCompletesALineAndTheNextMovesOn) {
    openChapter(1);
    player.until("The chairs*");
    const int line = StoryEngine::get()->index;
    player.tapAt(kEmptyStage);
    player.wait(0.2);
    EXPECT_TRUE(player.sees("*warm butter."));
    EXPECT_EQ(StoryEngine::get()->index, line);
    screenshot("stage_narration");

    player.tapAt(kEmptyStage);
    player.until("*said you would.");
    // The line addresses the player, so a visible placeholder would mean that the name was not put
    // in.
    EXPECT_FALSE(player.sees("[playerName]*"));
    screenshot("stage_line");
    EXPECT_EQ(sent(RequestType::StoryEntered), 1u);
}

// Follows the gems through the chapter: 100 less 25 for the paid answer leaves 75, and the love
// meter's gift of 5 makes 80. Two conversations are read in the end, the one from the save and
// this one.
TEST_F(Stage, APaidAnswerTakesItsBranchAndTheChapterPlaysToItsEnd) {
    openChapter(1);
    readUntil("I may have to marry this.");
    screenshot("stage_choice");
    answer("I may have to marry this.");
    answer("Tell me about it. All of it.");
    EXPECT_EQ(player.gems(), 75);

    readUntil("You're easy to be quiet*");
    readUntil("AnimatedIntimacyGift");
    player.wait(1);
    screenshot("intimacy_status");
    readUntil("rewardAmount");
    screenshot("intimacy_gift");
    // The gift has to be gone before the gems are compared.
    player.untilGone("AnimatedIntimacyGift");
    EXPECT_EQ(player.gems(), 80);

    player.until("Don't forget your Bonus Scene!");
    player.tap("cancelBtn");
    player.until("ConversationEndMenu");
    player.wait(1);
    screenshot("conversation_end");
    EXPECT_EQ(NPCState::get(kSam)->conversationsRead(), 2);
    EXPECT_EQ(sent(RequestType::StoryPremiumChoicePurchased), 1u);
}

// The answer earns the achievement in the middle of the chapter, but its banner must wait until
// the player has left the story. Hence the check at the chapter's last popup, before the end menu
// is left.
TEST_F(Stage, APremiumAnswerFindsASecretAchievementThatIsAnnouncedAfterTheChapter) {
    openChapter(1);
    answer("I may have to marry this.");
    answer("Tell me about it. All of it.");
    readUntil("Don't forget your Bonus Scene!");
    EXPECT_FALSE(player.sees("A secret achievement!")) << "not over the story";
    player.tap("cancelBtn");
    player.tap("Meet someone new");
    player.until("A secret achievement!");
    player.wait(0.5);
    screenshot("banner_secret_achievement");
    player.tap("openButton");
    player.until("AchievementsMenu");
}

// The same rule as for the secret achievement: what happened on the date is held back while the
// story is on, and told once the player is back among the matches.
TEST_F(Stage, AnAspirationMissedOnADateIsToldAfterTheChapterAndTheBannerOpensTheAspirations) {
    openChapter(2);
    haveAMiddlingDate();  // Its microwave misses Sam's dream of a bakery.
    readUntil("EndDateMenu");
    player.tap("Continue");
    readUntil("Don't forget your Bonus Scene!");
    EXPECT_FALSE(player.sees("An aspiration slipped away")) << "not over the story";
    player.tap("cancelBtn");
    player.tap("Meet someone new");
    player.until("An aspiration slipped away");
    player.wait(0.5);
    screenshot("banner_aspiration_missed");
    EXPECT_TRUE(player.sees("Look at what Sam hopes for*")) << player.describe();
    player.tap("openButton");
    player.until("ASPIRATIONS");
}

// With 10 gems the answer at 25 is out of reach. The popup must come up without taking any gems,
// and the other option must still be there, so that the player can pick it instead.
TEST_F(Stage, AnAnswerThatCostsTooMuchOffersGemsAndTheOptionsStay) {
    openChapter(1, /*gems=*/10);
    answer("I've had better.");
    answer("Tell me about it. All of it.");
    player.until("StarterPackPopup");  // The quick purchase of a player who has never paid.
    EXPECT_TRUE(player.sees("Nice awning."));
    EXPECT_EQ(player.gems(), 10);
}

// The app ends while the Collect button waits, with the chapter not yet finished. The next start
// has to cope with the save left behind, and must still count only the conversation read
// beforehand.
TEST_F(Stage, TheAppCanEndWhileAnAspirationWaitsForItsTap) {
    openChapter(1);
    answer("I may have to marry this.");
    answer("Tell me about it. All of it.");
    readUntil("Collect");
    phone.terminate();

    start();
    EXPECT_EQ(NPCState::get(kSam)->conversationsRead(), 1);
}

TEST_F(Stage, AChapterLeftWhileZoomedInComesBackAsItWas) {
    openChapter(1);
    answer("I've had better.");
    answer("Tell me about it. All of it.");
    readUntil("*terrible plumbing.");
    // Taken before the restart, for comparison afterwards. The camera's zoom and place belong to
    // the scene and have to come back with it, along with the speaker's name.
    const float scale = GameScene::get().getGameLayer()->getScale();
    const Vec2 camera = GameScene::get().getGameLayer()->getPosition();
    screenshot("stage_zoomed");

    restart();
    openChatList();
    player.tap("Sam *");
    player.until("*terrible plumbing.");
    screenshot("stage_zoomed_again");
    EXPECT_EQ(player.textOf("usernameLabel"), "Sam");
    // Small tolerances, since the values only have to look the same: a hundredth of the scale and
    // one unit of the position.
    EXPECT_NEAR(GameScene::get().getGameLayer()->getScale(), scale, 0.01);
    EXPECT_NEAR(GameScene::get().getGameLayer()->getPositionX(), camera.x, 1);
}

// A bonus scene is no chapter: Sam's count stays at the 1 from the save, although the scene was
// played to its end.
TEST_F(Stage, ABonusScenePlayedToItsEndCanBeRepeated) {
    openTheBonusScene();
    answer("Hide behind Sam.");
    readUntil("TextingMenu");
    player.until("Repeat");
    EXPECT_EQ(NPCState::get(kSam)->conversationsRead(), 1);
}

TEST_F(Stage, TheClosetSellsAnOutfitAndTheStoryGoesOnInIt) {
    openChapter(2);
    readUntil("ChooseLookMenu");
    // A drag to the left brings up the next outfit, and its buy button is found by its price. The
    // 15 gems leave 85 of 100.
    player.drag({0.8f, 0.5f}, {0.2f, 0.5f});
    player.wait(1);
    player.tap("15");
    readUntil("Is that all of dinner?");
    screenshot("date_in_new_outfit");
    EXPECT_EQ(player.gems(), 85);
    const PlayerLook& bought = *GameProfile::get().getLookForId(ChangeLookType::Outfit, 14002);
    // Compares the clothes and not the look as a whole, because the player's own face and hair are
    // not those of the outfit's record.
    EXPECT_TRUE(StoryReadingController::get().getPlayerLookForConversation()->isClothesEqual(bought));
}

// The 12 of 30 points leave room for the offer. Buying the gift fills the meter to 100% and takes
// 20 gems, and the story then has to go on as after any date, with the end reported once.
TEST_F(Stage, AMiddlingDateCanBeMadePerfect) {
    openChapter(2);
    haveAMiddlingDate();
    readUntil("EndDateMenu");
    screenshot("end_date");
    player.tap("buyGiftButton");
    player.until("100%");
    player.wait(1);
    screenshot("end_date_bought");
    EXPECT_EQ(player.gems(), 80);

    player.tap("Continue");
    readUntil("I can't type this one.");
    EXPECT_EQ(sent(RequestType::DateEnded), 1u);
}

TEST_F(Stage, AMiddlingDateIsJudgedInThePlayersLanguage) {
    // Has to be set before openChapter() starts the game.
    java.language = "es";
    openChapter(2);
    readUntil("ChooseLookMenu");
    player.tap("confirm*");
    // The same answers as in haveAMiddlingDate(), but without its pictures. The options are found
    // by their English texts here, while the verdict has to be in Spanish.
    for (const auto* option :
         {"Is that all of dinner?", "I'm more of a microwave*", "Look for the matches.", "Thank him*"}) {
        answer(option);
    }
    readUntil("EndDateMenu");
    EXPECT_TRUE(player.sees("Una cita dulce. ¡Una chispa más y sería perfecta!"));
    screenshot("end_date_es");
}

/// The texts of the code and the stories that the pack translates into Spanish, as the game reads them.
ValueMap spanishTexts() {
    // One map for all files, keyed by the English text. When two files translate the same text,
    // the later file in the list wins.
    ValueMap texts;
    for (const char* file :
         {"102_alerts.plist", "102_other.plist", "102_menu_localization.plist", "102_parameters_text.plist"}) {
        const auto read =
            parsePropertyList(readFile(buildPath("content/pack/localization/es/localizedText/") + file).value_or(""));
        // A file that is missing or cannot be parsed is skipped and adds no texts.
        if (!read || !read->isMap()) continue;
        for (const auto& [english, spanish] : read->asValueMap()) texts[english] = spanish;
    }
    return texts;
}

/// Every instruction of every story in the pack, from the NPCs' chapters to the dates', the experiences' and the
/// show's.
ValueVector everyInstruction() {
    // The order of the files is whatever the file system gives, so nothing may depend on which
    // story comes first. Only files whose names start with "instructions" are read.
    ValueVector all;
    for (const char* folder : {"content/pack", "content/remote"}) {
        for (const auto& file : std::filesystem::directory_iterator(buildPath(folder))) {
            if (!file.path().filename().string().starts_with("instructions")) continue;
            const auto steps = parsePropertyList(readFile(file.path().string()).value_or(""));
            if (steps && steps->isVector())
                all.insert(all.end(), steps->asValueVector().begin(), steps->asValueVector().end());
        }
    }
    return all;
}

// Wherever a story names someone in a line that has a translation, the player reads the translation with the name put
// in: the texts are looked up as they are written, placeholders and all. Each such line of the pack, of whatever
// feature, is read here as a line of Sam's, of its kind and with its options, in Spanish.
TEST_F(Stage, EveryTranslatedLineThatNamesSomeoneIsReadTranslatedWithTheNamesPutIn) {
    const ValueMap spanish = spanishTexts();
    // A bracket marks a placeholder, and the whole text, placeholder included, has to be a key of
    // the translations. This is the same form in which the game looks it up.
    const auto namesSomeoneAndIsTranslated = [&](const Value& text) {
        return text.isString() && text.asString().find('[') != std::string::npos && spanish.contains(text.asString());
    };
    // Copies that Sam can play: free, leading on to the next, with him in each part.
    ValueVector inTheThread, onTheStage;
    for (const Value& step : everyInstruction()) {
        const ValueMap& entry = step.asValueMap();
        const std::string type = stringForKey(entry, "type");
        const bool texting = type == "choice_texting";
        // Other kinds of steps show no line to read. Of the texting kinds only the choices pass,
        // for their options.
        if (!texting && type != "dialogue_line" && type != "narration" && type != "choice") continue;
        ValueMap copy{{"type", Value(type)}};
        // For a choice in the thread the step's own text does not count, and one of its options
        // has to name someone.
        bool wanted = !texting && namesSomeoneAndIsTranslated(valueForKey(entry, "text"));
        // Only these keys are copied. The step's id and its link to the next one are dropped, as
        // they belong to the story it came from.
        for (const char* key : {"text", "thinking", "animation", "characterStay"}) {
            if (entry.contains(key)) copy[key] = entry.at(key);
        }
        // Whoever speaks in the original becomes Sam, who is on the stage. A missing or zero
        // character is left out, as in the player's own lines below.
        if (intForKey(entry, "character") != 0) copy["character"] = Value(kSam);
        ValueVector options;
        for (const Value& option : valueVectorForKey(entry, "options")) {
            // Without its price and its target an option is free and leads on to the next step, so
            // the first one can always be taken.
            ValueMap free;
            for (const char* key : {"text", "fillText"}) {
                if (!option.asValueMap().contains(key)) continue;
                free[key] = option.asValueMap().at(key);
                wanted = wanted || namesSomeoneAndIsTranslated(free[key]);
            }
            options.emplace_back(std::move(free));
        }
        if (!options.empty()) copy["options"] = Value(std::move(options));
        // The whole step is kept if its text or one of its options qualifies, and goes to the part
        // where its kind can be shown.
        if (wanted) (texting ? inTheThread : onTheStage).emplace_back(std::move(copy));
    }
    // With no lines found, the loops below would run zero times and the test would pass without
    // having read anything.
    ASSERT_FALSE(onTheStage.empty()) << "the rooftop's line at least";

    ValueVector chapter;
    const auto add = [&](ValueMap step) {
        // Ids count up from 1 in the order of adding, so each step leads to the one after it.
        step["id"] = Value(static_cast<int>(chapter.size()) + 1);
        chapter.emplace_back(std::move(step));
    };
    add({{"type", Value("start_texting_menu")}});
    add({{"type", Value("dialogue_line_texting")}, {"character", Value(kSam)}, {"text", Value("Come over?")}});
    for (const Value& step : inTheThread) add(step.asValueMap());
    // It has no character, so it is the player's own message and waits to be tapped. That tap ends
    // the thread and brings on the stage.
    add({{"type", Value("dialogue_line_texting")}, {"text", Value("Coming")}});
    add({{"type", Value("end_texting_menu")}});
    add({{"type", Value("scene")}, {"location", Value(211)}});
    add({{"type", Value("enter")}, {"to", Value(1)}});
    add({{"type", Value("enter")}, {"character", Value(kSam)}, {"to", Value(2)}});
    for (const Value& step : onTheStage) add(step.asValueMap());
    add({{"type", Value("narration")}, {"text", Value("The end")}});
    // Written before the game starts, in place of the chapter that Sam offers after one finished
    // conversation. data.write() is given a path below the data folder, so that folder is cut off
    // the front of the app's.
    data.write(phone.appFolder().substr(data.path().size()) + "profiles/instructions10012.plist",
               printPropertyList(Value(chapter)));

    java.language = "es";
    start(returningPlayer().with([] { startChatWith(kSam).finishConversation(0); }));
    const NPCProfile& sam = *GameProfile::get().getNPCWithId(kSam);
    // Builds the expected text as the game should: translated first, then with the names put in.
    // The other way round no translation would be found, since its key contains the placeholder.
    // Text without a translation stays in English.
    const auto shown = [&](const Value& text) {
        std::string result =
            spanish.contains(text.asString()) ? spanish.at(text.asString()).asString() : text.asString();
        for (const auto& [placeholder, name] : {std::pair{"[NPCShortName]", sam.shortName},
                                                {"[NPCFullName]", sam.name},
                                                {"[playerName]", PlayerState::get().shownName()}}) {
            // Goes on from the place of the last replacement, so a name that occurs several times
            // in a line is put in each time.
            for (auto at = result.find(placeholder); at != std::string::npos; at = result.find(placeholder, at)) {
                result.replace(at, std::string_view(placeholder).size(), name);
            }
        }
        return result;
    };
    // Reads a step, which shows its text and those of its options that name someone, and takes the first option.
    const auto read = [&](const Value& step, bool texting) {
        const ValueMap& entry = step.asValueMap();
        // In the thread the messages arrive by themselves, so there the caller waits for the
        // options instead of tapping through lines.
        if (!texting) readUntil(shown(valueForKey(entry, "text")));
        for (const Value& option : valueVectorForKey(entry, "options")) {
            const Value& text = valueForKey(option.asValueMap(), "text");
            // Options that were merely copied along with their step are not checked.
            if (namesSomeoneAndIsTranslated(text)) {
                EXPECT_TRUE(player.sees(shown(text))) << text.asString();
            }
        }
        if (entry.contains("options")) {
            player.tap("*option_0");
            player.wait(2);
        }
    };
    openChat();
    for (const Value& step : inTheThread) {
        player.until("*option_0");
        read(step, /*texting=*/true);
    }
    player.tap("Coming");
    for (const Value& step : onTheStage) read(step, /*texting=*/false);
    readUntil("The end");
}

TEST_F(Stage, AMiddlingDateTakesAVideoForSomeOfItsPoints) {
    openChapter(2);
    haveAMiddlingDate();
    readUntil("EndDateMenu");
    // Read before the video. The exact reward is left open; the points only have to rise.
    const float before = ConversationController::get().getCurrentConversationState()->datePoints;
    player.tap("adButton");
    player.until("*Your reward is ready in*");
    // Close can be tapped only once the countdown has run out.
    player.wait(15);
    player.tap("Close");
    // The points are waited for, since they may arrive a moment after the video has closed. The
    // count of watched videos belongs to the same conversation state.
    player.until([&] { return ConversationController::get().getCurrentConversationState()->datePoints > before; },
                 "the video's date points");
    EXPECT_THAT(server.requests(RequestType::RewardedVideoStarted),
                testing::ElementsAre(HasField("rewardedVideoType", 4)));
    EXPECT_EQ(ConversationController::get().getCurrentConversationState()->videosWatchedCount, 1);
}

TEST_F(Stage, AChoiceGivesItsTextTheRowUpToThePriceBesideIt) {
    openChapter(1);
    readUntil("You have flour in your eyebrow.");
    screenshot("scene_choice");
    // Free, it may run to the row's far inset; on sale, it stops short of the price.
    const Rect freeRow = player.node("option_1").getWorldBoundingBox();
    const Rect freeText = player.node("label_1").getWorldBoundingBox();
    // Equal insets on both sides mean that the text has the whole row to itself.
    EXPECT_NEAR(freeRow.maxX() - freeText.maxX(), freeText.minX() - freeRow.minX(), 1);

    answer("You have flour in your eyebrow.");
    readUntil("Tell me about it. All of it.");
    const Label& premium = player.node<Label>("Tell me about it. All of it.");
    // The nodes of one option share the number at the end of their names: from a label named
    // label_1 this takes the 1 and finds priceNode_1. Looking it up this way keeps the test
    // independent of the option's row.
    const std::string row = premium.getName().substr(premium.getName().rfind('_') + 1);
    EXPECT_LT(premium.getWorldBoundingBox().maxX(), player.node("priceNode_" + row).getWorldBoundingBox().minX());
}

// The parameter makes the love letter come up after the middling date. Buying it takes 20 of the
// 100 gems and fills the meter, and after the celebration the story has to return to the thread by
// itself.
TEST_F(Stage, ALoveLetterMakesADatePerfect) {
    openChapter(2, 100, /*withLoveLetter=*/true);
    haveAMiddlingDate();
    readUntil("LoveLetterPopup");
    screenshot("love_letter");
    player.tap("buyBtn");
    player.until("100%");
    player.wait(1.5);
    screenshot("date_celebration");
    EXPECT_EQ(player.gems(), 80);
    player.until("TextingMenu");
}

/// Sam's scenes on a tall phone and on a short one. A narration about him keeps him in sight, and a choice's prompt is
/// the player's own thought, with the scene told before it.
class StageOnEachPhone : public Stage, public testing::WithParamInterface<Size> {
protected:
    StageOnEachPhone() : Stage(GetParam()) {}

    // The height at the end of the name, as in stage_closet_1334, keeps the two phones' pictures
    // apart.
    void shot(const std::string& name) {
        screenshot("stage_" + name + "_" + std::to_string(static_cast<int>(GetParam().height)));
    }

    /// Reads on to a narration about Sam, through which he must stay in sight.
    void readOnToSam(std::string_view narration) {
        readUntil(narration);
        EXPECT_EQ(speakerInSight(), kSam) << narration;
    }

    // False also when Sam is out of sight or the outfit has no record, so a failure does not
    // always mean the wrong clothes.
    static bool samWears(int outfitId) {
        const PlayerLook* worn = lookInSight(kSam);
        const PlayerLook* outfit = GameProfile::get().getLookForId(ChangeLookType::Outfit, outfitId);
        return worn && outfit && worn->isClothesEqual(*outfit);
    }
};

// Both screens are 750 or more units wide but differ much in height, which is what crowds the
// stage on the short one.
INSTANTIATE_TEST_SUITE_P(Phones, StageOnEachPhone, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

// Alternates narrations and answers, and asks after each narration whether Sam is still the one in
// sight. The blazer is checked on the first, when he has to have changed for the date already.
TEST_P(StageOnEachPhone, SamStaysInSightThroughTheNarrationOfTheirDate) {
    openChapter(2);
    readUntil("ChooseLookMenu");
    player.tap("confirm*");
    readOnToSam("He is holding a baguette like a bouquet.");
    EXPECT_TRUE(samWears(kSamsBestBlazer));
    shot("date_narration");
    readUntil("Accept it, and smell it like roses.");
    shot("date_choice");
    answer("Accept it, and smell it like roses.");
    readOnToSam("*one window at a time.");
    answer("I'd have liked her.");
    readOnToSam("*puts the candle out.");
    answer("Ask him to dance.");
    readOnToSam("*most of a jingle.");  // He hums where he can be seen.
    shot("date_dance");
}

TEST_P(StageOnEachPhone, TheThoughtOverAnAnswerOnADateLeavesTheMeterClear) {
    openChapter(2);
    readUntil("ChooseLookMenu");
    shot("closet");
    player.tap("confirm*");
    readUntil("Accept it, and smell it like roses.");
    const Rect bubble = player.node("TalkBubble").getWorldBoundingBox();
    // The meter's upper edge may at most touch the bubble's lower one. The next check keeps the
    // bubble from being pushed out over the top of the screen to make that room.
    EXPECT_LE(player.node("backgroundCenter").getWorldBoundingBox().maxY(), bubble.minY());
    EXPECT_LE(bubble.maxY(), View::get().getFrameSize().height);
}

TEST_P(StageOnEachPhone, TheBonusSceneOpensWithSamInThePark) {
    openTheBonusScene();
    readOnToSam("*barely started being awake.");
    // The bonus scene dresses Sam for itself, so his clothes differ from those on the date.
    EXPECT_TRUE(samWears(kSamsSundayKnit));
    shot("bonus_narration");
    readOnToSam("*an orderly queue.");
    readUntil("Hide behind Sam.");
    shot("bonus_choice");
}

}  // namespace
