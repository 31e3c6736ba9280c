/*
 * Checks the onboarding hints that appear in a chat when a reply costs gems, and the feedback that
 * follows the pick. A test writes Sam's script from lines and choices, starts the chat, greets Sam
 * and waits for the card. From there it looks at the texts, at the logged HintShown events, or at
 * where the card lies against the messages. UIGameState keeps a cap and a seen count for each
 * placement, which decide whether a hint may still show.
 */
#include "engagement/onboarding/OnboardingController.h"
#include "engine/scene/Node.h"
#include "host/driver/Screen.h"
#include "host/java/classes/MmpController.h"
#include "shell/state/UIGameState.h"
#include "tests/texting/ChatTest.h"
#include "tests/texting/ThreadSight.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Hints : public ChatTest {
protected:
    using ChatTest::ChatTest;

    // Builds a choice of two replies, of which the golden one costs 5 gems. The texts go into the
    // JSON as they are, so they must need no escaping. The step ends in a comma, which is why the
    // tests put another step after it.
    static std::string premiumReply(const std::string& golden, const std::string& plain) {
        return R"({"type": "choice_texting", "options": [{"text": ")" + golden +
               R"(", "costGems": "5", "steps": []}, {"text": ")" + plain + R"(", "costGems": "0", "steps": []}]},)";
    }
    std::vector<ValueMap> hintsLogged() { return java.get<host::java::MmpController>().events("HintShown"); }

    /// Where the card lies, once it has slid in.
    Rect card() { return player.node("OnboardingHintMenu").getChildByName("rootNode")->getWorldBoundingBox(); }

    /// The places of the thread's texts in sight that the card lies over, row by row down each text.
    std::vector<std::string> textsUnderTheCard() {
        const Rect over = card();
        std::vector<std::string> covered;
        for (const host::Screen::Sighting& text : host::Screen().find("Message *")) {
            const Rect box = text.node->getWorldBoundingBox();
            // Tries seven heights on the text's middle line, at 5, 20, 35 and so on up to 95
            // percent, so that a card over just one row of a tall message is noticed. A text is
            // listed once for each point covered.
            for (float share = 0.05f; share < 1; share += 0.15f) {
                const Vec2 point(box.center().x, box.minY() + share * box.size.height);
                // The box alone is not enough: a message scrolled out of the thread still has one,
                // so the point must also really show the text.
                if (over.contains(point) && thread_sight::showsAt(*text.node, point))
                    covered.push_back(host::Screen::textOf(*text.node));
            }
        }
        return covered;
    }
};

TEST_F(Hints, APremiumReplyShowsTheHintOnceAndItsPickAFeedbackForTwoLines) {
    letSamWrite(line("Pick one") + premiumReply("Golden words", "Plain words") + line("Nice.") + line("Really nice.") +
                line("Again?") + premiumReply("More gold", "More plain") + playerLine("Bye!"));
    start(chattingWithSam());
    // A cap of 1 is why the second premium reply further down brings no hint.
    EXPECT_EQ(UIGameState::get().getCapForOnboardingPlacement(OnboardingPlacement::kTextingChoice), 1);
    greetSam();
    player.until("A golden reply");
    player.wait(1);
    screenshot("hint_golden_reply");
    EXPECT_THAT(hintsLogged(), ElementsAre(AllOf(HasField("Type", "SpecialChoice"), HasField("Placement", "Chat"))));

    player.tap("Golden words");
    player.until("Great pick!");
    player.wait(1.2);  // The hint fades meanwhile.
    screenshot("hint_great_pick");
    EXPECT_FALSE(player.sees("A golden reply"));
    // The second line after the pick. The feedback stays through "Nice." and has gone shortly
    // after this one.
    player.until("Really nice.");
    player.wait(1.5);
    EXPECT_FALSE(player.sees("Great pick!"));

    player.until("More gold");
    player.wait(1);
    EXPECT_FALSE(player.sees("A golden reply"));
    // Still the one event from the first choice, so the second was not even logged as shown.
    EXPECT_THAT(hintsLogged(), testing::SizeIs(1));
    player.tap("More plain");
    player.until("Bye!");
}

TEST_F(Hints, TheCardLiesOverNoMessageAndTheThreadScrollsBelowIt) {
    std::string lines;
    // Twelve lines make a thread long enough to run up under the card if the card did not take
    // room from it.
    for (int i = 1; i <= 12; ++i) lines += line("Message " + std::to_string(i));
    letSamWrite(lines + premiumReply("Golden words", "Plain words") + line("Message 13") + line("Message 14") +
                line("Message 15") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("A golden reply");
    player.wait(1);
    screenshot("hint_over_a_long_thread");
    EXPECT_TRUE(player.sees("Message 12"));
    EXPECT_THAT(textsUnderTheCard(), testing::IsEmpty());

    // The oldest comes into sight below the card.
    player.scrollTo("Message 1");
    player.wait(1);
    // Above 0 means on the screen and not below its edge. Coordinates grow upwards, so the next
    // check puts the message's top under the card's lower edge.
    EXPECT_GT(player.node("Message 1").getWorldBoundingBox().center().y, 0);
    EXPECT_LT(player.node("Message 1").getWorldBoundingBox().maxY(), card().minY());
    EXPECT_THAT(textsUnderTheCard(), testing::IsEmpty());

    // The feedback card takes the hint's place, and once it has gone the thread reaches up to the header again.
    player.tap("Golden words");
    player.until("Great pick!");
    player.wait(1);
    EXPECT_THAT(textsUnderTheCard(), testing::IsEmpty());
    // Kept now, because card() looks the menu up and the menu will be gone when the value is
    // needed.
    const float cardBottom = card().minY();
    player.until("Message 15");
    player.untilGone("OnboardingHintMenu");
    player.scrollTo("Message 1");
    player.wait(1);
    // The top of the oldest message now lies higher than the card's lower edge did, so the thread
    // has taken the room back.
    EXPECT_GT(player.node("Message 1").getWorldBoundingBox().maxY(), cardBottom);
}

TEST_F(Hints, APlainPickShowsTheNegativeFeedback) {
    letSamWrite(line("Pick one") + premiumReply("Golden words", "Plain words") + line("Oh.") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("A golden reply");
    // The hint is the same as before a golden pick. The reply chosen decides which feedback
    // follows.
    player.tap("Plain words");
    player.until("Maybe next time");
    player.wait(1);
    screenshot("hint_maybe_next_time");
}

TEST_F(Hints, TheCapsAreRenewedAfterALongAbsenceOnly) {
    static constexpr int kPlacements[] = {OnboardingPlacement::kTextingChoice, OnboardingPlacement::kConversationChoice,
                                          OnboardingPlacement::kMedia};
    const auto showAll = [] {
        for (const int placement : kPlacements) {
            UIGameState& ui = UIGameState::get();
            // Uses up each placement by raising its seen count to its cap, so it has to run after
            // the caps have been set.
            ui.seenOnboardingPlacements[placement] = ui.getCapForOnboardingPlacement(placement);
        }
    };
    const auto cap = [] { return UIGameState::get().getCapForOnboardingPlacement(OnboardingPlacement::kMedia); };
    const auto seen = [] { return UIGameState::get().getCountForOnboardingPlacement(OnboardingPlacement::kMedia); };
    // A player who has never left the game counts as away for long.
    start(chattingWithSam()
              .with([] {
                  for (const int placement : kPlacements) UIGameState::get().capForOnboardingPlacements[placement] = 1;
              })
              .with(showAll));
    // The renewal raised the cap from 1 to 2 and cleared the seen count, so hints can show again.
    EXPECT_EQ(cap(), 2);
    EXPECT_EQ(seen(), 0);

    // Uses up the new cap of 2. A restart straight away is no long absence, so both numbers must
    // stay as they are.
    showAll();
    restart();
    EXPECT_EQ(cap(), 2) << "back at once";
    EXPECT_EQ(seen(), 2);
}

class HintsOnAShortPhone : public Hints {
protected:
    // Passes the lower screen size up to the inherited constructors.
    HintsOnAShortPhone() : Hints(Size(750, 1334)) {}
};

TEST_F(HintsOnAShortPhone, TheCardFitsAboveTheThread) {
    letSamWrite(line("Pick one") + premiumReply("Golden words", "Plain words") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("A golden reply");
    player.wait(1);
    screenshot("hint_golden_reply_short");
}

TEST_F(HintsOnAShortPhone, ALineTallerThanTheRoomBelowTheCardStillShows) {
    std::string tall = "It starts here.";
    // The 24 repeats make a single message taller than the space that the card leaves on this
    // screen, so it cannot fit there whole and must still be in sight.
    for (int i = 0; i < 24; ++i) tall += " And it goes on.";
    letSamWrite(line(tall) + premiumReply("Golden words", "Plain words") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("A golden reply");
    player.wait(1);
    screenshot("hint_over_a_tall_line_short");
    EXPECT_TRUE(player.sees(tall));
}

}  // namespace
