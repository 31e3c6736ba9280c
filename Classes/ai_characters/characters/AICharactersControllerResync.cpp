// Catching up with the relay, which keeps the exchanges: the client keeps counts and what this run has loaded. An
// exchange that the relay stored while this run was not listening is replayed; a player message that the relay never
// got is sent again.

#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "ai_characters/relay/InworldConnectionManager.h"
#include "ai_characters/state/AICharactersNPCState.h"

void AICharactersController::loadOlderInteractions() {
    if (!activeNPCState || !connectionManager_) return;
    int shown = textingMenu ? textingMenu->displayedInteractionCount : 0;
    // The exchange on screen that has not ended yet is counted among the loaded ones.
    if (textingMenu && !textingMenu->areAllAIMessagesProcessed() && !interactionInProgress_) ++shown;
    if (static_cast<int>(activeNPCState->loadedInteractions.size()) > shown) {
        if (textingMenu) textingMenu->displayOldMessages();
    } else if (const int missing = activeNPCState->getMissingInteractionsCount(); missing >= 1) {
        connectionManager_->requestPreviousInteractions(missing, std::nullopt);
    }
}

void AICharactersController::loadLastMissingInteraction() {
    if (activeNPCState && connectionManager_) {
        connectionManager_->requestPreviousInteractions(activeNPCState->finishedInteractionsCount, 1);
    }
}

void AICharactersController::loadLatestInteractions() {
    if (!activeNPCState || !connectionManager_) return;
    // A run that ended inside an exchange leaves the relay ahead of the saved count, even when that count is 0: so a
    // chat of which this run has loaded nothing asks, and a relay that has nothing answers with an empty page.
    if (!activeNPCState->loadedInteractions.empty()) return finishLoadingMenu();
    connectionManager_->requestPreviousInteractions(std::nullopt, std::nullopt);
}

void AICharactersController::onSavedInteractionsReceived(double lastInteractionTimestamp,
                                                         std::vector<AICharactersInteraction> interactions,
                                                         int maxInteractionIndex) {
    if (!activeNPCState) return;
    const int count = activeNPCState->finishedInteractionsCount;
    if (count <= maxInteractionIndex && interactions.empty()) {
        // The relay has nothing that this run lacks: a message under way never reached it.
        if (loading_) {
            activeNPCState->hasUnsyncedInteraction = false;
        } else if (interactionInProgress_ && connectionManager_) {
            connectionManager_->sendPlayerText(currentInteraction_.playerMessage);
        }
    } else if (count <= maxInteractionIndex) {
        const auto size = static_cast<std::ptrdiff_t>(interactions.size());
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, size - (maxInteractionIndex - count + 1));
        for (auto missing = interactions.begin() + first; missing != interactions.end(); ++missing) {
            loadMissingInteraction(lastInteractionTimestamp, *missing);
            if (!activeNPCState) return;
        }
        activeNPCState->hasUnsyncedInteraction = false;
        interactions.resize(first);
    }
    // What is left is older than anything loaded; the replayed exchanges are loaded already.
    activeNPCState->olderInteractionsLoaded(std::move(interactions));
    if (loading_) finishLoadingMenu();
}

void AICharactersController::loadMissingInteraction(double timestamp, const AICharactersInteraction& interaction) {
    if (!activeNPCState) return;
    // The texts that this run has shown already are kept, and only the rest are posted.
    const std::size_t skip = interactionInProgress_ ? currentInteraction_.aiMessages.size() : 0;
    beginInteraction(interaction.playerMessage);
    currentInteraction_.emotionBehavior = interaction.emotionBehavior;
    currentInteraction_.emotionStrength = interaction.emotionStrength;
    for (std::size_t index = 0; index < interaction.aiMessages.size(); ++index) {
        if (index < skip) {
            currentInteraction_.aiMessages.push_back(interaction.aiMessages[index]);
        } else {
            onAITextMessageReceived(interaction.aiMessages[index]);
        }
    }
    onInteractionEnded(timestamp);
}
