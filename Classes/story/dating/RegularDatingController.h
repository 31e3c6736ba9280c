#pragma once

class NPCState;

/// The dating mode of the matched NPCs' own stories.
class RegularDatingController {
public:
    static RegularDatingController& get();

    /// The NPC whose story is being read, or null outside a regular conversation.
    NPCState* getActiveNPCState() const;
};
