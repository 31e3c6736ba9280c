#pragma once

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/state/AICharactersState.h"
#include "tests/matching/MatchingTest.h"

/// Sam's AI self, who remembers Sam's story, and two characters who are only ever met as AIs.
enum SampleAICharacter { kAISam = 88001, kJuno, kKai };

/// The running game with the AI characters switched on, which the sample parameters keep for regular players.
class AICharactersTest : public MatchingTest {
protected:
    using MatchingTest::MatchingTest;

    /// A returning player past the first batch and, unless asked, past the AI tab's tutorial.
    static SamplePlayer aiPlayer(bool tutorialShown = true) {
        return returningPlayer().withAICharacters(tutorialShown);
    }

    static AICharactersController& characters() { return AICharactersController::get(); }
    static AICharactersState& aiState() { return AICharactersState::get(); }
    static const AICharactersProfile& profile(int characterId) {
        return *GameProfile::get().getProfile(characterId, tables::kAICharacters);
    }
};
