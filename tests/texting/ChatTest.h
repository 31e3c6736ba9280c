#pragma once

#include <string>

#include "tests/support/GameTest.h"
#include "tests/support/Matchers.h"

class NPCState;

/// The whole game, for a player who has matches to chat with.
class ChatTest : public GameTest {
protected:
    static constexpr int kSam = 1001;
    static constexpr int kNora = 1002;
    static constexpr int kIdris = 1005;
    static constexpr int kMei = 1006;

    using GameTest::GameTest;

    /// For a sample player's changes.
    static NPCState& startChatWith(int npcId);
    static SamplePlayer chattingWithSam();

    /// Replaces Sam's first chapter by one thread with these instructions, given as JSON without their ids.
    /// The player speaks first, since what an NPC opens a chapter with is there already, without any typing.
    void letSamWrite(const std::string& instructions);
    static std::string line(const std::string& text, const std::string& moreKeys = {});
    static std::string playerLine(const std::string& text);

    void openChatList();
    void openChat(std::string_view name = "Sam *");
    /// Opens the chapter of `letSamWrite` and sends its first line.
    void greetSam();
    void leaveChat();
    std::string historyOfSam(int chapterIndex) const;
};
