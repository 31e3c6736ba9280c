/*
 * Checks how chat histories are kept: older chapters load as the thread scrolls, damaged or false
 * data is turned away, deleted files come back from the server, and a history can pass from one
 * NPC to another. Several tests write chapters straight to disk with store() and read them back
 * with stored(), while others look at the bubbles on the screen. The last fixture plays the
 * story's own first chapter in Spanish, then reads it again in English, on two sizes of phone.
 */
#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/PropertyList.h"
#include "engine/scene/Scene.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SaveGameController.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "tests/texting/ChatTest.h"
#include "tests/texting/ThreadSight.h"
#include "texting/bubbles/TextingTextBubble.h"
#include "texting/history/ChatMessages.h"

using testing::AnyOfArray;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;

namespace {

class History : public ChatTest {
protected:
    using ChatTest::ChatTest;
    using Texts = std::vector<std::string>;

    // Builds messages with just a character and a text and saves them as one chapter, so that a
    // test has a history without playing it. The chapter index counts from 0, while the ids used
    // further down count from 1: Sam's index 1 is chapter 10012.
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

    // Reads the file itself rather than what a running chat holds. Messages that are no texting
    // lines are left out, so an empty result can mean an empty or missing chapter as well as one
    // without such lines.
    static Texts stored(int storyId, int chapterIndex) {
        Texts texts;
        for (const auto& message : ChatMessages::load(ChatMessages::getSavePath(storyId, chapterIndex))) {
            if (const auto* line = dynamic_cast<const StoryInstructionProfileDialogueLineTexting*>(message.get())) {
                texts.push_back(line->text);
            }
        }
        return texts;
    }

    /// Two chapters are read, and Sam is offline.
    static SamplePlayer withTwoChapters(int linesOfTheSecond) {
        return returningPlayer().with([linesOfTheSecond] {
            NPCState& sam = startChatWith(kSam);
            // Finishing two conversations makes indexes 0 and 1 chapters of the past; the finish
            // time of now is what leaves Sam offline when the chat opens.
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
    // The 40 lines of the second chapter and the offline bubble make 41, so the line of the first
    // chapter is not loaded yet.
    EXPECT_EQ(loaded, 41);

    // The finger moves down the screen, from 0.25 to 0.7 of its height, which pulls older messages
    // into view. Eight drags have to cover the 40 lines and still leave room to load and show the
    // chapter before them.
    for (int drags = 0; drags < 8; ++drags) player.drag({0.8f, 0.25f}, {0.8f, 0.7f});
    player.wait(1);
    screenshot("thread_scrolled");
    EXPECT_TRUE(player.sees("The very first"));

    player.tap("downButton");
    player.wait(1);
    EXPECT_TRUE(player.sees("went offline"));
    // The button goes away again once the thread is back at its end.
    EXPECT_FALSE(player.sees("downButton"));
}

TEST_F(History, ACorruptFileCostsOnlyItsOwnChapter) {
    start(withTwoChapters(1));
    // The JSON breaks off inside a string. It is written after the start but before the chat
    // opens, so that opening the chat is what meets the broken file.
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
    // The game has to stop before its files go, or it could write them again from memory. The
    // hashes go with the messages, so the next launch finds neither the chapter nor a record of it
    // on the phone.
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
    // One good pack serves for every entry below, so what decides between them is the key, the
    // type of the value or the cut, not the content.
    const std::string packed = ChatMessages::pack(kSam, 0);
    store(kSam, 1, {"Kept"});
    const std::string keptHash = SaveGameController::get().getChatHistoryHash(kSam, 10012).hash;

    // The outer keys are story ids and the inner ones chapter ids. "001002" still counts as 1002,
    // so Nora's chapter 10021 is taken in; "x1005" is no number, and the value for 1006 is no map.
    // The pack for 10012 is cut to 60 characters and must leave both the text and the hash of the
    // chapter that is already there.
    ChatMessages::loadForQRS({{"001002", engine::ValueMap{{"10021", packed}}},
                              {"x1005", engine::ValueMap{{"10051", packed}}},
                              {"1006", "not a map"},
                              {"1001", engine::ValueMap{{"10012", packed.substr(0, 60)}, {"10013", packed}}}});
    EXPECT_THAT(stored(kNora, 0), ElementsAre("Sent"));
    EXPECT_THAT(stored(kIdris, 0), ElementsAre());
    EXPECT_THAT(stored(kSam, 1), ElementsAre("Kept"));
    EXPECT_EQ(SaveGameController::get().getChatHistoryHash(kSam, 10012).hash, keptHash);
    EXPECT_EQ(SaveGameController::get().getChatHistoryHash(kSam, 10013).hash, "");

    // A null and two objects of classes that are no messages come before a real line. The load has
    // to get past them and still return the line, rather than give up on the whole file.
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
    // Nora's names begin with Sam's, so a search that went over its own output would turn "Alexa"
    // into "Alexaa". Within a line a name is replaced once: in "Alex here. Alex!" the second one
    // stays. The full name counts apart from the short one, which is why both change in "Alex
    // Reed, but Alex to you".
    store(kSam, 0, {"I'm Alex Reed", "Alex Reed, but Alex to you", "Alex here. Alex!"});
    store(kSam, 1, {"No names"});

    // Both chapters move, but the result has a key just for the one whose text changed: 10021 is
    // Nora's first chapter, and "No names" went over as it was.
    EXPECT_THAT(ChatMessages().switchMessagesToNewNPC(kSam, kNora, 3), ElementsAre(Key(10021)));
    EXPECT_THAT(stored(kNora, 0), ElementsAre("I'm Alexa Reed", "Alexa Reed, but Alexa to you", "Alexa here. Alex!"));
    EXPECT_THAT(stored(kNora, 1), ElementsAre("No names"));
    EXPECT_THAT(stored(kSam, 0), ElementsAre());
    EXPECT_EQ(SaveGameController::get().getChatHistoryHash(kNora, 10021).hash, "");

    // An empty name gives nothing to search for. The chapters still have to move back to Sam, and
    // none is reported as changed.
    nora.name = nora.shortName = "";
    EXPECT_THAT(ChatMessages().switchMessagesToNewNPC(kNora, kSam, 2), ElementsAre());
    EXPECT_THAT(stored(kSam, 1), ElementsAre("No names"));
}

// A Spanish player reads the replies that she may send in her language, on their buttons; the lines of the thread,
// hers as Sam's, are the story's own, and so is what the chat keeps. After a change to English her history reads in one
// language, as it was written.
class HistoryInTwoLanguages : public History, public testing::WithParamInterface<engine::Size> {
protected:
    HistoryInTwoLanguages() : History(GetParam()) {}

    /// Translations of Sam's first replies and of a line of his, as the server publishes them.
    void publishTranslations() {
        // The English text is the key of its translation, and the two arrays are paired by index,
        // so they must keep the same length and order. The file has to be in place before the game
        // starts.
        engine::ValueMap texts;
        for (std::size_t i = 0; i < std::size(kEnglish); ++i) texts[kEnglish[i]] = kSpanish[i];
        data.write(phone.appFolder().substr(data.path().size()) + "downloads/102_parameters_text.plist",
                   engine::printPropertyList(engine::Value(std::move(texts))));
    }

    // The tall phone, 1792 high, gets "_tall" and the one of 1334 "_short", so the two runs do not
    // overwrite each other's pictures.
    void shot(const std::string& name) const {
        screenshot("texting_" + name + (GetParam().height > 1500 ? "_tall" : "_short"));
    }

    /// What the bubbles of the open thread say, from the first to the last.
    Texts bubbleTexts() {
        // Empty when no thread is open. Bubbles of other kinds, such as photos, are passed over,
        // so the result can be shorter than the list of bubbles.
        Texts texts;
        engine::Node* holder = thread_sight::findNamed(*engine::Director::get().getRunningScene(), "bubbleSpace");
        if (!holder) return texts;
        for (const engine::Node* bubble : holder->getChildren()) {
            if (const auto* text = dynamic_cast<const TextingTextBubble*>(bubble)) {
                texts.push_back(text->getBubbleDescription());
            }
        }
        return texts;
    }

    /// The thread's texts that show only in part, where they are in sight: row by row down each bubble, some of it
    /// shows and some not. A thread that ends below a hint card cuts none there, where it would seem to lie under it.
    Texts textsShownInPart() {
        Texts cut;
        engine::Node* holder = thread_sight::findNamed(*engine::Director::get().getRunningScene(), "bubbleSpace");
        if (!holder) return cut;
        for (const engine::Node* bubble : holder->getChildren()) {
            const auto* text = dynamic_cast<const TextingTextBubble*>(bubble);
            if (!text || !text->isVisible()) continue;
            const engine::Rect box = text->getWorldBoundingBox();
            // The samples lie in the middle of ten equal rows: for a box 100 high with its foot at
            // 200 they are at 205, 215 and so on up to 295. None shown means out of sight and ten
            // mean whole; what lies between is a cut. A sliver thinner than half a row can go
            // unnoticed, and so can a cut at the sides.
            constexpr int kRows = 10;
            int shown = 0;
            for (int row = 0; row < kRows; ++row) {
                const engine::Vec2 point(box.center().x, box.minY() + (row + 0.5f) * box.size.height / kRows);
                shown += thread_sight::showsAt(*text, point);
            }
            if (shown > 0 && shown < kRows) cut.push_back(text->getBubbleDescription());
        }
        return cut;
    }

    /// Sam's lines and hers, as the story writes them, up to the point where she leaves.
    static Texts storysLines() {
        // The greeting holds the player's name from the running game's state, so this can be
        // called only after the start.
        return {"Hi " + PlayerState::get().shownName() + "! I should warn you that I'm typing this with one elbow.",
                "The rest of me is in a bowl of dough.",
                "That's a very literate elbow.",
                "It went to a good school.",
                "I'm the night baker at the Second Rise, on Lantern Square.",
                "So, the important question. Sweet or savoury?",
                "Sweet, always.",
                "A cardamom bun person. I knew it from your photo.",
                "Do you diagnose everyone by pastry?",
                "Only people I'm hoping to see again."};
    }

    // The last entry is a line of Sam's. Since a translation exists for it too, its staying
    // English in the thread shows that the lines there are not translated, rather than that the
    // words were lacking.
    static constexpr const char* kEnglish[] = {"That's a very literate elbow.",
                                               "Should I call someone?",
                                               "Sweet, always.",
                                               "Savoury. The saltier the better.",
                                               "Do you diagnose everyone by pastry?",
                                               "The rest of me is in a bowl of dough."};
    static constexpr const char* kSpanish[] = {"Qué codo tan culto.",
                                               "¿Llamo a alguien?",
                                               "Dulce, siempre.",
                                               "Salado. Cuanto más, mejor.",
                                               "¿Diagnosticas a todo el mundo por la bollería?",
                                               "El resto de mí está en un bol de masa."};
};

INSTANTIATE_TEST_SUITE_P(Phones, HistoryInTwoLanguages,
                         testing::Values(engine::Size(828, 1792), engine::Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

// The Spanish texts are on the buttons, while the bubbles that follow a tap hold the English ones.
// The same two checks, that the story's lines are there and that no Spanish text is, run on the
// open thread, on the saved chapter and on the thread after the switch, so a failure tells at
// which of these the language slipped.
TEST_P(HistoryInTwoLanguages, AChatReadInSpanishReadsAgainInTheStorysWordsAfterASwitchToEnglish) {
    publishTranslations();
    java.language = "es";
    start(chattingWithSam());
    openChat();
    player.until("Qué codo tan culto.");
    player.wait(1);
    shot("choice_es");
    EXPECT_TRUE(player.sees("¿Llamo a alguien?"));
    EXPECT_TRUE(player.sees("The rest of me is in a bowl of dough.")) << "Sam's lines are the story's";

    player.tap("Qué codo tan culto.");
    player.until("That's a very literate elbow.");
    player.tap("Dulce, siempre.");
    player.until("Sweet, always.");
    player.tap("¿Diagnosticas a todo el mundo por la bollería?");
    player.until("Only people I'm hoping to see again.");
    player.wait(0.5);
    shot("replies_es");
    const Texts read = bubbleTexts();
    // A superset, because the thread may hold more texts than the listed ones; the order is not
    // checked.
    EXPECT_THAT(read, IsSupersetOf(storysLines()));
    EXPECT_THAT(read, Each(Not(AnyOfArray(kSpanish))));
    leaveChat();
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(stored(kSam, 0), IsSupersetOf(storysLines()));
    EXPECT_THAT(stored(kSam, 0), Each(Not(AnyOfArray(kSpanish))));

    // She changes the game's language in its settings, and it starts again in English.
    player.tap("tab_1");
    player.tap("playerProfileButton");
    // The labels up to the confirmation are still Spanish, as the new language comes with the
    // restart.
    player.tap("Ajustes");
    player.tap("languageFlag");
    player.tap("en");
    player.tap("Confirmar");
    player.untilGameStarts();

    openChat();
    player.until("unlockButton");  // Sam's photo, the last of what she read
    player.wait(1);
    shot("reread_en");
    EXPECT_TRUE(player.sees("Something to see")) << "the hint to unlock the photo";
    EXPECT_THAT(textsShownInPart(), testing::IsEmpty());
    EXPECT_THAT(bubbleTexts(), IsSupersetOf(storysLines()));
    EXPECT_THAT(bubbleTexts(), Each(Not(AnyOfArray(kSpanish))));
}

}  // namespace
