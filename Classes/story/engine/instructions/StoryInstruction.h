#pragma once

class StoryEngine;

/// Runs one instruction, and sees to it that the story goes on afterwards.
///
/// It lives only until the engine makes the next one, so a callback must not refer to it.
class StoryInstruction {
public:
    virtual ~StoryInstruction() = default;

    virtual void execute() = 0;
    /// The form for a reader who skips.
    virtual void skipExecute() { execute(); }
    /// Where the player has to act, the NPC's messages stop arriving unread.
    virtual void updateSkipNPCTextAnimation() {}
};

template <class ProfileOfKind>
class StoryInstructionCore : public StoryInstruction {
public:
    using Profile = ProfileOfKind;

    StoryInstructionCore(StoryEngine& story, Profile& profile) : story_(story), profile_(profile) {}

protected:
    StoryEngine& story_;
    Profile& profile_;
};
