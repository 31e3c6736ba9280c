/*
 * Holds a photo or a voice message, where messageType tells which of the two mediaId names.
 */
#pragma once

#include "story/engine/profiles/EmojiChoice.h"
#include "story/engine/profiles/StoryInstructionProfile.h"
#include "texting/history/TextingMessageType.h"

/// A photo or a voice message that the player can buy.
class StoryInstructionProfileShowMedia : public StoryInstructionProfile {
public:
    StoryInstructionProfileShowMedia() = default;
    explicit StoryInstructionProfileShowMedia(const engine::ValueMap& entry);

    std::string encodeType() const override { return savedTypeName(typeid(*this)); }
    void listFields(FieldList& field) override;
    bool offersReaction() const override { return !emojiChoice.emojiIds.empty(); }

    int characterId = 0;
    int mediaId = 0;
    // The constructor uses it to decide on downloads: a voice message adds those of its audio
    // profile, a photo does not.
    TextingMessageType messageType = TextingMessageType::Audio;
    EmojiChoice emojiChoice;
};
