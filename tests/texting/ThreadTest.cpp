/*
 * Plays whole conversations and checks the thread as the player sees it: typing, replies that
 * wait, lines that came while away, reactions, the pause between chapters, and a layout that holds
 * on a small phone. Short chapters come from letSamWrite, while other tests use the story's own or
 * write a long history to disk. Places from placeOf and drags are shares of the screen counted
 * from its top, whereas the bounding boxes count upwards, so "above" is a smaller y in the one and
 * a larger y in the other.
 */
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Base/server/QRSTime.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/scene/Node.h"
#include "npcs/state/NPCState.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "tests/support/LabelFaults.h"
#include "tests/texting/ChatTest.h"
#include "tests/texting/ThreadSight.h"
#include "texting/chats/OnlineColors.h"
#include "texting/history/ChatMessages.h"
#include "texting/thread/TextingMenu.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class Thread : public ChatTest {
protected:
    using ChatTest::ChatTest;

    /// Reads Sam's first chapter to its end, and stays in the chat.
    void finishChapter(const std::string& instructions) {
        // The instructions must end in a comma, as those of line() do, because the closing reply
        // is added right behind them.
        letSamWrite(instructions + playerLine("Bye!"));
        start(chattingWithSam());
        greetSam();
        player.tap("Bye!");
        player.until("went offline");
    }
};

TEST_F(Thread, TheNPCTypesThenThePlayersReplyWaitsForATap) {
    // A player's line has no comma of its own, so one is needed where Sam goes on after it.
    letSamWrite(line("Hello") + playerLine("Hi there") + "," + line("Nice") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("typingDot");
    player.wait(0.5);
    screenshot("thread_typing");
    EXPECT_FALSE(player.sees("Hello"));

    player.until("Hi there");
    player.wait(10);
    EXPECT_TRUE(player.sees("Hello"));
    // The one bubble is "Hey Sam". The reply is on the screen, but ten seconds without a tap must
    // not send it.
    EXPECT_EQ(player.count("TextingPlayerBubble"), 1);

    // The tap lands in the thread and not on the reply itself, which is enough to send it.
    player.tapAt({0.5f, 0.4f});
    player.until("Bye!");
    EXPECT_LT(player.placeOf("Hello").y, player.placeOf("Hi there").y);
    EXPECT_LT(player.placeOf("Hi there").y, player.placeOf("Nice").y);
    EXPECT_GT(player.placeOf("Hi there").x, 0.5f);

    leaveChat();
    player.wait(15);
    EXPECT_THAT(orvautils::file::readAll(historyOfSam(0)), HasSubstr("Hi there"));
    // The hash sent on leaving must be that of the file on disk, so the chapter has to be saved
    // before it is hashed. ElementsAre also demands that there was exactly one such request.
    EXPECT_THAT(server.requests(RequestType::StoryPaused),
                ElementsAre(HasField("conversationHistoryHash", orvautils::encryption::md5OfFile(historyOfSam(0)))));
}

TEST_F(Thread, LinesThatCameWhileAwayShowOnceUnderASeparator) {
    letSamWrite(line("One") + line("Two") + line("Three") + line("Four") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("One");
    // Waiting for the dots to go and come back makes sure that they belong to the second line, not
    // the first. Leaving at that moment means that "One" has been read and the other three of
    // Sam's lines have not, hence the "3".
    player.untilGone("typingDot");
    player.until("typingDot");
    leaveChat();
    EXPECT_EQ(player.textOf("newMessagesNotificatorAmount"), "3");

    openChat();
    player.until("New messages");
    player.wait(0.6);
    screenshot("thread_new_messages");
    EXPECT_LT(player.placeOf("One").y, player.placeOf("New messages").y);
    EXPECT_LT(player.placeOf("New messages").y, player.placeOf("Two").y);

    player.untilGone("New messages");
    player.until("Bye!");
    player.wait(5);
    // The lines that came while away must not be added a second time when the separator goes and
    // the chapter plays on.
    for (const auto* text : {"One", "Two", "Three", "Four", "Bye!"}) EXPECT_EQ(player.count(text), 1) << text;
}

TEST_F(Thread, AReactionEarnsItsPointsOnceAndSurvivesARestart) {
    letSamWrite(line("Guess what", R"(, "emojiIds": [801, 802])") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("Bye!");
    player.wait(2);
    // The second tap goes to the other reaction after one is already picked. It must neither send
    // another request nor earn more points.
    player.tap("emojiBackground_1");
    player.tapOver("emojiBackground_0");
    player.wait(0.7);
    screenshot("thread_like");
    player.wait(15);
    // The points are kept from before the restart instead of a fixed number, so that the check
    // below fails if loading the reaction pays for it again.
    const int points = NPCState::get(kSam)->lovePoints;
    EXPECT_GT(points, 0);
    EXPECT_THAT(server.requests(RequestType::EmojiPicked), SizeIs(1));

    restart();
    openChat();
    player.until("emojiBadge");
    EXPECT_FALSE(player.sees("emojiBackground_0"));
    EXPECT_EQ(NPCState::get(kSam)->lovePoints, points);
}

TEST_F(Thread, TheNPCGoesOfflineAfterAChapterAndComesBackWhenTheNextIsDue) {
    finishChapter(line("Hello"));
    player.until("Sam * is offline");
    player.wait(0.5);
    screenshot("thread_offline");
    EXPECT_EQ(player.node("onlineIndicator").getColor(), kOfflineColor);

    // Nothing is tapped in this time: the next chapter comes by itself and the 100 gems stay
    // whole.
    player.wait(55);
    player.until("The last customer just left.*");
    EXPECT_EQ(player.node("onlineIndicator").getColor(), kOnlineColor);
    EXPECT_EQ(player.gems(), 100);
}

TEST_F(Thread, GemsBringAnOfflineNPCBackAtOnce) {
    finishChapter(line("Hello"));
    // The price is read off the button, so the test holds whatever the price is; it has to be read
    // before the tap, as the offer goes away with it.
    const int price = std::stoi(player.textOf("short_priceLabel_0"));
    player.tap("short_option_0");
    player.wait(10);

    EXPECT_TRUE(player.sees("The last customer just left.*"));
    EXPECT_EQ(player.gems(), 100 - price);
}

TEST_F(Thread, AStoryThatHasRunOutOffersANotification) {
    // A finish time of 0 lies far in the past, unlike the current time that other tests pass, so
    // no pause between chapters is left to wait for.
    start(returningPlayer().with([] { startChatWith(kIdris).finishConversation(0); }));
    openChat("Idris *");
    player.wait(1);
    screenshot("thread_notify_me");
    player.tap("Notify me");
    player.until("We will tell you when Idris writes again.");
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.subscribeToTopic"), Contains("StoryLimit1005_10051_en"));

    // Opening the chat afresh shows that the choice was kept and not just the button changed.
    leaveChat();
    openChat("Idris *");
    player.until("You are on the list");
    EXPECT_FALSE(player.sees("Notify me"));
}

TEST_F(Thread, SamsFirstChapterPlaysToItsEnd) {
    start(chattingWithSam());
    openChat();
    player.until("That's a very literate elbow.");
    player.wait(1);
    screenshot("thread_choice");
    player.tap("That's a very literate elbow.");
    player.tap("Sweet, always.");
    player.until("Do you diagnose everyone by pastry?");
    player.wait(1);
    screenshot("thread_reply");
    player.tap("Do you diagnose everyone by pastry?");
    player.until("unlockButton");
    player.wait(3);
    screenshot("thread_photo_choice");
    player.tap("short_option_0");
    player.tap("Spell it right and I'll be there.");
    player.until("went offline");
    // The index counts finished chapters from 0, so 1 means that the first is done and the second
    // is next.
    EXPECT_EQ(NPCState::get(kSam)->getConversationIndex(), 1);
}

// A frame of a long thread goes only through the bubbles near the screen: one that was far out of sight is drawn, and
// takes its touches, as soon as the thread comes back to it.
TEST_F(Thread, AReactionAtTheTopOfALongThreadIsDrawnAndTakesATapOnceScrolledBackTo) {
    constexpr int kLines = 300;
    start(returningPlayer().with([] {
        NPCState& sam = startChatWith(kSam);
        // The long history stands at index 1, the newest of the two finished chapters, so it is
        // what the chat opens with.
        for (int chapter = 0; chapter < 2; ++chapter) sam.finishConversation(QRSTime::currentTimeServer());
        ChatMessages::Messages history;
        for (int i = 0; i < kLines; ++i) {
            const auto line = engine::makeManaged<StoryInstructionProfileDialogueLineTexting>();
            line->character = i % 2 == 0 ? kSam : 0;
            line->text = i == 0 ? "Guess what I found in the oven" : "Line " + std::to_string(i) + " of the evening";
            if (i == 0) line->emojiChoice.emojiIds = {801, 802};
            history.emplace_back(line.get());
        }
        ChatMessages().save(kSam, 1, &history);
    }));
    openChat();
    player.until("ConversationEndMenu");
    player.tap("exitButton");
    player.untilGone("ConversationEndMenu");
    player.wait(1);

    engine::Node& holder = TextingMenu::get(true)->node("bubbleSpace");
    engine::Node* reaction = thread_sight::findNamed(holder, "emojiBackground_1");
    ASSERT_NE(reaction, nullptr);
    // With some 300 bubbles, fewer than about 75 may be gone through. If the picking failed,
    // bubblesInSight would return them all and this would show it.
    EXPECT_LT(thread_sight::bubblesInSight(holder).size(), holder.getChildren().size() / 4);
    // The node exists in the tree although its bubble is out of sight, so the pointer can be held
    // while the thread scrolls.
    EXPECT_FALSE(thread_sight::isInSight(*reaction, holder));

    // The limit lets the test fail instead of running on if the top is never reached.
    for (int drag = 0; drag < 200 && !player.sees("Guess what I found in the oven"); ++drag) {
        player.drag({0.8f, 0.3f}, {0.8f, 0.7f}, 0.2);
    }
    // The loop ends as soon as the text can be seen, perhaps at the very edge; two more drags
    // bring the whole bubble in, with its reactions.
    for (int drag = 0; drag < 2; ++drag) player.drag({0.8f, 0.3f}, {0.8f, 0.7f}, 0.2);
    player.wait(1);
    EXPECT_TRUE(thread_sight::isInSight(*reaction, holder));
    player.tap("emojiBackground_1");
    player.wait(15);
    EXPECT_THAT(server.requests(RequestType::EmojiPicked), SizeIs(1));

    const engine::Image shown = player.screenshot();
    // Without the picker a frame goes through all the children. The same pixels mean that no
    // bubble was wrongly left out. This comes last, since the thread keeps no picker afterwards.
    holder.setChildPicker(nullptr);
    EXPECT_TRUE(thread_sight::samePixels(player.screenshot(), shown)) << "as if every bubble were gone through";
}

// The nearest parent of that type, or null if there is none up to the root; the node itself does
// not count.
template <class Kind>
const Kind* ancestor(const engine::Node& node) {
    for (const engine::Node* above = node.getParent(); above; above = above->getParent()) {
        if (const auto* found = dynamic_cast<const Kind*>(above)) return found;
    }
    return nullptr;
}

class SmallThread : public Thread {
protected:
    // At 750 by 1334 there is little height for the panel and the thread, which is where overlaps
    // would show first.
    SmallThread() : Thread({750, 1334}) {}

    /// The answers after which the first level with Idris, which brings 5 gems, brings its gift.
    void answerIdrisUpToHisFirstLevel() {
        // The answers have to keep this order, as each is offered only after the one before it has
        // been sent.
        start(returningPlayer().matchedWith("Idris"));
        openChat("Idris *");
        for (const auto* answer :
             {"What does it sound like?", "That sounds like my last relationship.", "Tell him I want royalties.",
              "Go on. I never pass.", "Something awful, in a taxi.", "Or buy the man a new saxophone."}) {
            player.tap(answer);
        }
    }
};

TEST_F(SmallThread, AScrolledThreadShowsItsTopMessageClearOfTheHeader) {
    std::string lines;
    for (int i = 1; i <= 12; ++i) lines += line("Line number " + std::to_string(i) + " of a long evening.");
    letSamWrite(lines + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("Bye!");
    // A short pull, so that the thread stops between its ends with messages passing behind the
    // header.
    player.drag({0.5f, 0.4f}, {0.5f, 0.62f});
    player.wait(1);
    screenshot("thread_scrolled");

    // A bubble that passes behind the avatar is out of sight from its foot up.
    const engine::Rect avatar = player.node("avatarNode").getWorldBoundingBox();
    const auto* clip = ancestor<engine::ClippingRectangleNode>(player.node("Line number 1 *"));
    ASSERT_NE(clip, nullptr);
    // For an avatar that reaches from 1200 to 1280, the thread must be hidden at its foot, 1200,
    // and show again at 1160, half its height below. The first check keeps messages from showing
    // behind the avatar, the second keeps the cut from reaching too far down.
    const float middle = (avatar.minX() + avatar.maxX()) / 2;
    EXPECT_FALSE(clip->showsChildrenAt({middle, avatar.minY()}));
    EXPECT_TRUE(clip->showsChildrenAt({middle, avatar.minY() - avatar.size.height / 2}));

    for (int drags = 0; drags < 2; ++drags) player.drag({0.5f, 0.3f}, {0.5f, 0.8f});
    player.wait(1);
    // The top edge of the first message may touch the avatar's foot but not go above it.
    EXPECT_LE(player.node("Hey Sam").getWorldBoundingBox().maxY(), avatar.minY()) << "At the top, the first is whole";
}

// The gift has no area of its own that keeps it open, so a tap on any point opens and collects it, the middle too.
TEST_F(SmallThread, ALevelsGiftOpensAndIsCollectedByTapsInTheMiddleOfTheScreen) {
    answerIdrisUpToHisFirstLevel();
    player.until("Tap to open your gift");
    player.wait(1);
    player.tapAt({0.5f, 0.5f});
    player.until("Tap anywhere to collect");
    player.tapAt({0.5f, 0.5f});
    player.untilGone("AnimatedIntimacyGift");
    // The 100 gems of the start and the 5 of the gift; a gift that was collected twice by the two
    // taps would show here.
    EXPECT_EQ(player.gems(), 105);
}

TEST_F(SmallThread, APremiumReplyCostsItsPrice) {
    answerIdrisUpToHisFirstLevel();
    player.tap("Tap to open your gift");
    player.until("rewardAmount");
    player.tap("rewardAmount");
    player.tap("Tap anywhere to collect");  // Rather than a video that doubles them.
    player.untilGone("AnimatedIntimacyGift");
    player.until("Play it for me. Just me.");
    player.wait(1.5);
    screenshot("thread_premium");
    player.tap("Play it for me. Just me.");
    player.until("Front table, by the little lamp.*");
    // 100 gems and 5 from the gift make 105, and the reply takes 20 of them. The gift has to be
    // collected first, or the sum would differ.
    EXPECT_EQ(player.gems(), 85);
}

// A golden reply's heart stands on its top edge, and its small hearts sway above it. Whichever reply is golden and
// however long the texts, they stay clear of the reply above or inside the panel, and the panel stays on screen below
// the newest message and its hint.
TEST_F(SmallThread, AGoldenReplysHeartsStayClearOfWhatIsAboveThem) {
    struct Case {
        int golden;
        std::string gold, plain, shot;
    };
    const std::string longGold = "Save it for me. And say good morning out loud.";
    const std::string longPlain = "Even your bread is flirting with me, you know.";
    // The golden reply is second and then first, with long and with short texts. An empty shot
    // means that no picture is taken.
    const std::vector<Case> cases{{1, longGold, longPlain, "golden_reply_second_short"},
                                  {1, "Golden words", "Plain words", ""},
                                  {0, "Keep one warm for me. I'll come by before you close.",
                                   "Only if you bake it in the shape of a heart, Sam.", "golden_reply_first_short"},
                                  {0, "Gold", "Plain", ""}};
    std::string chapter;
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        // Neither reply has steps of its own, so whichever is tapped, the chapter goes on to the
        // next "Pick".
        const std::string gold = R"({"text": ")" + c.gold + R"(", "costGems": "25", "gainLovePoints": 8, "steps": []})";
        const std::string plain = R"({"text": ")" + c.plain + R"(", "costGems": "0", "steps": []})";
        chapter += line("Pick " + std::to_string(k)) + R"({"type": "choice_texting", "hint": "He likes it sweet", )" +
                   R"("options": [)" + (c.golden == 0 ? gold + "," + plain : plain + "," + gold) + "]},";
    }
    letSamWrite(chapter + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();

    const auto box = [this](const std::string& name) { return player.node(name).getWorldBoundingBox(); };
    // Watches the heart for a few seconds of its idle animation: the highest that it reaches, and the texts and
    // buttons that it lies over, its own reply's text among them.
    struct Watched {
        // Starts below any height, so that the first visible part sets it.
        float top = -std::numeric_limits<float>::infinity();
        std::set<std::string> covered;
    };
    const auto watch = [this](const engine::Node& heart, const engine::Node& ownText) {
        Watched seen;
        // A hidden node hides what it holds, so the walk stops there. Nodes without height are not
        // measured, but their children are.
        const std::function<void(const engine::Node&)> walk = [&](const engine::Node& inside) {
            if (!inside.isVisible()) return;
            if (inside.getContentSize().height > 0) seen.top = std::max(seen.top, inside.getWorldBoundingBox().maxY());
            for (const engine::Node* child : inside.getChildren()) walk(*child);
        };
        // Sixteen looks a quarter of a second apart cover four seconds of swaying, since a single
        // frame could miss the highest point.
        for (int frame = 0; frame < 16; ++frame) {
            walk(heart);
            // The reply's own text is compared by its visible box. Other texts and buttons come
            // from the label faults, which count when the node lying above is the heart or
            // something inside it.
            const std::optional<engine::Rect> drawn = seenBoxOf(heart), text = seenBoxOf(ownText);
            if (drawn && text && drawn->intersects(*text)) seen.covered.insert(ownText.getName());
            for (const LabelFault& fault : findLabelFaults()) {
                for (const engine::Node* above = fault.above; above; above = above->getParent()) {
                    if (above == &heart) seen.covered.insert(fault.what());
                }
            }
            player.wait(0.25);
        }
        return seen;
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.gold);
        player.until(c.gold);
        player.wait(1);
        if (!c.shot.empty()) screenshot(c.shot);
        // Finds a part of a reply by the name of its label: whatever stands up to the first
        // underscore is kept, so a label beginning with "short_" gives "short_option_0" for the
        // part "option" in slot 0. The layout can thus differ with the length of the texts without
        // the test knowing which one was chosen.
        const auto nodes = [&](int slot, const std::string& part) {
            const std::string label = player.node(slot == c.golden ? c.gold : c.plain).getName();
            return label.substr(0, label.find('_') + 1) + part + "_" + std::to_string(slot);
        };

        // The first reply has just the panel's top edge above it, the second the foot of the reply
        // above, and the hearts must stay below that.
        const float panelTop = player.node("textingButtonsNode").getParent()->getWorldBoundingBox().maxY();
        const float ceiling = c.golden == 0 ? panelTop : box(nodes(0, "option")).minY();
        const Watched heart = watch(player.node(nodes(c.golden, "lovePointsNode")), player.node(c.gold));
        EXPECT_LT(heart.top, ceiling);
        EXPECT_THAT(heart.covered, testing::IsEmpty());
        EXPECT_GE(box(nodes(1, "option")).minY(), 0) << "the lower reply on screen";
        // When the hint shows, it stands above the panel and becomes the limit that the newest
        // message has to clear.
        const float above = player.sees("He likes it sweet") ? box("choiceHintBackground").maxY() : panelTop;
        EXPECT_GT(box("Pick " + std::to_string(k)).minY(), above);
        // The plain reply costs nothing, so the gems last through the cases, and the next choice
        // comes up.
        player.tap(c.plain);
    }
    player.until("Bye!");
}

}  // namespace
