#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "tests/support/LabelFaults.h"
#include "tests/texting/ChatTest.h"

using namespace engine;
using testing::IsEmpty;

namespace {

/// A name from a save, far longer than a typed one, where Sam's chat and his café show it: his thread, his lines on
/// stage and the name over her own bubble. Each shows it cut as her profile does, and the save keeps it.
class LongPlayerName : public ChatTest, public testing::WithParamInterface<Size> {
protected:
    LongPlayerName() : ChatTest(GetParam()) {}

    const std::string name = std::string(10000, 'W');
    const std::string shown = std::string(PlayerState::kMaxNameLength, 'W') + "\u2026";

    SamplePlayer withTheLongName() const {
        return returningPlayer().with([name = name] { PlayerState::get().playerName = name; });
    }

    void shot(const std::string& what) {
        screenshot("long_name_" + what + "_" + std::to_string(static_cast<int>(GetParam().height)));
    }

    /// The texts that the screen's edge cuts, or that lie under something drawn above them.
    static std::vector<std::string> faults() {
        std::vector<std::string> found;
        for (const LabelFault& fault : findLabelFaults()) found.push_back(fault.what() + " under " + fault.aboveName());
        return found;
    }

    /// Taps through the scene until the target shows.
    void readUntil(std::string_view target) {
        for (int taps = 0; taps < 40 && !player.sees(target); ++taps) {
            player.tapAt({0.5f, 0.3f});
            player.wait(0.4);
        }
        ASSERT_TRUE(player.sees(target)) << target;
        player.wait(1);
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, LongPlayerName, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

TEST_P(LongPlayerName, SamsThreadShowsItCut) {
    start(withTheLongName().matchedWith("Sam"));
    openChat();
    player.until("Hi " + shown + "! I should warn you*");
    player.wait(1);
    shot("thread");
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(PlayerState::get().playerName, name);
}

TEST_P(LongPlayerName, SamsCafeShowsItCutInHisLineAndOverHerThought) {
    start(withTheLongName().with([] { startChatWith(kSam).finishConversation(0); }));
    openChat();
    player.tap("On my way!");
    readUntil(shown + "! You came.*");
    shot("stage_line");
    EXPECT_THAT(faults(), IsEmpty());

    readUntil("He has flour in one eyebrow.*");
    shot("stage_thought");
    EXPECT_EQ(player.textOf("usernameLabel"), shown);
    EXPECT_THAT(faults(), IsEmpty());

    restart();
    EXPECT_EQ(PlayerState::get().playerName, name);
}

}  // namespace
