/*
 * Holds a text message, either built from a story entry with its downloads or filled by listFields
 * from a saved history.
 */
#pragma once

#include "story/engine/profiles/EmojiChoice.h"
#include "story/engine/profiles/StoryInstructionProfile.h"

/// One message of a text thread. Character 0 is the player.
class StoryInstructionProfileDialogueLineTexting : public StoryInstructionProfile {
public:
    StoryInstructionProfileDialogueLineTexting() = default;
    explicit StoryInstructionProfileDialogueLineTexting(const engine::ValueMap& entry);

    std::string encodeType() const override { return savedTypeName(typeid(*this)); }
    void listFields(FieldList& field) override;
    // Saving drops the offered ids once one is chosen, so an answered message that is read back
    // offers no reaction.
    bool offersReaction() const override { return !emojiChoice.emojiIds.empty(); }

    int character = 0;
    std::string text;
    std::string voiceover;
    float voiceoverDuration = 0;
    float speed = 0;
    int gainLovePoints = 0;
    EmojiChoice emojiChoice;
};
