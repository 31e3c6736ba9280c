/*
 * Turns a story entry into a profile, and later a profile into the instruction that runs it. Both
 * steps use one constant table with a row for each type: createProfile searches it by the entry's
 * "type" text, and createInstruction indexes it by the profile's type code. Adding a type
 * therefore needs an enum value and a row at the same position. Either step answers null when it
 * finds no match.
 */
#include "story/engine/StoryInstructionFactory.h"

#include <algorithm>

#include "Base/values/ValueAccessors.h"
#include "story/engine/instructions/Instructions.h"

using namespace engine;

namespace {

// Holds plain function pointers, which lets the whole table be a compile-time constant.
struct Kind {
    std::string_view name;
    StoryInstructionProfile* (*createProfile)(const ValueMap&);
    std::unique_ptr<StoryInstruction> (*createInstruction)(StoryEngine&, StoryInstructionProfile&);
};

template <class Instruction>
std::unique_ptr<StoryInstruction> createStoryInstruction(StoryEngine& story, StoryInstructionProfile& profile) {
    // A profile whose class does not fit its type code gives null instead of a wrong cast, and
    // StoryEngine::execute then shows the broken story alert.
    auto* typed = dynamic_cast<typename Instruction::Profile*>(&profile);
    return typed ? std::make_unique<Instruction>(story, *typed) : nullptr;
}

// Profile is named only where one instruction class serves two types, as with "choice" and
// "choice_texting". Such a profile has to derive from Instruction::Profile, or the cast in
// createStoryInstruction fails.
template <class Instruction, class Profile = typename Instruction::Profile>
constexpr Kind kind(std::string_view name) {
    return {name, [](const ValueMap& entry) -> StoryInstructionProfile* { return makeAutoreleased<Profile>(entry); },
            createStoryInstruction<Instruction>};
}

/// In the order of StoryInstructionType.
constexpr Kind kKinds[] = {
    kind<StoryInstructionChangeLook>("change_look"),
    kind<StoryInstructionChangeCharacterLook>("change_character_look"),
    kind<StoryInstructionChangeCharacterOutfit>("change_character_outfit"),
    kind<StoryInstructionChangeHairstyle>("change_hairstyle"),
    kind<StoryInstructionChoice, StoryInstructionProfileChoice>("choice"),
    kind<StoryInstructionChoice, StoryInstructionProfileChoiceTexting>("choice_texting"),
    kind<StoryInstructionChooseCharacter>("choose_character"),
    kind<StoryInstructionCollectAspiration>("collect_aspiration"),
    kind<StoryInstructionDialogueLine>("dialogue_line"),
    kind<StoryInstructionDialogueLineTexting>("dialogue_line_texting"),
    kind<StoryInstructionEndDate>("end_date"),
    kind<StoryInstructionEndEncounter>("end_encounter"),
    kind<StoryInstructionEndTextingMenu>("end_texting_menu"),
    kind<StoryInstructionEnter>("enter"),
    kind<StoryInstructionExit>("exit"),
    kind<StoryInstructionHideHintBubble>("hide_hint_bubble"),
    kind<StoryInstructionIf>("if"),
    kind<StoryInstructionMoveCamera>("move_camera"),
    kind<StoryInstructionNaration>("narration"),
    kind<StoryInstructionNote>("note"),
    kind<StoryInstructionScene>("scene"),
    kind<StoryInstructionSetPlayerOutfit>("set_player_outfit"),
    kind<StoryInstructionSetTypingSpeed>("set_typing_speed"),
    kind<StoryInstructionShowHintBubble>("show_hint_bubble"),
    kind<StoryInstructionShowShortAudio>("show_short_audio"),
    kind<StoryInstructionShowMedia>("show_media"),
    kind<StoryInstructionShowSpine>("show_spine"),
    kind<StoryInstructionShowTypingDots>("show_typing_dots"),
    kind<StoryInstructionSpawn>("spawn"),
    kind<StoryInstructionStartDate>("start_date"),
    kind<StoryInstructionStartEncounter>("start_encounter"),
    kind<StoryInstructionStartTextingMenu>("start_texting_menu"),
    kind<StoryInstructionWwisePlayAmbientEffect>("wwise_play_ambient_effect"),
    kind<StoryInstructionWwisePlayMusicEffect>("wwise_play_music_effect"),
    kind<StoryInstructionWwisePlaySoundEffect>("wwise_play_sound_effect"),
    kind<StoryInstructionWwiseSetState>("wwise_set_state"),
    kind<StoryInstructionWwiseSetSwitch>("wwise_set_switch"),
    kind<StoryInstructionZoomIn>("zoom_in"),
    kind<StoryInstructionZoomOut>("zoom_out"),
};
// The 39 rows match ZoomOut at 38. This checks the count only, so two swapped rows would still
// compile and give the wrong instruction; the order has to be kept by hand.
static_assert(std::size(kKinds) == static_cast<size_t>(StoryInstructionType::ZoomOut) + 1);

}  // namespace

StoryInstructionProfile* StoryInstructionFactory::createProfile(const ValueMap& entry) {
    const std::string name = stringForKey(entry, "type");
    // The name has to match exactly, including case; an entry without a known type gives null.
    const Kind* found = std::ranges::find(kKinds, name, &Kind::name);
    return found == std::end(kKinds) ? nullptr : found->createProfile(entry);
}

std::unique_ptr<StoryInstruction> StoryInstructionFactory::createInstruction(StoryEngine& story,
                                                                             StoryInstructionProfile& profile) {
    const auto code = static_cast<size_t>(profile.type);
    // A negative code becomes a very large size_t, so this one comparison rejects codes on both
    // sides of the table.
    return code < std::size(kKinds) ? kKinds[code].createInstruction(story, profile) : nullptr;
}
