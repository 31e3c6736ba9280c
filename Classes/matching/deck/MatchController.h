#pragma once

#include <string_view>

#include "engine/core/Ref.h"

class NPCProfile;

/// Deals the swipe deck and turns likes into matches.
class MatchController : public engine::Ref {
public:
    static MatchController& get();

    void importParameters();
    void onEnterForeground();

    /// Opens a matched NPC's current chapter as the game's first screen.
    void activateNPCOnGameStart(int npcId);
    /// Puts an NPC on top of the deck; with `report` the server is told.
    void addNPCToFront(int npcId, bool report);
    /// Moves the player, with all their progress, from an NPC to one of its counterparts.
    void switchNPCs(const NPCProfile& from, const NPCProfile& to, std::string_view placement);
    /// Replaces the cards whose story cannot be read in that language.
    void replaceNPCsForLanguage(std::string_view languageCode);
};
