#pragma once

#include <optional>
#include <vector>

#include "Base/threads/ThreadJobScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class NPCProfile;
enum class CharacterGender;

/// Now and then offers a match with an NPC who has a crush on the player.
///
/// A crush is due when a period has gone by without a match or a new batch, and is offered as soon as the match screen
/// is on top. A player who leaves the first batch without a match is offered somebody from it.
class CrushController : public ThreadJobScheduler, public engine::Ref {
public:
    static CrushController& get();
    static const engine::ValueMap& getParameters();

    void importParameters();

    /// Ends a period that is over, or else waits for its end.
    void checkRegularCrush();
    /// Starts the period anew, unless the player is in the first batch.
    void updateCrushAppearTimestamp(double time);
    void displayCrushesIfTheyExist();
    void enableFTUECrushes();
    /// A period has run out, and has not been ended yet.
    bool willShowRegularCrush() const;
    bool shouldShowRegularCrush() const;

    /// The next of the priority list who qualifies, or else anybody who does.
    std::optional<int> getCrushId();
    bool isValidCrush(const NPCProfile* npc, bool excludeUnmatched) const;

private:
    void showFTUECrushes();
    void showRegularCrush();
    void showCrush(int npcId, double time);
    void scheduleEndOfPeriod();

    std::optional<int> chooseFTUECrush() const;
    /// The first of another gender, or else the first.
    static int chooseCrushByGender(const std::vector<int>& npcIds, CharacterGender gender);
    std::optional<int> getFirstValidPriorityCrush();
    std::optional<int> getRandomUnmatchedRealNPC() const;

    int crushDelaySeconds_ = 0;
    std::vector<int> priorityCrushes_;
};
