/*
 * Holds a voice message whose transcript and sound event can differ from one NPC to another. The
 * keys of counterPartVariants_ decide both: an NPC listed there gets its own transcript and its
 * own event name, and the others share the common ones.
 */
#include "npcs/records/AudioProfile.h"

#include <cstdlib>

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "engine/render/Sprite.h"
#include "npcs/records/NPCProfile.h"

using namespace engine;

AudioProfile::AudioProfile(const ValueMap& record)
    : CollectibleProfile(record),
      audioWaveFilenameNumber(stringForKey(record, "audioWaveFilenameNumber", "1")),
      transcript_(stringForKey(record, "transcript")),
      eventName_(stringForKey(record, "eventName")) {
    // The record's keys are NPC ids written as text, so they are turned into numbers for the
    // lookups by npcId.
    for (const auto& [npcId, transcript] : valueMapForKey(record, "counterPartVariants")) {
        counterPartVariants_[std::atoi(npcId.c_str())] = transcript.asString();
    }
}

void AudioProfile::setLocalizedText(const ValueMap& entry) {
    setLocalizedTextIfItExists(entry, name, "name");
    // This has to come before the loop, which copies transcript_ into each variant. The keys stay,
    // because getEventName still needs them.
    setLocalizedTextIfItExists(entry, transcript_, "transcript");
    // A translation has one transcript for all counterparts.
    for (auto& [npcId, transcript] : counterPartVariants_) transcript = transcript_;
}

Sprite* AudioProfile::getImage(int) const {
    return Sprite::create();
}

void AudioProfile::addDLCIds(std::set<int>& ids) const {
    if (!eventName_.empty()) ids.insert(getSoundContentId(eventName_));
}

std::string AudioProfile::getTranscript(int npcId) const {
    const auto variant = counterPartVariants_.find(npcId);
    return variant == counterPartVariants_.end() ? transcript_ : variant->second;
}

// If NPC 7 has a variant, "w52001_morning" becomes "w52001_morning_7".
std::string AudioProfile::getEventName(int npcId) const {
    return counterPartVariants_.contains(npcId) ? eventName_ + "_" + std::to_string(npcId) : eventName_;
}

LocalizedText AudioProfile::getNameWithNPCId(int npcId) const {
    LocalizedText text = LocalizedText::createWithoutTranslating(name);
    if (const NPCProfile* npc = GameProfile::get().getNPCWithId(npcId)) {
        npc->replaceShortName(text, /*replaceAll=*/false);
    }
    return text;
}
