#pragma once

#include <string_view>

#include "Base/events/ObserverEventHandler.h"

class QRSResponse;

/// Tells the game server about matches and chats with AI characters, from which it rebuilds "aiCharactersState". Every
/// report is an event, queued and never lost; times are server times. The chat itself goes through the relay, never
/// here. The server's answer to the start of a chat is the signal to open the relay.
class QRSAICharacters : public ObserverEventHandler {
public:
    static QRSAICharacters& get();

    QRSAICharacters();

    /// `batchNumber` is the matching deck's, from the UI state.
    void matchCharacter(double timestamp, int aiCharacterId, int batchNumber);
    void rematchCharacterAndResetProgess(double timestamp, int aiCharacterId);
    void rematchCharacterAndKeepProgess(double timestamp, int aiCharacterId, int gemCost);
    void resetCharacterProgress(double timestamp, int aiCharacterId);
    void unmatchCharacter(double timestamp, int aiCharacterId);
    /// `placement` is "Matching" or "NPCProfileMenu", where the switch was offered.
    void switchCharacter(double timestamp, int oldCharacterId, int newCharacterId, std::string_view placement);
    /// Leaves on the client's next tick, with whatever is queued.
    void conversationStarted(double timestamp, int aiCharacterId);
    void conversationStopped(double timestamp, int aiCharacterId);

private:
    void responseReceived(const QRSResponse& response);
};
