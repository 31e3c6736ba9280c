#pragma once

#include <set>
#include <vector>

#include "engine/core/Value.h"

class FieldList;

/// The two emojis with which the player can react to a message, and the one that was picked.
struct EmojiChoice {
    EmojiChoice() = default;
    EmojiChoice(const engine::ValueVector& offered, std::set<int>& downloadIds);

    /// Its keys go into the message's own object. Once an emoji is picked, the offer is no longer saved.
    void listFields(FieldList& field);

    /// 0 until one is picked.
    int chosenEmojiId = 0;
    std::vector<int> emojiIds;
};
