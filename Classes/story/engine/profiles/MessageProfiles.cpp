// The instructions that become bubbles of a thread, and are saved in its history.

#include "Base/content/GameProfile.h"
#include "Base/saving/FieldList.h"
#include "Base/values/ValueAccessors.h"
#include "npcs/records/AudioProfile.h"
#include "npcs/records/VideoProfile.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "story/engine/profiles/StoryInstructionProfileShowMedia.h"
#include "story/engine/profiles/StoryInstructionProfileShowShortAudio.h"
#include "story/engine/profiles/StoryInstructionProfileShowSpine.h"

using namespace engine;

namespace {

// The name is a literal, so renaming the class leaves the registered string as it is.
const FactoryRegister<StoryInstructionProfileDialogueLineTexting> kDialogueLineTextingRegistration(
    "StoryInstructionProfileDialogueLineTexting");
const FactoryRegister<StoryInstructionProfileShowMedia> kShowMediaRegistration("StoryInstructionProfileShowMedia");
const FactoryRegister<StoryInstructionProfileShowShortAudio> kShowShortAudioRegistration(
    "StoryInstructionProfileShowShortAudio");
const FactoryRegister<StoryInstructionProfileShowSpine> kShowSpineRegistration("StoryInstructionProfileShowSpine");

// Both kinds of voice message come here after requiring the media id itself. An id with no profile
// in the audio table leaves the set unchanged.
void addIdsOfAudio(int audioId, std::set<int>& downloadIds) {
    if (const AudioProfile* audio = GameProfile::get().getProfile(audioId, tables::kAudios))
        audio->addDLCIds(downloadIds);
}

/// Old histories knew two emojis only, and kept the state of the reaction as one number.
void readEmojiType(FieldList& field, EmojiChoice& choice) {
    constexpr int kFirst = 250018;
    constexpr int kSecond = 250012;
    enum { Open = 1, FirstPicked = 2, SecondPicked = 3 };

    // The 0 it starts with matches none of the states below and leaves the choice as it was.
    int emojiType = 0;
    field("emojiType", emojiType);
    // State 1 puts both ids on offer, 250018 first. State 2 offers nothing and sets chosenEmojiId
    // to 250018, so the message counts as answered.
    if (emojiType == Open) choice.emojiIds.insert(choice.emojiIds.end(), {kFirst, kSecond});
    if (emojiType == FirstPicked) choice.chosenEmojiId = kFirst;
    if (emojiType == SecondPicked) choice.chosenEmojiId = kSecond;
}

}  // namespace

// Takes the first two ids and ignores the rest: from 5, 6, 7 it keeps 5 and 6, and adds both to
// the caller's downloadIds. With fewer than two the list stays empty, which offersReaction reports
// as no reaction.
EmojiChoice::EmojiChoice(const ValueVector& offered, std::set<int>& downloadIds) {
    if (offered.size() < 2) return;
    emojiIds = {offered[0].asInt(), offered[1].asInt()};
    downloadIds.insert(emojiIds.begin(), emojiIds.end());
}

// Saves either the offer or the answer, not both. Offered 5 and 6 with nothing chosen, it writes
// emojiIds; once 6 is chosen, it writes chosenEmojiId alone. Reading asks for both fields, since
// what was saved is not known beforehand.
void EmojiChoice::listFields(FieldList& field) {
    const bool picked = chosenEmojiId > 0;
    if (field.isReading() || (!picked && !emojiIds.empty())) field("emojiIds", emojiIds);
    if (field.isReading() || picked) field("chosenEmojiId", chosenEmojiId);
}

// The base is built before these members, so downloadIds is ready when require, requireVoiceover
// and emojiChoice add to it.
StoryInstructionProfileDialogueLineTexting::StoryInstructionProfileDialogueLineTexting(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::DialogueLineTexting, entry),
      character(require(getCharacterId(entry, "character"))),
      text(stringForKey(entry, "text")),
      voiceover(requireVoiceover(stringForKey(entry, "voiceover"))),
      voiceoverDuration(floatForKey(entry, "voiceoverDuration")),
      speed(floatForKey(entry, "speed")),
      gainLovePoints(intForKey(entry, "gainLovePoints")),
      emojiChoice(valueVectorForKey(entry, "emojiIds"), downloadIds) {}

// The voiceover, its duration, the speed and the love points are not listed, so they are not part
// of a saved history. The character's key here is "characterId", though the story file calls it
// "character".
void StoryInstructionProfileDialogueLineTexting::listFields(FieldList& field) {
    StoryInstructionProfile::listFields(field);
    field("characterId", character);
    field("text", text);
    emojiChoice.listFields(field);
    // Runs for reading only: the old number is not written again, so a history that is saved anew
    // holds the newer fields instead.
    if (field.isReading()) readEmojiType(field, emojiChoice);
}

StoryInstructionProfileShowShortAudio::StoryInstructionProfileShowShortAudio(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ShowShortAudio, entry),
      characterId(getCharacterId(entry, "characterId")),
      mediaId(require(intForKey(entry, "mediaId"))),
      emojiChoice(valueVectorForKey(entry, "emojiIds"), downloadIds) {
    // The initialisers have required the media id already; this adds the ids that the audio's
    // profile lists. The character is only stored, whereas a text line requires it too.
    addIdsOfAudio(mediaId, downloadIds);
}

void StoryInstructionProfileShowShortAudio::listFields(FieldList& field) {
    StoryInstructionProfile::listFields(field);
    field("characterId", characterId);
    field("mediaId", mediaId);
    emojiChoice.listFields(field);
}

// A messageType of 1 makes a photo, and any other number makes a voice message.
StoryInstructionProfileShowMedia::StoryInstructionProfileShowMedia(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ShowMedia, entry),
      characterId(getCharacterId(entry, "characterId")),
      mediaId(require(intForKey(entry, "mediaId"))),
      messageType(intForKey(entry, "messageType") == 1 ? TextingMessageType::Photo : TextingMessageType::Audio),
      emojiChoice(valueVectorForKey(entry, "emojiIds"), downloadIds) {
    // For a photo, the media id and the emojis are the whole download.
    if (messageType == TextingMessageType::Audio) addIdsOfAudio(mediaId, downloadIds);
}

void StoryInstructionProfileShowMedia::listFields(FieldList& field) {
    StoryInstructionProfile::listFields(field);
    field("characterId", characterId);
    field("mediaId", mediaId);
    field("messageType", messageType);
    emojiChoice.listFields(field);
}

StoryInstructionProfileShowSpine::StoryInstructionProfileShowSpine(const ValueMap& entry)
    : StoryInstructionProfile(StoryInstructionType::ShowSpine, entry),
      characterId(getCharacterId(entry, "characterId")),
      mediaId(require(intForKey(entry, "mediaId"))),
      emojiChoice(valueVectorForKey(entry, "emojiIds"), downloadIds) {
    // The clip's sound can sit in a download of its own, whose number is read from the event's
    // name. Without a video profile only the media id and the emojis are required.
    if (const VideoProfile* clip = GameProfile::get().getProfile(mediaId, tables::kVideos))
        requireSound(clip->soundEvent);
}

void StoryInstructionProfileShowSpine::listFields(FieldList& field) {
    StoryInstructionProfile::listFields(field);
    field("characterId", characterId);
    field("mediaId", mediaId);
    emojiChoice.listFields(field);
}
