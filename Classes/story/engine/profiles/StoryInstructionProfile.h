#pragma once

#include <set>
#include <string>
#include <string_view>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

/// The kinds of instruction. Chat histories store the numbers.
enum class StoryInstructionType {
    ChangeLook = 0,
    ChangeCharacterLook = 1,
    ChangeCharacterOutfit = 2,
    ChangeHairstyle = 3,
    Choice = 4,
    ChoiceTexting = 5,
    ChooseCharacter = 6,
    CollectAspiration = 7,
    DialogueLine = 8,
    DialogueLineTexting = 9,
    EndDate = 10,
    EndEncounter = 11,
    EndTextingMenu = 12,
    Enter = 13,
    Exit = 14,
    HideHintBubble = 15,
    If = 16,
    MoveCamera = 17,
    Narration = 18,
    Note = 19,
    Scene = 20,
    SetPlayerOutfit = 21,
    SetTypingSpeed = 22,
    ShowHintBubble = 23,
    ShowShortAudio = 24,
    ShowMedia = 25,
    ShowSpine = 26,
    ShowTypingDots = 27,
    Spawn = 28,
    StartDate = 29,
    StartEncounter = 30,
    StartTextingMenu = 31,
    WwisePlayAmbientEffect = 32,
    WwisePlayMusicEffect = 33,
    WwisePlaySoundEffect = 34,
    WwiseSetState = 35,
    WwiseSetSwitch = 36,
    ZoomIn = 37,
    ZoomOut = 38,
};

/// The download that holds a sound event: the number after its first letter, or 0.
int downloadIdForWwiseEvent(std::string_view eventName);

/// One instruction as the story file gives it. Each kind has a subclass, whose fields are named after the file's keys.
///
/// Only messages are saved whole. Any other kind is saved, and read back, as this base.
class StoryInstructionProfile : public Saved<engine::Ref> {
public:
    StoryInstructionProfile() = default;

    std::string encodeType() const override { return "StoryInstructionProfile"; }
    void listFields(FieldList& field) override;

    /// Whether the player or the NPC can react to it with an emoji.
    virtual bool offersReaction() const { return false; }

    StoryInstructionType type{};
    int id = 0;
    /// The id of the instruction that follows; 0 for the next one in the file.
    int next = 0;
    /// What must be on the device before it runs.
    std::set<int> downloadIds;

protected:
    StoryInstructionProfile(StoryInstructionType kind, const engine::ValueMap& entry);

    /// The character who plays the part under that key: a story for one NPC also serves its counterparts.
    static int getCharacterId(const engine::ValueMap& entry, std::string_view key);
    /// These return what they are given.
    int require(int downloadId);
    std::string requireVoiceover(std::string voiceover);
    void requireSound(std::string_view eventName);
};
