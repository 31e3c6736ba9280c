#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "Base/util/FileHelpers.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "shell/state/SaveGameController.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "tests/texting/ChatTest.h"
#include "texting/history/ChatMessages.h"

using testing::ElementsAre;
using testing::Key;

namespace {

class History : public ChatTest {
protected:
    using Texts = std::vector<std::string>;

    static void store(int storyId, int chapterIndex, const Texts& texts) {
        ChatMessages::Messages messages;
        for (const std::string& text : texts) {
            const auto line = engine::makeManaged<StoryInstructionProfileDialogueLineTexting>();
            line->character = storyId;
            line->text = text;
            messages.emplace_back(line.get());
        }
        ChatMessages().save(storyId, chapterIndex, &messages);
    }

    static Texts stored(int storyId, int chapterIndex) {
        Texts texts;
        for (const auto& message : ChatMessages::load(ChatMessages::getSavePath(storyId, chapterIndex))) {
            texts.push_back(dynamic_cast<StoryInstructionProfileDialogueLineTexting&>(*message).text);
        }
        return texts;
    }

    /// Two chapters are read, and Sam is offline.
    static SamplePlayer withTwoChapters(int linesOfTheSecond) {
        return returningPlayer().with([linesOfTheSecond] {
            NPCState& sam = startChatWith(kSam);
            for (int chapter = 0; chapter < 2; ++chapter) sam.finishConversation(QRSTime::currentTimeServer());
            store(kSam, 0, {"The very first"});
            store(kSam, 1, Texts(linesOfTheSecond, "A later one"));
        });
    }
};

TEST_F(History, ScrollingUpLoadsOlderChaptersAndTheDownButtonLeadsBack) {
    start(withTwoChapters(40));
    openChat();
    player.until("ConversationEndMenu");
    player.tap("exitButton");
    player.untilGone("ConversationEndMenu");
    const engine::Node& thread = player.node("TextingOfflineBubble");
    const int loaded = thread.getParent()->getChildrenCount();
    EXPECT_EQ(loaded, 41);

    for (int drags = 0; drags < 8; ++drags) player.drag({0.8f, 0.25f}, {0.8f, 0.7f});
    player.wait(1);
    screenshot("thread_scrolled");
    EXPECT_TRUE(player.sees("The very first"));

    player.tap("downButton");
    player.wait(1);
    EXPECT_TRUE(player.sees("went offline"));
    EXPECT_FALSE(player.sees("downButton"));
}

TEST_F(History, ACorruptFileCostsOnlyItsOwnChapter) {
    start(withTwoChapters(1));
    orvautils::file::write(historyOfSam(1), R"([{"__class__": "StoryInstructionProf)");
    openChat();
    EXPECT_TRUE(player.sees("The very first"));
    EXPECT_FALSE(player.sees("A later one"));
}

TEST_F(History, TheServerRestoresDeletedFiles) {
    letSamWrite(line("Remember me") + playerLine("Bye!"));
    start(chattingWithSam());
    greetSam();
    player.until("Bye!");
    leaveChat();
    player.quit();
    orvautils::file::removeDirectory(phone.appFolder() + "chatMessages");
    orvautils::file::remove(phone.appFolder() + "chatHistoryHash.json");

    phone.launch();
    player.untilGameStarts();
    openChat();
    EXPECT_TRUE(player.sees("Remember me"));
}

TEST_F(History, WhatTheServerSendsIsCheckedBeforeItIsBelieved) {
    start(returningPlayer());
    store(kSam, 0, {"Sent"});
    const std::string packed = ChatMessages::pack(kSam, 0);
    store(kSam, 1, {"Kept"});
    const std::string keptHash = SaveGameController::get().getChatHistoryHash(kSam, 10012).hash;

    ChatMessages::loadForQRS({{"001002", engine::ValueMap{{"10021", packed}}},
                              {"x1005", engine::ValueMap{{"10051", packed}}},
                              {"1006", "not a map"},
                              {"1001", engine::ValueMap{{"10012", packed.substr(0, 60)}, {"10013", packed}}}});
    EXPECT_THAT(stored(kNora, 0), ElementsAre("Sent"));
    EXPECT_THAT(stored(kIdris, 0), ElementsAre());
    EXPECT_THAT(stored(kSam, 1), ElementsAre("Kept"));
    EXPECT_EQ(SaveGameController::get().getChatHistoryHash(kSam, 10012).hash, keptHash);
    EXPECT_EQ(SaveGameController::get().getChatHistoryHash(kSam, 10013).hash, "");

    orvautils::file::write(historyOfSam(0), R"([null, {"__class__": "PlayerState"}, {"__class__": "TextingMenu"},
        {"__class__": "StoryInstructionProfileDialogueLineTexting", "text": "Real"}])");
    EXPECT_THAT(stored(kSam, 0), ElementsAre("Real"));
}

TEST_F(History, ACounterpartTakesTheChatOverUnderItsOwnNames) {
    start(returningPlayer());
    NPCProfile& sam = *GameProfile::get().getNPCWithId(kSam);
    NPCProfile& nora = *GameProfile::get().getNPCWithId(kNora);
    sam.name = "Alex Reed";
    sam.shortName = "Alex";
    nora.name = "Alexa Reed";
    nora.shortName = "Alexa";
    store(kSam, 0, {"I'm Alex Reed", "Alex Reed, but Alex to you", "Alex here. Alex!"});
    store(kSam, 1, {"No names"});

    EXPECT_THAT(ChatMessages().switchMessagesToNewNPC(kSam, kNora, 3), ElementsAre(Key(10021)));
    EXPECT_THAT(stored(kNora, 0), ElementsAre("I'm Alexa Reed", "Alexa Reed, but Alexa to you", "Alexa here. Alex!"));
    EXPECT_THAT(stored(kNora, 1), ElementsAre("No names"));
    EXPECT_THAT(stored(kSam, 0), ElementsAre());
    EXPECT_EQ(SaveGameController::get().getChatHistoryHash(kNora, 10021).hash, "");

    nora.name = nora.shortName = "";
    EXPECT_THAT(ChatMessages().switchMessagesToNewNPC(kNora, kSam, 2), ElementsAre());
    EXPECT_THAT(stored(kSam, 1), ElementsAre("No names"));
}

}  // namespace
