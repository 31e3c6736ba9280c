/*
 * Prepares a player for the dating experiences and taps the way from the chats into the first
 * chapter. The steps depend on the screen that the previous one leaves: the game is started with
 * the player from experienced(), then the page is opened, an experience is played, and the picker
 * is worked through. startTheFirstChapter() runs the whole sequence.
 */
#include "tests/dating_experiences/ExperiencesTest.h"

#include "Base/content/GameProfile.h"
#include "Base/server/QRSTime.h"
#include "dating_experiences/model/DatingExperienceUIState.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"

using namespace engine;

SamplePlayer ExperiencesTest::experienced(bool introduced) {
    return returningPlayer().with([introduced] {
        ActiveConversationsState::get().chaptersRead = 5;
        ActiveNPCsState::get().createNPCState(*GameProfile::get().getNPCWithId(kMei), QRSTime::currentTimeServer());
        // The intimacy level is the only thing set differently for the two NPCs.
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
    // With `shots` as "_short", the closet's picture is named "experience_closet_short".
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
    // Without pictures nothing needs to catch the transition, and the fixed wait below covers it.
    if (!shots.empty()) {
        player.until("haveFunLabel");
        player.wait(1);
        look("experience_transition");
    }
    player.wait(6);
}

void ExperiencesTest::startTheFirstChapter() {
    start(experienced().withGems(50));
    openExperiences();
    player.tap("PLAY");
    setUpAndStart();
}
