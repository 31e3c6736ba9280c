#include "tests/dating_experiences/ExperiencesTest.h"

#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"

using namespace engine;

namespace {

constexpr Vec2 kEmptyStage{0.5f, 0.3f};
constexpr int kMostTaps = 120;

}  // namespace

SamplePlayer ExperiencesTest::experienced(bool introduced) {
    return returningPlayer().with([introduced] {
        ActiveConversationsState::get().chaptersRead = 5;
        ActiveNPCsState::get().createNPCState(*GameProfile::get().getNPCWithId(kMei), QRSTime::currentTimeServer());
        NPCState::get(kMei)->intimacyLevelIndex = 1;
        // Not close enough for a date yet.
        ActiveNPCsState::get().createNPCState(*GameProfile::get().getNPCWithId(kNora), QRSTime::currentTimeServer());
        DatingExperienceUIState& ui = DatingExperienceUIState::get();
        ui.featureIntroPopupShown = ui.featureIntroTutorialSeen = introduced;
    });
}

void ExperiencesTest::openExperiences() {
    player.tap("Chats");
    player.tap("ExperiencesTab");
    player.wait(1);
}

void ExperiencesTest::setUpAndStart(std::string_view shots) {
    const auto look = [&](const char* name) {
        if (!shots.empty()) screenshot(std::string(name) + std::string(shots));
    };
    player.tap("Choose");
    player.until("Wear this");
    player.wait(1);
    look("experience_closet");
    player.tap("Wear this");  // The player's outfit,
    player.wait(1);
    player.tap("Wear this");  // hairstyle,
    player.until("Tap to continue");
    look("experience_pc_to_npc");
    player.tap("Tap to continue");
    player.tap("Wear this");  // and the NPC's outfit.
    if (!shots.empty()) {
        player.until("haveFunLabel");
        player.wait(1);
        look("experience_transition");
    }
    player.wait(6);
}

void ExperiencesTest::readUntil(std::string_view target, std::initializer_list<std::string_view> answers) {
    std::vector<std::string_view> pending(answers);
    for (int taps = 0; taps < kMostTaps && !player.sees(target); ++taps) {
        const auto answer = std::ranges::find_if(pending, [this](std::string_view text) { return player.sees(text); });
        if (answer != pending.end()) {
            player.tap(*answer);
            pending.erase(answer);
        } else {
            player.tapAt(kEmptyStage);
        }
        player.wait(0.5);
    }
    ASSERT_TRUE(player.sees(target)) << target << "\n" << player.describe();
    player.wait(1);
}

std::vector<ValueMap> ExperiencesTest::sent(RequestType type) {
    player.wait(kUntilEventsAreSent);
    return server.requests(type);
}
