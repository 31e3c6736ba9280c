/*
 * Plays short scripted scenes and story menus through a simulated player, and checks what the
 * screen then shows. StagedScene puts a test's steps between a fixed opening and a closing line,
 * writes them as Sam's chapter, and greets Sam so that it runs. The steps are JSON fragments
 * joined as text, so their commas and the ids they jump to have to agree. Transition supplies its
 * own models and records the closing of the closet, and the last fixture repeats the setup on a
 * screen of 750 by 1334.
 */
#include "Base/hud/HudLayer.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/render/Image.h"
#include "engine/sound/SoundEngine.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"
#include "story/popups/ClosetCompletedTransitionMenu.h"
#include "story/popups/ConversationEndMenu.h"
#include "tests/texting/ChatTest.h"

namespace {

// These four steps take the ids 3 to 6, so adding one here shifts the ids that the tests jump to.
// The comma at the end lets a test's steps follow directly.
const std::string kCafe = R"({"type": "end_texting_menu"}, {"type": "scene", "location": 211},
    {"type": "enter", "character": 0, "to": 1}, {"type": "enter", "character": 1001, "to": 2},)";

// The text goes into the JSON unescaped, so a quote or a backslash in it would break the chapter.
std::string says(int character, const std::string& text) {
    return R"({"type": "dialogue_line", "animation": "happy", "character": )" + std::to_string(character) +
           R"(, "text": ")" + text + R"("},)";
}

/// Sam's first chapter, replaced by a scene in the cafe. The steps that a test gives have the ids 7, 8, and so on.
class StagedScene : public ChatTest {
protected:
    using ChatTest::ChatTest;

    void play(const std::string& steps) {
        // The last step has no comma after it because it ends the list; every piece before it
        // brings its own.
        letSamWrite(kCafe + steps + says(kSam, "The end.") + R"({"type": "start_texting_menu"})");
        start(chattingWithSam().withGems(100));
        greetSam();
    }

    // The point lies clear of the bubbles and the choices, so the tap only takes the story on.
    void tapScene() { player.tapAt({0.5f, 0.3f}); }

    void read(std::string_view text, const std::string& picture = {}) {
        player.until(text);
        // A tap while a line is still coming in only hurries it, so the line gets a second to
        // finish first.
        player.wait(1);
        if (!picture.empty()) screenshot(picture);
        tapScene();
    }
};

/// Leads into Sam's date.
class Transition : public ClosetCompletedTransitionMenu {
public:
    bool closetClosed = false;

private:
    void createModels() override {
        stand(*Model::create(*PlayerState::get().currentPlayerLook), "playerModelNode");
        stand(*Model::create(*NPCState::get(1001)->npcProfile->getLook(), CharacterGender::Male), "NPCModelNode");
    }
    // Only notes the call, so that a test can tell when the transition gets this far.
    void closeClosetMenu() override { closetClosed = true; }
    std::optional<InterstitialPlacement> getInterstitialPlacement() const override { return {}; }

    void stand(Model& model, std::string_view holder) {
        // Anchored at the middle of its lower edge, the model stands on the holder's origin
        // instead of being centred on it.
        model.setAnchorPoint({0.5f, 0});
        model.setScale(1);
        node(holder).addChild(&model);
    }
};

TEST_F(StagedScene, ACharacterWithoutARecordIsSkipped) {
    play(R"({"type": "enter", "character": 999, "to": 2}, {"type": "zoom_in", "character": 999},)" + says(999, "Boo."));
    read("Boo.");
    player.until("The end.");
}

TEST_F(StagedScene, ASmallZoomStillFillsTheScreenWithThePlace) {
    play(R"({"type": "zoom_in", "character": 1001, "scale": 1.1},)" + says(kSam, "Closer."));
    player.until("Closer.");
    player.wait(1);
    screenshot("stage_small_zoom");
    const engine::Image screen = player.screenshot();
    // White counts as a gap that the place leaves uncovered, looked for at three points across the
    // edge row.
    for (const int x : {100, 400, 700}) EXPECT_NE(screen.at(x, 0).rgb(), engine::colors::kWhite) << "at x = " << x;
}

TEST_F(StagedScene, AChosenCharacterTakesItsBranchOnceConfirmed) {
    // The choice is step 7, "Good pick." is 8 and "The end." is 9. The second option leads to 8,
    // while the first would jump past the line, so seeing it proves which branch was taken.
    play(R"({"type": "choose_character", "title": "Who comes along?", "description": "There is one spare ticket.",
             "options": [{"characterId": 0, "next": 9}, {"characterId": 0, "next": 8}]},)" +
         says(kSam, "Good pick."));
    player.tapOver("confirmButton");
    player.tap("npcCell_0");
    player.tap("npcCell_1");
    // The second tap has to move the selection, not add to it.
    EXPECT_FALSE(player.sees("selectedNode_0"));
    EXPECT_TRUE(player.sees("Alex")) << "The player is named as she chose";
    screenshot("stage_choose_character");
    player.tap("confirmButton");
    read("Good pick.", "stage_line");
}

TEST_F(StagedScene, ADateLeftInTheMiddleComesBackWithItsMeterItsSoundAndLeaksNothing) {
    // As the closet of a date sets it, with no switch.
    play(R"({"type": "start_date"}, {"type": "wwise_set_state", "group": "intensity", "name": "high"},)" +
         says(kSam, "A toast?"));
    player.until("A toast?");
    // Steps 7 and 8 have run once the line shows, so the restart has a meter and a sound state to
    // bring back.
    restart();
    openChatList();
    player.tap("Sam *");
    player.until("A toast?");
    EXPECT_TRUE(player.sees("DateMeterMenu"));
    EXPECT_EQ(WwiseWrapper::get().soundEngine().getState("intensity"), "high");
    EXPECT_THAT(log.takeWarnings(), testing::IsEmpty());
}

TEST_F(StagedScene, TheEndOfAChapterOffersWhoeverIsOnline) {
    start(chattingWithSam().matchedWith("Nora"));
    HudLayer::get().showPopup(ConversationEndMenu::create(*NPCState::get(kSam)->npcProfile), Show::AtOnce);
    player.until("keepSwipingHolder");
    player.wait(1);
    screenshot("stage_chapter_end");
    EXPECT_FALSE(player.sees("npcCellBig_2"));
    player.tap("npcCellBig_1");
    player.until("TextingMenu");
}

TEST_F(StagedScene, TheTransitionClosesTheClosetAndThenHandsOver) {
    start(chattingWithSam());
    int finished = 0;
    // The test keeps its own hold on the menu, because it still asks it questions after it has
    // stopped running.
    const engine::AutoManagedPtr<Transition> transition =
        engine::createObjectFunction<Transition>(10013, [&] { ++finished; });
    HudLayer::get().showMenu(transition, Show::AtOnce);
    player.wait(1.5);
    screenshot("stage_transition");
    EXPECT_FALSE(transition->closetClosed);

    player.until([&] { return transition->closetClosed; });
    // The closet closes first and the callback follows within the next second, exactly once.
    EXPECT_EQ(finished, 0);
    player.wait(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(transition->isRunning());
}

class StagedSceneOnAShortPhone : public StagedScene {
protected:
    StagedSceneOnAShortPhone() : StagedScene(engine::Size(750, 1334)) {}

    float bubbleTop() { return player.node("TalkBubble").getWorldBoundingBox().maxY(); }
};

TEST_F(StagedSceneOnAShortPhone, ABubbleLiftedOverTheMeterComesDownForTheSameSpeakersNextLine) {
    // The object is left open, so that each use adds its own text and closes it.
    const std::string thinks =
        R"({"type": "dialogue_line", "animation": "thinking", "character": 0, "thinking": true,)";
    std::string options;
    for (const auto* text : {"Ask about the sauce.", "Compliment the bread.", "Say nothing at all."}) {
        options += R"({"text": ")" + std::string(text) + R"(", "gainLovePoints": 2, "costGems": "0", "next": 10},)";
    }
    // Drops the comma after the last option, which JSON does not allow before the closing bracket.
    options.pop_back();
    // The date starts at step 7, the first thought is 8, the choice 9 and the second thought 10,
    // where all three options lead.
    play(R"({"type": "start_date"},)" + thinks + R"( "text": "Before."},)" +
         R"({"type": "choice", "animation": "thinking", "thinking": true, "choiceId": "10011_9",
             "text": "He has been quiet for a while, turning his glass, and the candle is low. What do I say?", "options": [)" +
         options + "]}," + thinks + R"( "text": "After."},)");
    player.until("Before.");
    player.wait(1);
    const float resting = bubbleTop();
    tapScene();

    player.until("Compliment the bread.");
    player.wait(1);
    screenshot("stage_lifted_bubble");
    // Without a lifted bubble the comparison at the end would prove nothing, so the test stops
    // here.
    ASSERT_GT(bubbleTop(), resting) << "The choice is short enough for the meter; this test needs one that is not";
    player.tap("Compliment the bread.");
    player.until("After.");
    player.wait(1);
    screenshot("stage_after_lifted_bubble");
    EXPECT_FLOAT_EQ(bubbleTop(), resting);
}

TEST_F(StagedSceneOnAShortPhone, TheTransitionsTitleStandsClearOfTheCouple) {
    start(chattingWithSam());
    const engine::AutoManagedPtr<Transition> transition = engine::createObjectFunction<Transition>(10013, [] {});
    HudLayer::get().showMenu(transition, Show::AtOnce);
    player.wait(1.5);
    screenshot("stage_transition_short");
    const float title = player.node("haveFunLabel").getWorldBoundingBox().minY();
    for (const auto* holder : {"playerModelNode", "NPCModelNode"}) {
        // The first child is taken to be the model, so the holder must be empty before the
        // transition fills it.
        const engine::Node& model = *player.node(holder).getChildren().front();
        EXPECT_LE(model.getWorldBoundingBox().maxY(), title) << holder;
    }
}

}  // namespace
