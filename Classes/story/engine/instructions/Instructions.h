/*
 * Gives each kind of story instruction a class that runs it. The structs take their engine and
 * profile references, and their constructor, from StoryInstructionCore and add nothing but
 * overrides. The story moves on through the engine's next(), called directly or from a callback
 * handed to a menu. A struct that leaves skipExecute() alone runs execute() for a skipping reader
 * too; the others either go straight on or stop the fast-forwarding and run in full. The three
 * free functions are shared by the flow, stage and texting sources that implement the structs.
 */
#pragma once

#include "story/engine/instructions/StoryInstruction.h"
#include "story/engine/profiles/InstructionProfiles.h"

/// Sets the stage aside and opens a new text thread.
void startTextingMenu(StoryEngine& story);
/// What a skipped line leaves behind, so that the reader can come back to it.
void rememberSkippedLine(const StoryEngine& story);
// The skip forms of choices, audio, media and spines call this first and then run execute() in
// full.
void stopFastForwarding();

// Waits for the closet, after which an interstitial may still come before the next instruction.
struct StoryInstructionChangeLook : StoryInstructionCore<StoryInstructionProfileChangeLook> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionChangeCharacterLook : StoryInstructionCore<StoryInstructionProfileChangeCharacterLook> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionChangeCharacterOutfit : StoryInstructionCore<StoryInstructionProfileChangeCharacterOutfit> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionChangeHairstyle : StoryInstructionCore<StoryInstructionProfileChangeHairstyle> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// Leaves it to the menu to move the story on, so it must not be followed by an automatic next().
struct StoryInstructionChoice : StoryInstructionCore<StoryInstructionProfileBaseChoice> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void skipExecute() override;
    void updateSkipNPCTextAnimation() override;
};

// The picked option carries the id of the instruction to go to, so different picks can lead to
// different branches.
struct StoryInstructionChooseCharacter : StoryInstructionCore<StoryInstructionProfileChooseCharacter> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void skipExecute() override;
};

// The award is made when the reward menu closes, not when it opens.
struct StoryInstructionCollectAspiration : StoryInstructionCore<StoryInstructionProfileCollectAspiration> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void updateSkipNPCTextAnimation() override;
};

// Love points are added in execute(), which the skip form does not call.
struct StoryInstructionDialogueLine : StoryInstructionCore<StoryInstructionProfileDialogueLine> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void skipExecute() override;
};

// Turns skipNPCTextAnimation off only for a line whose character is 0; other lines leave the flag
// as it is.
struct StoryInstructionDialogueLineTexting : StoryInstructionCore<StoryInstructionProfileDialogueLineTexting> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void skipExecute() override;
    void updateSkipNPCTextAnimation() override;
};

// Ends either on the meter or in a menu of outcomes, and only the meter's path calls next() from
// here.
struct StoryInstructionEndDate : StoryInstructionCore<StoryInstructionProfileEndDate> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionEndEncounter : StoryInstructionCore<StoryInstructionProfileEndEncounter> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// Acts only on a visible text thread, and brings back the stage that was set aside when texting
// began.
struct StoryInstructionEndTextingMenu : StoryInstructionCore<StoryInstructionProfileEndTextingMenu> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void updateSkipNPCTextAnimation() override;
};

struct StoryInstructionEnter : StoryInstructionCore<StoryInstructionProfileEnter> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionExit : StoryInstructionCore<StoryInstructionProfileExit> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionHideHintBubble : StoryInstructionCore<StoryInstructionProfileHideHintBubble> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// Always leaves by next(), with a target if a condition supplies one and without one otherwise.
struct StoryInstructionIf : StoryInstructionCore<StoryInstructionProfileIf> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// Clears the stage before the camera travels, and goes on only after the move.
struct StoryInstructionMoveCamera : StoryInstructionCore<StoryInstructionProfileMoveCamera> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// Skipping goes straight on without rememberSkippedLine(), unlike the two kinds of dialogue line.
struct StoryInstructionNaration : StoryInstructionCore<StoryInstructionProfileNarration> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void skipExecute() override;
};

struct StoryInstructionNote : StoryInstructionCore<StoryInstructionProfileNote> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionScene : StoryInstructionCore<StoryInstructionProfileScene> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// Opens no closet: the outfit comes from the profile and the story goes on at once.
struct StoryInstructionSetPlayerOutfit : StoryInstructionCore<StoryInstructionProfileSetPlayerOutfit> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// Has no effect outside a text thread, but the story still goes on.
struct StoryInstructionSetTypingSpeed : StoryInstructionCore<StoryInstructionProfileSetTypingSpeed> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// Does not wait for the reader; the bubble stays until something else takes it away.
struct StoryInstructionShowHintBubble : StoryInstructionCore<StoryInstructionProfileShowHintBubble> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionShowShortAudio : StoryInstructionCore<StoryInstructionProfileShowShortAudio> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void skipExecute() override;
};

// Counts the media as discovered even when the thread is not on screen.
struct StoryInstructionShowMedia : StoryInstructionCore<StoryInstructionProfileShowMedia> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void skipExecute() override;
};

// Treated as Video both for discovery and for missed messages.
struct StoryInstructionShowSpine : StoryInstructionCore<StoryInstructionProfileShowSpine> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void skipExecute() override;
};

// The dots are only for show, so they are left out for a skipping reader and while messages arrive
// unread.
struct StoryInstructionShowTypingDots : StoryInstructionCore<StoryInstructionProfileShowTypingDots> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
    void skipExecute() override;
};

// Nested spawns are flattened, so the engine counts single instructions and not groups.
struct StoryInstructionSpawn : StoryInstructionCore<StoryInstructionProfileSpawn> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionStartDate : StoryInstructionCore<StoryInstructionProfileStartDate> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionStartEncounter : StoryInstructionCore<StoryInstructionProfileStartEncounter> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionStartTextingMenu : StoryInstructionCore<StoryInstructionProfileStartTextingMenu> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// The three effect instructions pass their delay to Wwise and go on at once, so the story does not
// wait for the sound.
struct StoryInstructionWwisePlayAmbientEffect : StoryInstructionCore<StoryInstructionProfileWwisePlayAmbientEffect> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionWwisePlayMusicEffect : StoryInstructionCore<StoryInstructionProfileWwisePlayMusicEffect> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionWwisePlaySoundEffect : StoryInstructionCore<StoryInstructionProfileWwisePlaySoundEffect> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// The value goes to the conversation's state as well as to Wwise; the switch instruction does the
// same.
struct StoryInstructionWwiseSetState : StoryInstructionCore<StoryInstructionProfileWwiseSetState> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionWwiseSetSwitch : StoryInstructionCore<StoryInstructionProfileWwiseSetSwitch> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

// Records the unzoomed scale and position only on the first of several zooms in a row.
struct StoryInstructionZoomIn : StoryInstructionCore<StoryInstructionProfileZoomIn> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};

struct StoryInstructionZoomOut : StoryInstructionCore<StoryInstructionProfileZoomOut> {
    using StoryInstructionCore::StoryInstructionCore;
    void execute() override;
};
