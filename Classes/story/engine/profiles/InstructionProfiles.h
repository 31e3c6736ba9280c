#pragma once

// Every kind of instruction that a story file can hold. Those that other features use have headers of their own.

#include <map>
#include <vector>

#include "avatar/closet/LookIdWithReward.h"
#include "engine/core/AutoManagedPtr.h"
#include "story/engine/profiles/StoryInstructionProfileChoice.h"
#include "story/engine/profiles/StoryInstructionProfileChoiceTexting.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "story/engine/profiles/StoryInstructionProfileScene.h"
#include "story/engine/profiles/StoryInstructionProfileShowMedia.h"
#include "story/engine/profiles/StoryInstructionProfileShowShortAudio.h"
#include "story/engine/profiles/StoryInstructionProfileShowSpine.h"

/// A character whom the player can pick, and the instruction that this leads to.
struct CharacterOption {
    int characterId = 0;
    int next = 0;
};

/// A line spoken on the stage. Character 0 is the player.
class StoryInstructionProfileDialogueLine : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileDialogueLine(const engine::ValueMap& entry);

    int character;
    std::string text;
    std::string animation;
    std::string voiceover;
    float animationDelayFactor;
    float voiceoverDuration;
    bool thinking;
    int position;
    float enterDuration;
    int gainLovePoints;
};

/// A line of the narrator's.
class StoryInstructionProfileNarration : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileNarration(const engine::ValueMap& entry);

    std::string text;
    std::string voiceover;
    bool characterStay;
    float voiceoverDuration;
    int gainLovePoints;
};

/// Has the player pick one of several characters.
class StoryInstructionProfileChooseCharacter : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileChooseCharacter(const engine::ValueMap& entry);

    std::string title;
    std::string description;
    std::vector<CharacterOption> options;
};

/// Stores a value for the story to bring up later.
class StoryInstructionProfileNote : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileNote(const engine::ValueMap& entry);

    bool addNumbers;
    std::string key;
    std::string text;
};

/// Jumps by the first of its conditions that holds.
class StoryInstructionProfileIf : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileIf(const engine::ValueMap& entry);

    engine::ValueVector conditions;
};

/// Runs its instructions side by side. A slot is null where the kind is unknown.
class StoryInstructionProfileSpawn : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileSpawn(const engine::ValueMap& entry);

    std::vector<engine::AutoManagedPtr<StoryInstructionProfile>> instructions;
};

/// Brings up the date meter.
class StoryInstructionProfileStartDate : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileStartDate(const engine::ValueMap& entry);
};

/// Ends the date. The story goes on by its outcome, from the worst to the perfect one.
class StoryInstructionProfileEndDate : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileEndDate(const engine::ValueMap& entry);

    std::vector<int> nextInstructionIds;
};

/// Starts counting the love points of an encounter.
class StoryInstructionProfileStartEncounter : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileStartEncounter(const engine::ValueMap& entry);
};

/// Stops counting them.
class StoryInstructionProfileEndEncounter : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileEndEncounter(const engine::ValueMap& entry);
};

/// Awards an aspiration.
class StoryInstructionProfileCollectAspiration : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileCollectAspiration(const engine::ValueMap& entry);

    int aspirationId;
};

/// Shows a hint over the stage.
class StoryInstructionProfileShowHintBubble : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileShowHintBubble(const engine::ValueMap& entry);

    std::string text;
    int option;
    float enterDelay;
};

/// Takes the hint away.
class StoryInstructionProfileHideHintBubble : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileHideHintBubble(const engine::ValueMap& entry);
};

/// Gives a character its side of the stage.
class StoryInstructionProfileEnter : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileEnter(const engine::ValueMap& entry);

    int character;
    int to;
    double enterTime;
    int speechBubblePosition;
};

/// Has a character leave.
class StoryInstructionProfileExit : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileExit(const engine::ValueMap& entry);

    int character;
    double exitTime;
};

/// Moves the camera in on a character or a point.
class StoryInstructionProfileZoomIn : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileZoomIn(const engine::ValueMap& entry);

    int character;
    float duration;
    float scale;
    float posX;
    float posY;
};

/// Moves the camera back out.
class StoryInstructionProfileZoomOut : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileZoomOut(const engine::ValueMap& entry);

    int character;
    float duration;
};

/// Pans to a conversation item of the place.
class StoryInstructionProfileMoveCamera : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileMoveCamera(const engine::ValueMap& entry);

    int side;
    int convId;
};

/// Opens the closet on some outfits.
class StoryInstructionProfileChangeLook : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileChangeLook(const engine::ValueMap& entry);

    std::vector<LookIdWithReward> outfitIdsWithReward;
};

/// Opens the closet on some hairstyles.
class StoryInstructionProfileChangeHairstyle : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileChangeHairstyle(const engine::ValueMap& entry);

    std::vector<LookIdWithReward> hairstyleIdsWithReward;
};

/// Gives a character a whole new look.
class StoryInstructionProfileChangeCharacterLook : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileChangeCharacterLook(const engine::ValueMap& entry);

    engine::ValueMap look;
    int characterId;
};

/// Dresses a character.
class StoryInstructionProfileChangeCharacterOutfit : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileChangeCharacterOutfit(const engine::ValueMap& entry);

    int outfitId;
    int characterId;
};

/// Dresses the player.
class StoryInstructionProfileSetPlayerOutfit : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileSetPlayerOutfit(const engine::ValueMap& entry);

    int outfitId;
};

/// Leaves the stage for a text thread.
class StoryInstructionProfileStartTextingMenu : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileStartTextingMenu(const engine::ValueMap& entry);

    std::map<std::string, std::string> charactersAndColors;
    std::map<std::string, std::string> charactersBubblesColors;
    int phoneOwnerId;
};

/// Returns from the thread to the stage.
class StoryInstructionProfileEndTextingMenu : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileEndTextingMenu(const engine::ValueMap& entry);
};

/// Sets how fast the NPC types.
class StoryInstructionProfileSetTypingSpeed : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileSetTypingSpeed(const engine::ValueMap& entry);

    float speed;
};

/// Shows somebody typing, who then sends nothing.
class StoryInstructionProfileShowTypingDots : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileShowTypingDots(const engine::ValueMap& entry);

    int characterId;
    float duration;
    float delay;
};

/// Starts the sound of a place.
class StoryInstructionProfileWwisePlayAmbientEffect : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileWwisePlayAmbientEffect(const engine::ValueMap& entry);

    std::string name;
    float delay;
};

/// Plays a stinger.
class StoryInstructionProfileWwisePlayMusicEffect : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileWwisePlayMusicEffect(const engine::ValueMap& entry);

    std::string name;
    float delay;
};

/// Plays an effect.
class StoryInstructionProfileWwisePlaySoundEffect : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileWwisePlaySoundEffect(const engine::ValueMap& entry);

    std::string name;
    float delay;
};

/// Sets a sound state, which lasts for the chapter.
class StoryInstructionProfileWwiseSetState : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileWwiseSetState(const engine::ValueMap& entry);

    std::string group;
    std::string name;
};

/// Sets a sound switch.
class StoryInstructionProfileWwiseSetSwitch : public StoryInstructionProfile {
public:
    explicit StoryInstructionProfileWwiseSetSwitch(const engine::ValueMap& entry);

    std::string group;
    std::string name;
};
