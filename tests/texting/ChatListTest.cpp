/*
 * Plays through the chat list on a headless screen: its order, scrolling, the lapse of new
 * matches, the profile and the choice after a rematch. Each test starts from a saved state, moves
 * the clock through the player and checks what the screen shows, what the server was asked and
 * what the gems came to.
 */
#include "Base/server/QRSTime.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "tests/texting/ChatTest.h"
#include "texting/chats/ChatController.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ChatList : public ChatTest {
protected:
    // A smaller value is higher on the screen, so the tests compare with LT for "comes before".
    float heightOf(std::string_view target) { return player.placeOf(target).y; }

    /// Sam, whom the player chatted with, unmatched and has just matched again.
    void rematchSam() {
        // The first chat leaves lines behind that the tests look for later, to tell a kept chat
        // from a fresh one.
        start(chattingWithSam());
        openChat();
        player.until("That's a very literate elbow.");
        leaveChat();
        ChatController::get().unmatchNPC(kSam, /*autoUnmatch=*/false);
        EXPECT_TRUE(player.sees("No chats yet"));

        ChatController::get().npcJustMatched(kSam, QRSTime::currentTimeServer());
        player.tap("tab_1");
        openChatList();
        player.tap("Sam *");
        player.until("RestoreChatMenu");
    }
};

TEST_F(ChatList, OnlineChatsComeFirstThenWaitingThenFinished) {
    // Mei and Sam have finished their conversations; Idris was active 100 seconds ago and Nora
    // 200, so Idris is expected above her.
    start(returningPlayer().with([] {
        const double now = QRSTime::currentTimeServer();
        startChatWith(kMei).finishConversation(now);
        startChatWith(kSam).finishConversation(now);
        startChatWith(kNora).lastInteractTimestamp = now - 200;
        startChatWith(kIdris).lastInteractTimestamp = now - 100;
        NPCState::get(kSam)->lastMessage = "Back soon!";
        NPCState::get(kMei)->lastMessage = "Good night!";
        for (const int npcId : {1003, 1007}) ChatController::get().npcJustMatched(npcId, now);
    }));
    openChatList();
    player.wait(1);
    screenshot("chat_list");

    EXPECT_LT(heightOf("Idris *"), heightOf("Nora *"));
    EXPECT_LT(heightOf("Nora *"), heightOf("Sam *"));
    EXPECT_LT(heightOf("Sam *"), heightOf("Mei *"));
    EXPECT_TRUE(player.sees("Back soon!"));
    EXPECT_TRUE(player.sees("I've had four bars of a tune*"));
    EXPECT_EQ(player.count("newMessagesNotificator"), 2);

    // Just over a minute is enough to bring Sam from below Nora to above her.
    player.wait(61);
    EXPECT_LT(heightOf("Sam *"), heightOf("Nora *")) << "Sam is back online";
}

TEST_F(ChatList, ADragScrollsAndOpensNothing) {
    start(returningPlayer().with([] {
        for (int npcId = 1001; npcId <= 1008; ++npcId) startChatWith(npcId);
    }));
    openChatList();
    const float before = heightOf("Mei *");

    // The finger moves up from 0.7 to 0.3, so the rows move up too and Mei's y gets smaller.
    player.drag({0.6f, 0.7f}, {0.6f, 0.3f});
    player.wait(2);
    EXPECT_TRUE(player.sees("ChatMenu"));
    EXPECT_LT(heightOf("Mei *"), before);
}

TEST_F(ChatList, NewMatchesCountDownAndLapseOneByOne) {
    start(returningPlayer());
    auto& npcs = ActiveNPCsState::get();
    // Both matches end 70 seconds from now, so "00:01:05" shows after about five. Seeing
    // "00:01:04" next proves that the countdown runs.
    npcs.NPCJustMatched(kSam, QRSTime::currentTimeServer() + 70);
    npcs.NPCJustMatched(kNora, QRSTime::currentTimeServer() + 70);
    ChatController::get().scheduleJustMatchedNPCForRemoval();
    openChatList();
    player.until("00:01:05");
    player.until("00:01:04");
    EXPECT_THAT(server.requests(RequestType::JustMatchedNpcTimeout), IsEmpty());

    // Longer than the 64 seconds left, so both lapse. ElementsAre then wants exactly one request
    // for each, Sam's first.
    player.wait(80);
    screenshot("chat_list_empty");
    EXPECT_TRUE(player.sees("No chats yet"));
    EXPECT_THAT(server.requests(RequestType::JustMatchedNpcTimeout),
                ElementsAre(HasField("NPCId", kSam), HasField("NPCId", kNora)));
}

TEST_F(ChatList, TheAvatarOpensTheProfile) {
    start(chattingWithSam());
    openChatList();
    player.tap("avatarAndLoveInfo");
    player.until("NPCProfileMenuFull");

    // Unmatching while the profile is open has to close the profile as well as empty the list.
    ChatController::get().unmatchNPC(kSam, /*autoUnmatch=*/true);
    player.until("No chats yet");
    EXPECT_FALSE(player.sees("NPCProfileMenuFull"));
}

TEST_F(ChatList, ARematchKeepsItsChatForGems) {
    rematchSam();
    screenshot("restore_chat");
    // Read before the tap, while the menu still shows it. The check that it is above zero keeps
    // the sum below from passing with a free chat.
    const int price = std::stoi(player.textOf("keepChatGemAmount"));
    player.tap("Keep chat");
    player.until("TextingMenu");

    EXPECT_GT(price, 0);
    EXPECT_EQ(player.gems(), 100 - price);
    EXPECT_TRUE(player.sees("The rest of me is in a bowl of dough."));
}

// The counterpart of keeping the chat: the 100 gems stay whole and the old line is gone.
TEST_F(ChatList, ARematchCanStartOver) {
    rematchSam();
    player.tap("Start over");
    player.until("TextingMenu");

    EXPECT_EQ(player.gems(), 100);
    EXPECT_FALSE(player.sees("The rest of me is in a bowl of dough."));
}

}  // namespace
