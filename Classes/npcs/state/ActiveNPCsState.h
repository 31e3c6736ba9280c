#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Base/saving/Saved.h"
#include "engine/core/AutoManagedPtr.h"

class NPCProfile;
class NPCState;

/// The NPCs that the player has matched with, now or before.
///
/// An NPC is first just matched, and waits in the chat list. Starting the chat activates it and gives it a state.
/// Unmatching sets that state aside, for a rematch to take up again.
class ActiveNPCsState : public Saved<engine::Ref> {
public:
    using States = std::map<int, engine::AutoManagedPtr<NPCState>>;
    /// An NPC's id, and the server time by which its chat must be started.
    using JustMatchedNPC = std::pair<int, double>;

    static ActiveNPCsState& get();

    void NPCJustMatched(int npcId, double deadline);
    void removeFirstJustMatchedNPC();
    /// Activates the NPC. One that is active already keeps its state.
    void createNPCState(const NPCProfile& npc, double now);
    void unmatchNPC(int npcId, double now);
    void rematchNPC(int npcId, double now);
    /// Forgets an unmatched NPC for good.
    void removeNPCState(int npcId);
    /// Forgets a matched NPC, who can then be matched afresh.
    void resetNPCState(int npcId);
    /// Hands whatever an NPC has to its counterpart. True when that was an active match.
    bool replaceNPC(int oldNpcId, int newNpcId);

    NPCState* getNPCState(int npcId, bool includeUnmatched = false) const;
    const States& getActivatedNPCStates() const { return activatedNPCStates_; }
    const States& getUnmatchedNPCStates() const { return unmatchedNPCStates_; }
    std::vector<engine::AutoManagedPtr<NPCState>> getActivatedNPCStatesVector() const;
    /// The matched, then the unmatched.
    std::vector<NPCState*> getAllExistingNPCStates() const;
    /// The activated, then the just matched.
    std::vector<int> getAllMatchedNPCs() const;

    bool isNPCMatched(int npcId) const { return activatedNPCs_.contains(npcId) || isNPCJustMatched(npcId); }
    bool isNPCJustMatched(int npcId) const;
    /// Whether the NPC was matched once and has been unmatched since.
    bool wasNPCMatched(int npcId) const { return unmatchedNPCStates_.contains(npcId); }
    bool wasNPCEverMatched(int npcId) const { return isNPCMatched(npcId) || wasNPCMatched(npcId); }
    bool isMatchedWithAnyRegularNPC() const { return getMatchedNPCCount() > 0; }
    int getMatchedNPCCount() const { return static_cast<int>(activatedNPCs_.size() + justMatchedNPCs.size()); }
    int getOnlineNPCCount() const;
    int getCollectedIntimacyStatusesCount() const;
    /// Whether no line of the NPC's story has been read yet.
    bool isFirstEntranceToStory(int npcId) const;
    void addDLCIds(std::set<int>& ids) const;

    void listFields(FieldList& field) override;

    /// In the order of matching.
    std::vector<JustMatchedNPC> justMatchedNPCs;
    /// For an NPC, the counterpart that the player saw last.
    std::map<int, int> lastSeenCounterpart;

private:
    /// False when the NPC was not among them.
    bool removeFromJustMatched(int npcId);
    /// As a saved game holds them: also those that read as none, null or of a class that this game does not know.
    using SavedStates = std::map<int, std::optional<engine::AutoManagedPtr<NPCState>>>;
    /// Keeps the states that read and whose NPC the content has; an NPC of another is no longer matched.
    void keepStatesWithContent(SavedStates& saved, States& states);

    States activatedNPCStates_;
    States unmatchedNPCStates_;
    std::set<int> activatedNPCs_;
};
