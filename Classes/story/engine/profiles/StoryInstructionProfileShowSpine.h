/*
 * Holds a clip with its media id, its sound and its emojis as downloads.
 */
#pragma once

#include "story/engine/profiles/EmojiChoice.h"
#include "story/engine/profiles/StoryInstructionProfile.h"

/// An animated clip.
class StoryInstructionProfileShowSpine : public StoryInstructionProfile {
public:
    StoryInstructionProfileShowSpine() = default;
    explicit StoryInstructionProfileShowSpine(const engine::ValueMap& entry);

    std::string encodeType() const override { return savedTypeName(typeid(*this)); }
    void listFields(FieldList& field) override;
    bool offersReaction() const override { return !emojiChoice.emojiIds.empty(); }

    int characterId = 0;
    // The constructor looks it up in the video table to find the clip's sound event.
    int mediaId = 0;
    EmojiChoice emojiChoice;
};
