#pragma once

class ConversationState;
class NPCState;

/// Starts, resumes and ends the conversation that is being read, whichever dating mode it belongs to.
class ConversationController {
public:
    static ConversationController& get();

    void NPCInteracted(NPCState& npc, double time);
    /// Null when no conversation is open.
    ConversationState* getCurrentConversationState() const;

    /// While a heart is in flight, what its points have earned is not announced.
    bool lovePointsAnimationRunning = false;
};
