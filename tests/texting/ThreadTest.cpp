#include <string>

#include "Base/server/QRSTime.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/scene/Node.h"
#include "npcs/state/NPCState.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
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
        letSamWrite(instructions + playerLine("Bye!"));
        start(chattingWithSam());
        greetSam();
        player.tap("Bye!");
        player.until("went offline");
    }
};

TEST_F(Thread, TheNPCTypesThenThePlayersReplyWaitsForATap) {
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
    EXPECT_EQ(player.count("TextingPlayerBubble"), 1);

    player.tapAt({0.5f, 0.4f});
    player.until("Bye!");
    EXPECT_LT(player.placeOf("Hello").y, player.placeOf("Hi there").y);
    EXPECT_LT(player.placeOf("Hi there").y, player.placeOf("Nice").y);
    EXPECT_GT(player.placeOf("Hi there").x, 0.5f);

    leaveChat();
    player.wait(15);
    EXPECT_THAT(orvautils::file::readAll(historyOfSam(0)), HasSubstr("Hi there"));
    EXPECT_THAT(server.requests(RequestType::StoryPaused),
                ElementsAre(HasField("conversationHistoryHash", orvautils::encryption::md5OfFile(historyOfSam(0)))));
}

TEST_F(Thread, LinesThatCameWhileAwayShowOnceUnderASeparator) {
    letSamWrite(line("One") + line("Two") + line("Three") + line("Four") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("One");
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
    for (const auto* text : {"One", "Two", "Three", "Four", "Bye!"}) EXPECT_EQ(player.count(text), 1) << text;
}

TEST_F(Thread, AReactionEarnsItsPointsOnceAndSurvivesARestart) {
    letSamWrite(line("Guess what", R"(, "emojiIds": [801, 802])") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("Bye!");
    player.wait(2);
    player.tap("emojiBackground_1");
    player.tapOver("emojiBackground_0");
    player.wait(0.7);
    screenshot("thread_like");
    player.wait(15);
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

    player.wait(55);
    player.until("The last customer just left.*");
    EXPECT_EQ(player.node("onlineIndicator").getColor(), kOnlineColor);
    EXPECT_EQ(player.gems(), 100);
}

TEST_F(Thread, GemsBringAnOfflineNPCBackAtOnce) {
    finishChapter(line("Hello"));
    const int price = std::stoi(player.textOf("short_priceLabel_0"));
    player.tap("short_option_0");
    player.wait(10);

    EXPECT_TRUE(player.sees("The last customer just left.*"));
    EXPECT_EQ(player.gems(), 100 - price);
}

TEST_F(Thread, AStoryThatHasRunOutOffersANotification) {
    start(returningPlayer().with([] { startChatWith(kIdris).finishConversation(0); }));
    openChat("Idris *");
    player.wait(1);
    screenshot("thread_notify_me");
    player.tap("Notify me");
    player.until("We will tell you when Idris writes again.");
    EXPECT_THAT(java.texts("OrvaAndroidFunctions.subscribeToTopic"), Contains("StoryLimit1005_10051_en"));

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
    EXPECT_EQ(NPCState::get(kSam)->getConversationIndex(), 1);
}

// A frame of a long thread goes only through the bubbles near the screen: one that was far out of sight is drawn, and
// takes its touches, as soon as the thread comes back to it.
TEST_F(Thread, AReactionAtTheTopOfALongThreadIsDrawnAndTakesATapOnceScrolledBackTo) {
    constexpr int kLines = 300;
    start(returningPlayer().with([] {
        NPCState& sam = startChatWith(kSam);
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
    EXPECT_LT(thread_sight::bubblesInSight(holder).size(), holder.getChildren().size() / 4);
    EXPECT_FALSE(thread_sight::isInSight(*reaction, holder));

    for (int drag = 0; drag < 200 && !player.sees("Guess what I found in the oven"); ++drag) {
        player.drag({0.8f, 0.3f}, {0.8f, 0.7f}, 0.2);
    }
    for (int drag = 0; drag < 2; ++drag) player.drag({0.8f, 0.3f}, {0.8f, 0.7f}, 0.2);
    player.wait(1);
    EXPECT_TRUE(thread_sight::isInSight(*reaction, holder));
    player.tap("emojiBackground_1");
    player.wait(15);
    EXPECT_THAT(server.requests(RequestType::EmojiPicked), SizeIs(1));

    const engine::Image shown = player.screenshot();
    holder.setChildPicker(nullptr);
    EXPECT_TRUE(thread_sight::samePixels(player.screenshot(), shown)) << "as if every bubble were gone through";
}

template <class Kind>
const Kind* ancestor(const engine::Node& node) {
    for (const engine::Node* above = node.getParent(); above; above = above->getParent()) {
        if (const auto* found = dynamic_cast<const Kind*>(above)) return found;
    }
    return nullptr;
}

class SmallThread : public Thread {
protected:
    SmallThread() : Thread({750, 1334}) {}

    /// The answers after which the first level with Idris, which brings 5 gems, brings its gift.
    void answerIdrisUpToHisFirstLevel() {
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
    player.drag({0.5f, 0.4f}, {0.5f, 0.62f});
    player.wait(1);
    screenshot("thread_scrolled");

    // A bubble that passes behind the avatar is out of sight from its foot up.
    const engine::Rect avatar = player.node("avatarNode").getWorldBoundingBox();
    const auto* clip = ancestor<engine::ClippingRectangleNode>(player.node("Line number 1 *"));
    ASSERT_NE(clip, nullptr);
    const float middle = (avatar.minX() + avatar.maxX()) / 2;
    EXPECT_FALSE(clip->showsChildrenAt({middle, avatar.minY()}));
    EXPECT_TRUE(clip->showsChildrenAt({middle, avatar.minY() - avatar.size.height / 2}));

    for (int drags = 0; drags < 2; ++drags) player.drag({0.5f, 0.3f}, {0.5f, 0.8f});
    player.wait(1);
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
    EXPECT_EQ(player.gems(), 85);
}

}  // namespace
