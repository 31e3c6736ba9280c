#pragma once

#include <string>
#include <vector>

#include "Base/saving/Saved.h"
#include "ai_characters/state/AICharactersInteraction.h"

/// The player's chat progress with one AI character. The exchanges themselves stay with the relay: this run knows
/// only those it has loaded or made, oldest first.
class AICharactersNPCState : public Saved<> {
public:
    AICharactersNPCState() = default;
    explicit AICharactersNPCState(int characterId) : aiCharacterId(characterId) {}

    /// How many finished exchanges this run has not loaded.
    int getMissingInteractionsCount() const;
    /// Nothing finished, or the newest are loaded already.
    bool wereLatestInteractionsLoaded() const;
    /// `older` is oldest first, and goes in front of what is loaded.
    void olderInteractionsLoaded(std::vector<AICharactersInteraction> older);
    void interactionFinished(double timestamp, AICharactersInteraction interaction);
    /// A start over: counts, last message and choices go; the reset is counted.
    void resetProgress(double time);

    void listFields(FieldList& field) override;

    int aiCharacterId = 0;
    /// Server time of the last exchange, match, rematch, switch, or chat start or stop.
    double lastInteractionTimestamp = 0;
    /// Shown in the chat list.
    std::string lastAIMessage;
    /// Since the last reset.
    int finishedInteractionsCount = 0;
    int storyResetCount = 0;
    std::string lastSentTriggerName;
    /// The answers offered to the player now.
    std::vector<std::string> offeredChoices;

    // Not saved.
    std::vector<AICharactersInteraction> loadedInteractions;
    /// An exchange was under way when the chat stopped, so the relay may hold one that this run never finished.
    bool hasUnsyncedInteraction = false;
};
