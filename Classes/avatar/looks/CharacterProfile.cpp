/*
 * Answers who a story character is and writes its names and pronouns into texts. Look, gender and
 * body type come from the full look named by `fullLookId`, which is looked up again on each call,
 * with defaults when there is none. The skeleton and the pronouns both follow from the gender. The
 * player is the exception: its look comes from the story being read.
 */
#include "avatar/looks/CharacterProfile.h"

#include <fmt/core.h>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/localization/LocalizedText.h"
#include "avatar/looks/CharacterFullLookProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "shell/model/Model.h"
#include "story/dating/StoryReadingController.h"

namespace {

// Tests whether an index was given, not its value, so an index of 0 still yields
// "[NPCShortName0]".
std::string placeholder(std::string_view name, std::optional<int> index) {
    return index ? fmt::format("[{}{}]", name, *index) : fmt::format("[{}]", name);
}

}  // namespace

std::string CharacterProfile::characterGenderToName(CharacterGender gender) {
    return gender == CharacterGender::Male ? "male" : "female";
}

CharacterProfile::CharacterProfile(const engine::ValueMap& record)
    : LocalizedProfile(record),
      name(stringForKey(record, "name")),
      shortName(stringForKey(record, "shortName")),
      fullLookId(intForKey(record, "fullLookId")) {}

void CharacterProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, name, "name");
}

// A character whose content names no full look is the default woman.
const CharacterFullLookProfile* CharacterProfile::findFullLook() const {
    return GameProfile::get().getProfile(fullLookId, tables::kCharacterFullLook);
}

PlayerLook* CharacterProfile::getLook() const {
    // This must come before the full look, or the player would appear as the content's character
    // instead of in the look chosen for the conversation.
    if (profileId == kPlayerId) return StoryReadingController::get().getPlayerLookForConversation();
    const auto* fullLook = findFullLook();
    // The default look is picked by skeleton, which without a full look is the one for Female.
    return fullLook ? fullLook->getLook() : PlayerLook::getDefaultLook(getSkeleton());
}

PlayerLook* CharacterProfile::getLookCopy() const {
    return getLook()->copy();
}

// Virtual, and `getGenderString`, `getSkeleton` and the pronouns all go through it, so an override
// changes them too. The body type and a look found in the content do not depend on it.
CharacterGender CharacterProfile::getGender() const {
    const auto* fullLook = findFullLook();
    return fullLook ? fullLook->gender : CharacterGender::Female;
}

std::string CharacterProfile::getGenderString() const {
    return getGender() == CharacterGender::Male ? "M" : "F";
}

std::string CharacterProfile::getSkeleton() const {
    return Model::getGenderSkeletonName(getGender());
}

// 0 stands for a character without a full look.
int CharacterProfile::getBodyType() const {
    const auto* fullLook = findFullLook();
    return fullLook ? fullLook->bodyType : 0;
}

bool CharacterProfile::replaceShortName(LocalizedText& text, bool replaceAll, std::optional<int> index) const {
    return text.replace(placeholder("NPCShortName", index), shortName, replaceAll);
}

bool CharacterProfile::replaceFullName(LocalizedText& text, bool replaceAll, std::optional<int> index) const {
    return text.replace(placeholder("NPCFullName", index), name, replaceAll);
}

bool CharacterProfile::replaceShortAndFullName(LocalizedText& text, bool replaceAll, std::optional<int> index) const {
    // This result is dropped on purpose of the return below, and the full name is filled in
    // whether or not the short one was found.
    replaceShortName(text, replaceAll, index);
    return replaceFullName(text, replaceAll, index);
}

void CharacterProfile::replacePronouns(LocalizedText& text) const {
    text.replacePlaceholders([this](const std::string& pronoun) { return getPronounValueFromGender(pronoun); });
}

// Looks up the placeholder's row in "pronouns" and then the column "M" or "F" in it, so a row
// needs both entries to serve every character.
std::string CharacterProfile::getPronounValueFromGender(std::string_view placeholder) const {
    return stringForKey(valueMapForKey(Parameters::get().getSection("pronouns"), placeholder), getGenderString());
}
