/*
 * Turns the entries of a story file into typed instruction profiles, one constructor for each
 * kind. A constructor hands its kind and the entry to the base class, then copies its own keys
 * into fields, with defaults for some that are missing. Ids and sounds that the instruction
 * depends on go through require, requireVoiceover or requireSound while they are read. A few kinds
 * fill downloadIds themselves, because their needs come from nested instructions, an aspiration or
 * a whole look. Nothing is played or shown here; the profiles are only data.
 */
#include "story/engine/profiles/InstructionProfiles.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/records/AspirationProfile.h"
#include "story/engine/StoryInstructionFactory.h"

using namespace engine;

namespace {

// Shared by outfits and hairstyles, whose lists differ only in the key of the id. Order and
// duplicates are kept as written.
std::vector<LookIdWithReward> readLooks(const ValueMap& entry, std::string_view listKey, std::string_view idKey) {
    std::vector<LookIdWithReward> looks;
    for (const Value& look : valueVectorForKey(entry, listKey)) {
        looks.push_back({intForKey(look.asValueMap(), idKey), intForKey(look.asValueMap(), "lovePoints")});
    }
    return looks;
}

// The names stay strings and the map sorts them as text, so "10" comes before "2".
std::map<std::string, std::string> readTexts(const ValueMap& entry, std::string_view key) {
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : valueMapForKey(entry, key)) texts[name] = value.asString();
    return texts;
}

}  // namespace

// The part that stage choices and texting choices share. The base class is built before the
// members, so its downloadIds exist by the time the character is required.
StoryInstructionProfileBaseChoice::StoryInstructionProfileBaseChoice(StoryInstructionType kind, const ValueMap& entry)
    : StoryInstructionProfile(kind, entry),
      character(require(getCharacterId(entry, "character"))),
      choiceId(stringForKey(entry, "choiceId")),
      text(stringForKey(entry, "text")) {
    for (const Value& written : valueVectorForKey(entry, "options")) {
        // The reference holds only until the next emplace_back, which may move the vector, so it
        // must not be kept beyond this round.
        const DialogueOption& option = options.emplace_back(written.asValueMap());
        // An emojiId of 0 means that the NPC does not react, so there is nothing to require.
        if (option.emojiId > 0) require(option.emojiId);
    }
}

// One option with an emoji is enough; a choice without options offers none.
bool StoryInstructionProfileBaseChoice::offersReaction() const {
    return std::ranges::any_of(options, [](const DialogueOption& option) { return option.emojiId > 0; });
}

// A missing enterDuration becomes -1, which keeps it apart from a written 0.
StoryInstructionProfileChoice::StoryInstructionProfileChoice(const ValueMap& entry)
    : StoryInstructionProfileBaseChoice(StoryInstructionType::Choice, entry),
      animation(stringForKey(entry, "animation")),
      thinking(boolForKey(entry, "thinking")),
      enterDuration(floatForKey(entry, "enterDuration", -1)),
      animationDelayFactor(floatForKey(entry, "animationDelayFactor", 0.5f)) {
    // A missing or negative id leaves the field as its declaration set it, while 0 counts as a
    // written id.
    if (const int written = intForKey(entry, "loveInterestId", -1); written >= 0) loveInterestId = written;
}

StoryInstructionProfileChoiceTexting::StoryInstructionProfileChoiceTexting(const ValueMap& entry)
    : StoryInstructionProfileBaseChoice(StoryInstructionType::ChoiceTexting, entry),
      hint(stringForKey(entry, "hint")),
      hintIconName(stringForKey(entry, "hintIconName")) {
    // The stock icon steps in only for a hint that names none. Without a hint the icon name stays
    // as it was read.
    if (!hint.empty() && hintIconName.empty()) hintIconName = "100_hint_icon_1.webp";
}

// The place and the character are required; option and convId are only stored. The three fade
// times become -1 when missing, so a written 0 can still mean no time at all.
StoryInstructionProfileScene::StoryInstructionProfileScene(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::Scene, entry),
      location(require(intForKey(entry, "location"))),
      option(intForKey(entry, "option")),
      character(require(getCharacterId(entry, "character"))),
      convId(intForKey(entry, "convId")),
      tintToBlackTime(doubleForKey(entry, "tintToBlackTime", -1)),
      fadeOutTime(doubleForKey(entry, "fadeOutTime", -1)),
      fadeDelay(doubleForKey(entry, "fadeDelay", -1)),
      nextInstructionDelay(doubleForKey(entry, "nextInstructionDelay")),
      parallelFade(boolForKey(entry, "parallelFade")) {}

// A missing position or enterDuration becomes -1, so position 0 remains a value that a story can
// write. The voiceover is stored as requireVoiceover returns it.
StoryInstructionProfileDialogueLine::StoryInstructionProfileDialogueLine(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::DialogueLine, entry),
      character(require(getCharacterId(entry, "character"))),
      text(stringForKey(entry, "text")),
      animation(stringForKey(entry, "animation")),
      voiceover(requireVoiceover(stringForKey(entry, "voiceover"))),
      animationDelayFactor(floatForKey(entry, "animationDelayFactor", 0.5f)),
      voiceoverDuration(floatForKey(entry, "voiceoverDuration")),
      thinking(boolForKey(entry, "thinking")),
      position(intForKey(entry, "position", -1)),
      enterDuration(floatForKey(entry, "enterDuration", -1)),
      gainLovePoints(intForKey(entry, "gainLovePoints")) {}

StoryInstructionProfileNarration::StoryInstructionProfileNarration(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::Narration, entry),
      text(stringForKey(entry, "text")),
      voiceover(requireVoiceover(stringForKey(entry, "voiceover"))),
      characterStay(boolForKey(entry, "characterStay")),
      voiceoverDuration(floatForKey(entry, "voiceoverDuration")),
      gainLovePoints(intForKey(entry, "gainLovePoints")) {}

StoryInstructionProfileChooseCharacter::StoryInstructionProfileChooseCharacter(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ChooseCharacter, entry),
      title(stringForKey(entry, "title")),
      description(stringForKey(entry, "description")) {
    // Every character on offer is required, since the pick is not known while the story is being
    // read.
    for (const Value& option : valueVectorForKey(entry, "options")) {
        options.push_back(
            {require(intForKey(option.asValueMap(), "characterId")), intForKey(option.asValueMap(), "next")});
    }
}

// Numbers are added unless the entry turns addNumbers off.
StoryInstructionProfileNote::StoryInstructionProfileNote(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::Note, entry),
      addNumbers(boolForKey(entry, "addNumbers", true)),
      key(stringForKey(entry, "key")),
      text(stringForKey(entry, "text")) {}

// The conditions are kept as raw values, and nothing in them is checked at this point.
StoryInstructionProfileIf::StoryInstructionProfileIf(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::If, entry), conditions(valueVectorForKey(entry, "conditions")) {}

StoryInstructionProfileSpawn::StoryInstructionProfileSpawn(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::Spawn, entry) {
    for (const Value& inner : valueVectorForKey(entry, "instructions")) {
        // The factory builds the inner profile completely first, so a spawn inside a spawn has
        // already gathered the ids of its own instructions. A null result still takes its slot,
        // which keeps the slots in line with the written list.
        const auto& profile = instructions.emplace_back(StoryInstructionFactory::createProfile(inner.asValueMap()));
        // Passes the needs of the inner instructions up, so that the spawn answers for all of
        // them: inner ids 3, 7 and 7, 9 give 3, 7, 9.
        if (profile) downloadIds.insert(profile->downloadIds.begin(), profile->downloadIds.end());
    }
}

StoryInstructionProfileStartDate::StoryInstructionProfileStartDate(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::StartDate, entry) {}

StoryInstructionProfileEndDate::StoryInstructionProfileEndDate(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::EndDate, entry) {
    // The position in the list stands for the outcome, so the order must stay as written.
    for (const Value& outcome : valueVectorForKey(entry, "nextInstructionIds"))
        nextInstructionIds.push_back(outcome.asInt());
}

StoryInstructionProfileStartEncounter::StoryInstructionProfileStartEncounter(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::StartEncounter, entry) {}

StoryInstructionProfileEndEncounter::StoryInstructionProfileEndEncounter(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::EndEncounter, entry) {}

StoryInstructionProfileCollectAspiration::StoryInstructionProfileCollectAspiration(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::CollectAspiration, entry),
      aspirationId(intForKey(entry, "aspirationId")) {
    // An aspiration that the game profile does not know adds no downloads, but its id is kept all
    // the same.
    if (const auto* aspiration = GameProfile::get().getProfile(aspirationId, tables::kAspirations)) {
        aspiration->addDLCIds(downloadIds);
    }
}

// An entry with nothing but a text gets option 1 and an enterDelay of 3.
StoryInstructionProfileShowHintBubble::StoryInstructionProfileShowHintBubble(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ShowHintBubble, entry),
      text(stringForKey(entry, "text")),
      option(intForKey(entry, "option", 1)),
      enterDelay(floatForKey(entry, "enterDelay", 3)) {}

StoryInstructionProfileHideHintBubble::StoryInstructionProfileHideHintBubble(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::HideHintBubble, entry) {}

// A missing enterTime or speechBubblePosition becomes -1, apart from a written 0.
StoryInstructionProfileEnter::StoryInstructionProfileEnter(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::Enter, entry),
      character(require(getCharacterId(entry, "character"))),
      to(intForKey(entry, "to")),
      enterTime(doubleForKey(entry, "enterTime", -1)),
      speechBubblePosition(intForKey(entry, "speechBubblePosition", -1)) {}

StoryInstructionProfileExit::StoryInstructionProfileExit(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::Exit, entry),
      character(require(getCharacterId(entry, "character"))),
      exitTime(doubleForKey(entry, "exitTime", -1)) {}

// The character is required even when posX and posY are what the camera aims at.
StoryInstructionProfileZoomIn::StoryInstructionProfileZoomIn(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ZoomIn, entry),
      character(require(getCharacterId(entry, "character"))),
      duration(floatForKey(entry, "duration")),
      scale(floatForKey(entry, "scale")),
      posX(floatForKey(entry, "posX")),
      posY(floatForKey(entry, "posY")) {}

StoryInstructionProfileZoomOut::StoryInstructionProfileZoomOut(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ZoomOut, entry),
      character(require(getCharacterId(entry, "character"))),
      duration(floatForKey(entry, "duration")) {}

// Works on what the place already holds, so neither value is required.
StoryInstructionProfileMoveCamera::StoryInstructionProfileMoveCamera(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::MoveCamera, entry),
      side(intForKey(entry, "side")),
      convId(intForKey(entry, "convId")) {}

StoryInstructionProfileChangeLook::StoryInstructionProfileChangeLook(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ChangeLook, entry) {
    constexpr int kDefaultOutfitId = 65000;
    outfitIdsWithReward = readLooks(entry, "outfitIdsWithReward", "outfitId");
    // The loop takes each look by reference so that the replacement is stored as well as required:
    // ids 0 and 65012 become 65000 and 65012.
    for (LookIdWithReward& look : outfitIdsWithReward)
        look.lookId = require(look.lookId < 1 ? kDefaultOutfitId : look.lookId);
}

StoryInstructionProfileChangeHairstyle::StoryInstructionProfileChangeHairstyle(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ChangeHairstyle, entry),
      hairstyleIdsWithReward(readLooks(entry, "hairstyleIdsWithReward", "hairstyleId")) {
    // Hairstyles have no default to fall back on, so each id is required just as it was read.
    for (const LookIdWithReward& look : hairstyleIdsWithReward) require(look.lookId);
}

StoryInstructionProfileChangeCharacterLook::StoryInstructionProfileChangeCharacterLook(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ChangeCharacterLook, entry),
      look(valueMapForKey(entry, "look")),
      characterId(intForKey(entry, "characterId")) {
    // This assignment replaces the whole set. An id required in the initializer list above would
    // be lost, so further ids have to be added after it.
    downloadIds = PlayerLook::create(look)->getAllItems();
    // 0 is taken out so that it is not requested as an item.
    downloadIds.erase(0);
}

// Only the outfit is required; the character is merely named as the one who wears it.
StoryInstructionProfileChangeCharacterOutfit::StoryInstructionProfileChangeCharacterOutfit(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ChangeCharacterOutfit, entry),
      outfitId(require(intForKey(entry, "outfitId"))),
      characterId(getCharacterId(entry, "characterId")) {}

StoryInstructionProfileSetPlayerOutfit::StoryInstructionProfileSetPlayerOutfit(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::SetPlayerOutfit, entry),
      outfitId(require(intForKey(entry, "outfitId"))) {}

// Both maps go from a name to a colour, and each is read on its own, so a name may appear in one
// and not in the other.
StoryInstructionProfileStartTextingMenu::StoryInstructionProfileStartTextingMenu(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::StartTextingMenu, entry),
      charactersAndColors(readTexts(entry, "charactersAndColors")),
      charactersBubblesColors(readTexts(entry, "charactersBubblesColors")),
      phoneOwnerId(intForKey(entry, "phoneOwnerId")) {}

StoryInstructionProfileEndTextingMenu::StoryInstructionProfileEndTextingMenu(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::EndTextingMenu, entry) {}

StoryInstructionProfileSetTypingSpeed::StoryInstructionProfileSetTypingSpeed(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::SetTypingSpeed, entry), speed(floatForKey(entry, "speed")) {}

// The character is stored without being required.
StoryInstructionProfileShowTypingDots::StoryInstructionProfileShowTypingDots(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ShowTypingDots, entry),
      characterId(getCharacterId(entry, "characterId")),
      duration(floatForKey(entry, "duration")),
      delay(floatForKey(entry, "delay")) {}

StoryInstructionProfileWwisePlayAmbientEffect::StoryInstructionProfileWwisePlayAmbientEffect(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::WwisePlayAmbientEffect, entry),
      name(stringForKey(entry, "name")),
      delay(floatForKey(entry, "delay")) {
    // Called in the body, once the name has been stored.
    requireSound(name);
}

// The name is only stored, without the requireSound call that ambient and sound effects make.
StoryInstructionProfileWwisePlayMusicEffect::StoryInstructionProfileWwisePlayMusicEffect(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::WwisePlayMusicEffect, entry),
      name(stringForKey(entry, "name")),
      delay(floatForKey(entry, "delay")) {}

StoryInstructionProfileWwisePlaySoundEffect::StoryInstructionProfileWwisePlaySoundEffect(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::WwisePlaySoundEffect, entry),
      name(stringForKey(entry, "name")),
      delay(floatForKey(entry, "delay")) {
    requireSound(name);
}

StoryInstructionProfileWwiseSetState::StoryInstructionProfileWwiseSetState(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::WwiseSetState, entry),
      group(stringForKey(entry, "group")),
      name(stringForKey(entry, "name")) {}

StoryInstructionProfileWwiseSetSwitch::StoryInstructionProfileWwiseSetSwitch(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::WwiseSetSwitch, entry),
      group(stringForKey(entry, "group")),
      name(stringForKey(entry, "name")) {
    // The name of the switch is required, not its group; setting a state requires neither.
    requireSound(name);
}
