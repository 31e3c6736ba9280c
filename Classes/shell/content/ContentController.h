#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/core/Ref.h"

/// Two settings of the content that many screens consult: which holiday decorations are up, and which NPCs are
/// counterparts.
///
/// Counterparts share one story, so the player can switch from one to another. Each group is known by its main NPC.
class ContentController : public engine::Ref {
public:
    static ContentController& get();

    void importParameters();
    /// Decides which decorations this load shows, and adds their download.
    void addDLCIds(std::set<int>& ids);

    void checkSeasonalDecorationsActive(double serverTime);
    /// The number that the decorations' file names begin with; 0 when there are none, or not all files have come.
    int getActiveSeasonalDecorationsId();
    bool areSeasonalDecorationsAssetsAvailable(int decorationsId) const;

    bool isMainNpcId(int npcId) const { return counterpartGroups_.contains(npcId); }
    /// Whether the NPC is in a group, be it as the main one.
    bool hasCounterPart(int npcId) const { return mainNpcIds_.contains(npcId); }
    bool isCounterPart(int npcId) const { return hasCounterPart(npcId) && !isMainNpcId(npcId); }
    std::optional<int> getMainNPCIdForNPC(int npcId) const;
    /// The NPCs that the player could switch to from this one.
    std::set<int> getCounterparts(int npcId) const;
    std::optional<int> getRandomCounterpartForNPC(int npcId) const;
    /// False during the player's first batch of cards.
    bool isSwitchCounterpartsEnabled() const;

private:
    std::map<int, std::set<int>> counterpartGroups_;
    std::map<int, int> mainNpcIds_;

    int activeDecorationsId_ = 0;
    bool decorationsActive_ = false;
    bool decorationAssetsConfirmed_ = false;
};
