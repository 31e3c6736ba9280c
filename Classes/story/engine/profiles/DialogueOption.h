#pragma once

#include <string>

#include "engine/core/Value.h"

/// One answer that a choice offers.
struct DialogueOption {
    DialogueOption() = default;
    explicit DialogueOption(std::string answer) : text(std::move(answer)) {}
    explicit DialogueOption(const engine::ValueMap& entry);

    /// The price of its category, if it has one, and otherwise its own.
    std::string getCostGems() const;
    int getCostGemsInt() const;
    bool isPremium() const { return premium; }
    /// Translates its texts, and then fills the notes into them.
    void expandText();
    /// The text in the story's own words, with the notes in: what the player's line says once she picks it, and what
    /// the report of the choice names, whatever language its button speaks.
    const std::string& getWrittenText() const { return writtenText.empty() ? text : writtenText; }

    /// The instruction that it leads to.
    int next = 0;
    /// What a purchase is remembered under; 0 for none.
    int uid = 0;
    bool alreadyBought = false;
    std::string costCategory;
    std::string costGems;
    std::string text;
    /// The text as the story writes it, untranslated, once the notes are in.
    std::string writtenText;
    /// Typed into the speech bubble once it is picked.
    std::string fillText;
    bool premium = false;
    int gainLovePoints = 0;
    bool forcePremium = false;
    int missedAspirationId = 0;
    /// The NPC's reaction to it.
    int emojiId = 0;
};
