#pragma once

class ConversationState;
class PlayerLook;

/// What the closets of a timed date chose for the couple. A dating feature keeps these choices in its own state and
/// hands them to `DateClosetCompletedTransitionMenu` and `dressNPCInNewState`.
struct DateCouple {
    int npcId = 0;
    /// 0 leaves the NPC in their own clothes.
    int npcOutfitId = 0;
    int playerOutfitId = 0;
    int playerHairstyleId = 0;
};

/// A copy of the NPC's look in the chosen outfit, which keeps the look's own items in the slots that an outfit never
/// replaces. Null for an unknown NPC.
PlayerLook* dressedNPCLook(int npcId, int npcOutfitId);

/// Gives a conversation state that a date has just created its NPC, dressed for the date.
void dressNPCInNewState(ConversationState& state, int npcId, int npcOutfitId);
