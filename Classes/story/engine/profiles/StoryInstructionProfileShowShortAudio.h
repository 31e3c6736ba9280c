/*
 * Holds a voice message whose downloads are its media id, those of its audio profile and the
 * offered emojis.
 */
#pragma once

#include "story/engine/profiles/EmojiChoice.h"
#include "story/engine/profiles/StoryInstructionProfile.h"

/// A voice message that is free to hear.
class StoryInstructionProfileShowShortAudio : public StoryInstructionProfile {
public:
    StoryInstructionProfileShowShortAudio() = default;
    explicit StoryInstructionProfileShowShortAudio(const engine::ValueMap& entry);

    std::string encodeType() const override { return savedTypeName(typeid(*this)); }
    void listFields(FieldList& field) override;
    bool offersReaction() const override { return !emojiChoice.emojiIds.empty(); }

    int characterId = 0;
    // Also the key by which the constructor looks up the audio profile.
    int mediaId = 0;
    EmojiChoice emojiChoice;
};
