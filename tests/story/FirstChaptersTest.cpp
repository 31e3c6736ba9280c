/*
 * Plays the first chapter of each listed NPC from the deck to its end, the way a player would, and
 * checks what was shown, bought, logged and counted on the way. Each run follows one road: it
 * waits for a text to show, takes pictures and checks who is in sight, and then taps that text.
 * The order matters, since a tap moves the story on and the text is gone. After the run, the
 * chapter's own instructions are searched for the shortest way through, which has to be long
 * enough whatever a player picks.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/values/ValueAccessors.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "story/conversation/ConversationProfile.h"
#include "story/engine/LeadingInteger.h"
#include "story/engine/profiles/InstructionProfiles.h"
#include "tests/matching/MatchingTest.h"
#include "tests/story/OnStage.h"

using namespace engine;
using testing::AllOf, testing::ElementsAre, testing::IsEmpty;

namespace {

// Where readUntil() taps to move the stage on. It has to stay clear of options, or reading on
// would pick an answer.
constexpr Vec2 kEmptyStage{0.5f, 0.3f};
// An upper bound, so that a text that never comes fails the test instead of hanging it. With half
// a second after each tap, a search gives up after about 100 seconds of play.
constexpr int kMostTaps = 200;
/// A newcomer reads at least this much of a story before its first chapter ends.
constexpr int kFewestLines = 40;

/// The fewest lines that a player can meet on any road through a chapter: those spoken, narrated and texted, and in a
/// thread the replies picked.
int fewestLines(const ConversationProfile::Instructions& chapter) {
    // Steps name their successors by id, while the search walks by place in the list. Empty
    // entries have no id and are left out; if an id occurs twice, the later place wins.
    std::map<int, size_t> placeOfId;
    for (size_t place = 0; place < chapter.size(); ++place) {
        if (chapter[place]) placeOfId[chapter[place]->id] = place;
    }
    // The result for each place, empty until it is first visited. It spares counting a shared
    // ending again for every road that leads there, and its provisional zero ends the recursion
    // when steps form a loop.
    std::vector<std::optional<int>> fewest(chapter.size());
    // A std::function, because the lambda has to call itself. Running past the last step ends the
    // chapter and counts nothing more.
    std::function<int(size_t)> from = [&](size_t place) -> int {
        if (place >= chapter.size()) return 0;
        if (fewest[place]) return *fewest[place];
        fewest[place] = 0;  // A road that comes round again adds nothing.
        // Goes on at the step with that id, or at the next one in the list when no step has it.
        const auto after = [&](int id) {
            const auto found = placeOfId.find(id);
            return from(found == placeOfId.end() ? place + 1 : found->second);
        };
        const StoryInstructionProfile* step = chapter[place];
        // An empty entry is no line; the road simply runs through it.
        if (!step) return *(fewest[place] = from(place + 1));

        int lines = 0;
        if (const auto* choice = dynamic_cast<const StoryInstructionProfileBaseChoice*>(step)) {
            // The options are alternatives, so the shortest counts: with 3 lines after one and 5
            // after another, the choice is worth 3. In a thread the picked reply is itself a line,
            // which makes it 4. A choice needs at least one option, since there is no minimum of
            // nothing.
            lines = std::ranges::min(choice->options |
                                     std::views::transform([&](const auto& option) { return after(option.next); }));
            if (step->type == StoryInstructionType::ChoiceTexting) ++lines;
        } else if (const auto* condition = dynamic_cast<const StoryInstructionProfileIf*>(step)) {
            // Starts with the road taken when no condition holds, then lowers the count for each
            // branch that is shorter. A branch whose target cannot be read as a number counts as
            // that same default road.
            lines = after(step->next);
            for (const Value& branch : condition->conditions) {
                const auto target = leadingInteger(stringForKey(branch.asValueMap(), "next"));
                lines = std::min(lines, after(target.value_or(step->next)));
            }
        } else if (const auto* date = dynamic_cast<const StoryInstructionProfileEndDate*>(step)) {
            // A date can end in several ways, and each has its own next step; the shortest one
            // counts here as well.
            lines = std::ranges::min(date->nextInstructionIds | std::views::transform(after));
        } else {
            using enum StoryInstructionType;
            // Other steps, such as a change of scene, are passed through without adding to the
            // count.
            const bool isLine =
                step->type == DialogueLine || step->type == Narration || step->type == DialogueLineTexting;
            lines = after(step->next) + (isLine ? 1 : 0);
        }
        return *(fewest[place] = lines);
    };
    return from(0);
}

/// How a player reads one NPC's first chapter: what to tap, in order, and where to look.
struct Road {
    // Becomes part of the test's name and of its pictures' names. GoogleTest wants it unique and
    // made of letters, digits and underscores.
    const char* name;
    SampleNPC npc;
    const char* card;                    ///< The full name, as the deck shows it.
    std::vector<std::string_view> taps;  ///< Answers and the player's own lines, one premium answer among them.
    // The gems that the road's one premium answer costs. It is compared with the price in the
    // purchase that the server receives, so it has to follow a change of price in the story.
    int premiumCost;
    std::string_view threadShot = {};  ///< Pictures are taken as these show, before they are tapped.
    std::string_view sceneShot = {};
    std::string_view ownLine = {};    ///< A line of theirs on the stage, which must be under their own name.
    std::string_view aboutThem = {};  ///< A narration about them, through which they stay in sight.
    Size screen = Size(828, 1792);
};

// The taps of a road must stand in the order in which the story shows them, because readUntil()
// only reads forward. The pictures, the own line and the narration repeat one of the taps word for
// word, asterisk included, since they are compared with it as text.
const Road kRoads[] = {
    {.name = "Idris",
     .npc = kIdris,
     .card = "Idris Okafor",
     .taps = {"What does it sound like?", "That sounds like my last relationship.", "Tell him I want royalties.",
              "Go on. I never pass.", "Something awful, in a taxi.", "Or buy the man a new saxophone.",
              "Play it for me. Just me.", "Then I'll be there. Front table.", "Sofa, soup*", "I've never finished*",
              "Break a leg. Or a string."},
     .premiumCost = 20,
     .threadShot = "Something awful, in a taxi."},
    {.name = "IdrisOnAShortPhone",
     .npc = kIdris,
     .card = "Idris Okafor",
     .taps = {"Call it “Four Bars, No Title”.", "That sounds like my last relationship.", "A stranger? I'm wounded.",
              "Go on. I never pass.", "One my gran hummed*", "Maybe the hole is bar five.", "Play it for me. Just me.",
              "Then I'll be there. Front table.", "Honestly? Waiting*", "I sing in the car.*",
              "Break a leg. Or a string."},
     .premiumCost = 20,
     .threadShot = "One my gran hummed*",
     .screen = Size(750, 1334)},
    {.name = "Nora",
     .npc = kNora,
     .card = "Nora Callahan",
     .taps = {"Only the pages I love.", "Hot chocolate. I'm not ashamed.", "And if you guess wrong?",
              "*a draught excluder with opinions.", "Ask his permission first.", "Wrong. Guess again over tea?",
              "I'm a middle person myself.", "Show me the back room.", "*It's from 1962.", "Which book?"},
     .premiumCost = 20,
     .threadShot = "Hot chocolate. I'm not ashamed.",
     .sceneShot = "*It's from 1962.",
     .ownLine = "*It's from 1962.",
     .aboutThem = "*a draught excluder with opinions."},
    {.name = "NoraOnAShortPhone",
     .npc = kNora,
     .card = "Nora Callahan",
     .taps = {"Never. I use receipts, like an adult.", "Tea, strong enough*", "And if you guess wrong?",
              "Step over him, respectfully.", "The dog must survive.", "So how does this one end?",
              "Show me the back room.", "*It's from 1962.", "Which book?"},
     .premiumCost = 20,
     .threadShot = "Tea, strong enough*",
     .sceneShot = "*It's from 1962.",
     .screen = Size(750, 1334)},
    {.name = "Theo",
     .npc = kTheo,
     .card = "Theo Lindqvist",
     .taps = {"Yes! Is it Jupiter?", "Is that an invitation?", "I'll bring the question.", "Past the hedge. Got it.",
              "*holding a flask and two odd mugs.", "Can I name the next one?", "And it arrived just in time.",
              "Show me something nobody else gets to see.", "I once wished on a satellite.", "Share the mug.",
              "Does the log mention the hedge?"},
     .premiumCost = 20,
     .threadShot = "I'll bring the question.",
     .sceneShot = "Show me something nobody else gets to see.",
     .aboutThem = "*holding a flask and two odd mugs."},
    {.name = "TheaOnAShortPhone",
     .npc = kThea,
     .card = "Thea Lindqvist",
     .taps = {"It's blinking. And moving.", "Is that an invitation?", "I'll bring the biscuits.",
              "Past the hedge. Got it.", "*holding a flask and two odd mugs.", "Which one is your favourite?",
              "And I complained about the hill.", "Show me something nobody else gets to see.",
              "I haven't told a soul.*", "I'm a little scared of the dark.", "Save some for next time.",
              "Does the log mention the hedge?"},
     .premiumCost = 20,
     .threadShot = "I'll bring the biscuits.",
     .sceneShot = "I haven't told a soul.*",
     .ownLine = "I haven't told a soul.*",
     .aboutThem = "*holding a flask and two odd mugs.",
     .screen = Size(750, 1334)},
    {.name = "Mei",
     .npc = kMei,
     .card = "Mei Tanaka",
     .taps = {"I'll bring the balloons.", "I'm on my way. What should I bring?", "I'll bake something.",
              "Mei is holding her breath.", "Whisper some encouragement.", "Tell the ferns it's a date.",
              "Make the wish out loud.", "Good night, Mei. Good night, Gerald."},
     .premiumCost = 15,
     .threadShot = "I'll bake something.",
     .aboutThem = "Mei is holding her breath."},
    {.name = "Rafael",
     .npc = kRafael,
     .card = "Rafael Duarte",
     .taps = {"I lead.", "Is this an invitation to a private lesson?", "What does an unforgivable shoe look like?",
              "He holds out a hand.", "Ask where the other hand goes.", "That was a flourish.", "I'd like to meet her.",
              "Dip him. Dramatically.", "Tell her yes. And Thursday, yes."},
     .premiumCost = 25,
     .sceneShot = "Dip him. Dramatically.",
     .aboutThem = "He holds out a hand."},
    {.name = "Vivian",
     .npc = kVivian,
     .card = "Vivian Laurent",
     .taps = {"Need a getaway driver?", "What's on the ceiling?", "Where are you hiding, exactly?",
              "Send me a sketch of it first.", "It's just wide enough for two.",
              "She takes a napkin and a pen from her sleeve.", "Draw me something that isn't built yet.",
              "*signs the napkin.", "Ask her to dance to it.", "Did you get back down before the invoice?"},
     .premiumCost = 20,
     .sceneShot = "*signs the napkin.",
     .aboutThem = "She takes a napkin and a pen from her sleeve."},
};

/// Every NPC with a story is matched in the deck, opened from the match screen, and read to the end of the first
/// chapter, one premium answer included. Nothing on the way may be missing or go wrong.
class FirstChapters : public MatchingTest, public testing::WithParamInterface<Road> {
protected:
    // The screen's size has to be known when the base class is built, so it is taken from the road
    // here and not in the test's body.
    FirstChapters() : MatchingTest(GetParam().screen) {}

    /// Taps through the stage's lines and opens the love meter's gifts until the target shows, and no gift is over
    /// it. A thread types by itself.
    void readUntil(std::string_view target) {
        // A target can already be visible underneath a gift, where a tap would hit the gift
        // instead. It counts as reached only once the gift has gone.
        const auto reached = [&] { return player.sees(target) && !player.sees("AnimatedIntimacyGift"); };
        for (int taps = 0; taps < kMostTaps && !reached(); ++taps) {
            // The gift comes first, then its reward, and the stage last. While a thread is open
            // nothing is tapped at all, and the loop only waits for the next message.
            if (player.sees("Tap to open your gift")) {
                player.tap("Tap to open your gift");
            } else if (player.sees("rewardAmount")) {
                player.tap("rewardAmount");
            } else if (!player.sees("TextingMenu")) {
                player.tapAt(kEmptyStage);
            }
            player.wait(0.5);
        }
        // A fatal assertion leaves only this helper, not the test that called it. The caller has
        // to ask HasFatalFailure() before it goes on.
        ASSERT_TRUE(player.sees(target)) << target << "\n" << player.describe();
        player.wait(1);
    }

    void look(std::string_view target, std::string_view shot, const char* where) {
        // Called for every tap with each of the road's pictures, and does nothing unless the two
        // texts are equal. A picture is then named like first_chapter_Nora_thread_828, with the
        // screen's width last, which keeps the phones apart.
        if (target != shot) return;
        screenshot(std::string("first_chapter_") + GetParam().name + "_" + where + "_" +
                   std::to_string(static_cast<int>(GetParam().screen.width)));
    }

    // Exactly one: a second chapter counted by mistake would be an error too. The NPC's state is
    // used without a check for null, so ask only once the chat has been opened.
    bool finished() const { return NPCState::get(GetParam().npc)->conversationsRead() == 1; }
};

// Runs the test once for each road and names the run after it, so that a failure tells whose
// chapter broke.
INSTANTIATE_TEST_SUITE_P(EveryNPC, FirstChapters, testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

// The base class's helpers set up the deck and the match; from the chat on, the road decides what
// is tapped.
TEST_P(FirstChapters, PlayToTheirEndWithNothingLogged) {
    const Road& road = GetParam();
    start(holding({road.npc}));
    const NPCProfile& npc = *GameProfile::get().getNPCWithId(road.npc);
    player.until(road.card);
    like();
    if (player.sees("BuyPremiumNPCMenu")) {  // A premium NPC, whom the player buys, in the store's own sheet.
        player.tap("npcBuyButton");
        player.tap("Pay");
    }
    player.tap("Chat now");
    player.until("TextingMenu");

    for (const std::string_view target : road.taps) {
        readUntil(target);
        // Without this, a text that was missed would be tapped anyway, and the later failures
        // would hide the first one.
        if (HasFatalFailure()) return;
        look(target, road.threadShot, "thread");
        look(target, road.sceneShot, "scene");
        look(target, road.aboutThem, "narration");
        // Asked before the tap, while the narration is still on. speakerInSight() answers with the
        // last speaker only while a character's model is in the window, so this fails both when
        // the stage is empty and when someone else spoke last.
        if (target == road.aboutThem) {
            EXPECT_EQ(speakerInSight(), road.npc) << target;
        }
        if (target == road.ownLine) {
            EXPECT_EQ(player.textOf("usernameLabel"), npc.shortName) << "A counterpart plays as itself";
        }
        player.tap(target);
        player.wait(1);
    }
    // The message can show before the chapter is counted as read. Once it is there, readUntil() no
    // longer taps but only waits a second, so this loop polls finished() about once a second.
    for (int taps = 0; taps < kMostTaps && !finished(); ++taps) readUntil("went offline");
    EXPECT_TRUE(finished()) << player.describe();

    // One element in the list means exactly one purchase: a premium answer charged twice fails
    // here, as does one that was never charged.
    EXPECT_THAT(
        sent(RequestType::StoryPremiumChoicePurchased),
        ElementsAre(AllOf(HasField("NPCId", static_cast<int>(road.npc)), HasField("costGems", road.premiumCost))));
    EXPECT_THAT(log.takeWarnings(), IsEmpty());

    // Read only now, since the first to read a chapter's instructions decides whom its characters stand for.
    const auto* chapter = GameProfile::get().getProfile(npc.conversations.at(0), tables::kConversations);
    // Stops here when the profile is missing or is not a conversation, since the next line uses
    // it.
    ASSERT_TRUE(chapter);
    EXPECT_GE(fewestLines(chapter->getInstructions()), kFewestLines);
}

}  // namespace
