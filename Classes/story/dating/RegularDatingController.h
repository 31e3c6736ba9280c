#pragma once

#include <string>

class NPCState;

/// The dating mode of the matched NPCs' own stories.
class RegularDatingController {
public:
    static RegularDatingController& get();

    /// The NPC whose story is being read, or null outside a regular conversation.
    NPCState* getActiveNPCState() const;
    int getReadingNPCId() const;
    void removeConversation(int conversationId);
    std::string expandNotes(std::string text, const NPCState& npc) const;

    void activateStory(double time, int npcId);
    void setupStoryReadingByConversationId(int npcId, int conversationId);
    void setupStoryReadingByConversationIndex(int npcId, int conversationIndex);
};
