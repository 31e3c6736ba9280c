/*
 * Reads the fields that all instructions share and collects the downloads each one needs. Subclass
 * constructors pass their kind to the base, then send ids, voiceovers and sound events through the
 * require methods, which fill downloadIds. The same listFields serves saving and reading, and
 * subclasses call it before listing their own fields.
 */
#include "story/engine/profiles/StoryInstructionProfile.h"

#include "Base/saving/FieldList.h"
#include "Base/values/ValueAccessors.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/LeadingInteger.h"

using namespace engine;

const FactoryRegister<StoryInstructionProfile> kProfileRegistration("StoryInstructionProfile");

int downloadIdForWwiseEvent(std::string_view eventName) {
    // The empty check comes first because substr(1, 5) throws on an empty string. At most five
    // characters are looked at: "v12345_x" gives 12345.
    return eventName.empty() ? 0 : leadingInteger(eventName.substr(1, 5)).value_or(0);
}

StoryInstructionProfile::StoryInstructionProfile(StoryInstructionType kind, const ValueMap& entry)
    : type(kind), id(intForKey(entry, "id")), next(intForKey(entry, "next")) {}

void StoryInstructionProfile::listFields(FieldList& field) {
    field("instructionId", id);
    field("type", type);
    field("next", next);
}

int StoryInstructionProfile::getCharacterId(const ValueMap& entry, std::string_view key) {
    const int written = intForKey(entry, key);
    // 0 stands for the player and is kept; other ids are mapped once, when the profile is built.
    return written == 0 ? 0 : StoryReadingController::get().getCharacterId(written);
}

int StoryInstructionProfile::require(int downloadId) {
    // Nothing is filtered here, so requireVoiceover and requireSound test for 0 before they call
    // it.
    downloadIds.insert(downloadId);
    return downloadId;
}

std::string StoryInstructionProfile::requireVoiceover(std::string voiceover) {
    // Looks at the first four characters only: "1234_a" requires 1234, and a name that starts with
    // no number requires nothing.
    if (const int download = leadingInteger(voiceover.substr(0, 4)).value_or(0)) require(download);
    return voiceover;
}

void StoryInstructionProfile::requireSound(std::string_view eventName) {
    if (const int download = downloadIdForWwiseEvent(eventName)) require(download);
}
