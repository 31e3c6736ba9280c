/*
 * Decides when an NPC is offered to the player as a crush, and which one. The state shared with
 * MatchState is crushEndTime: above zero a period is running and a job waits for its end, at zero
 * a regular crush may be shown. Showing one sets the next end, and the job then ends the period,
 * tells the server and looks for another. A pending FTUE crush goes before a regular one. Both
 * kinds wait until the match screen is on top.
 */
#include "matching/crushes/CrushController.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "engine/core/Random.h"
#include "matching/crushes/CrushPopup.h"
#include "matching/deck/IdLists.h"
#include "matching/deck/MatchController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveNPCsState.h"

using namespace engine;

namespace {

constexpr std::string_view kEndOfPeriodJob = "checkRegularCrush";
/// A player with this many matches from one batch needs no help.
constexpr int kEnoughMatches = 2;

bool isMatchScreenOnTop() {
    return HudLayer::exists() && HudLayer::get().getTopMenuType() == MenuType::MatchTabbedMenu;
}

const NPCProfile* findNPC(int npcId) {
    return GameProfile::get().getNPCWithId(npcId);
}

}  // namespace

const ValueMap& CrushController::getParameters() {
    return Parameters::get().getSection("crushParameters");
}

void CrushController::importParameters() {
    // An empty section leaves the earlier values in place.
    if (getParameters().empty()) return;
    crushDelaySeconds_ = intForKey(getParameters(), "crushDelaySeconds");
    priorityCrushes_ = intsForKey(getParameters(), "priorityCrushes");
}

// The period

void CrushController::checkRegularCrush() {
    MatchState& state = MatchState::get();
    // Called too early, or with no period running, this only renews the job.
    if (!willShowRegularCrush()) return scheduleEndOfPeriod();

    unscheduleThreadJob(kEndOfPeriodJob);
    // The period has to end before the offer, because a regular crush is due only while
    // crushEndTime is zero.
    state.endCrushPeriod();
    QRSMatch::get().crushPeriodFinished(QRSTime::currentTimeServer());
    displayCrushesIfTheyExist();
}

void CrushController::updateCrushAppearTimestamp(double time) {
    // Crushes shown during the first batch start no period.
    if (MatchState::get().firstBatch) return;
    // Shown at 1000 with a delay of 3600, the period ends at 4600.
    MatchState::get().crushEndTime = time + crushDelaySeconds_;
    // Even a period that is over already ends on a later frame, so that showing a crush never leads to another.
    scheduleEndOfPeriod();
}

void CrushController::scheduleEndOfPeriod() {
    // Dropping the old job first keeps at most one waiting; with no end set, none is left.
    unscheduleThreadJob(kEndOfPeriodJob);
    if (const double end = MatchState::get().crushEndTime; end > 0) {
        scheduleThreadJob(
            kEndOfPeriodJob, [this] { checkRegularCrush(); }, end);
    }
}

bool CrushController::willShowRegularCrush() const {
    const double end = MatchState::get().crushEndTime;
    return end > 0 && QRSTime::currentTimeServer() >= end;
}

bool CrushController::shouldShowRegularCrush() const {
    return MatchState::get().crushEndTime == 0 && !MatchState::get().firstBatch;
}

// The offer

void CrushController::displayCrushesIfTheyExist() {
    if (MatchState::get().shouldDisplayFTUECrushes) {
        showFTUECrushes();
    } else if (shouldShowRegularCrush()) {
        showRegularCrush();
    }
}

void CrushController::enableFTUECrushes() {
    MatchState::get().shouldDisplayFTUECrushes = true;
    showFTUECrushes();
}

void CrushController::showFTUECrushes() {
    // Leaves the flag set, so that displayCrushesIfTheyExist can try again later.
    if (!isMatchScreenOnTop()) return;
    MatchState& state = MatchState::get();
    const double now = QRSTime::currentTimeServer();
    const std::optional<int> crush = chooseFTUECrush();

    // Cleared even when nobody suits, and the server is told of that result as well, so the search
    // is not repeated.
    state.shouldDisplayFTUECrushes = false;
    if (crush) showCrush(*crush, now);
    QRSMatch::get().updateFTUECrushes(crush, now, state.priorityCrushIndex);
}

void CrushController::showRegularCrush() {
    // Checked before choosing, since the choice moves priorityCrushIndex on. If nobody is found,
    // no period starts and a later call tries again.
    if (!isMatchScreenOnTop()) return;
    if (const std::optional<int> crush = getCrushId()) {
        const double now = QRSTime::currentTimeServer();
        showCrush(*crush, now);
        QRSMatch::get().regularCrushShown(*crush, now, MatchState::get().priorityCrushIndex);
    }
}

void CrushController::showCrush(int npcId, double time) {
    updateCrushAppearTimestamp(time);
    HudLayer::get().showPopup(CrushPopup::create(npcId), Show::Queued, Duplicate::Allow);
}

// Who it is

bool CrushController::isValidCrush(const NPCProfile* npc, bool excludeUnmatched) const {
    // Accepts null, so callers can pass the result of a lookup by id directly.
    if (!npc || !npc->canBeMatched() || npc->isNPCPremium() || !npc->isAvailable()) return false;
    const ActiveNPCsState& matches = ActiveNPCsState::get();
    const int npcId = npc->profileId;
    // Current matches are always ruled out, former ones only on request. An NPC whose counterpart
    // is or was matched, or who is in the current batch, does not qualify either.
    return !matches.isNPCMatched(npcId) && !(excludeUnmatched && matches.wasNPCMatched(npcId)) &&
           !MatchController::get().getMatchedOrUnmatchedCounterpart(npcId) &&
           !MatchState::get().isNPCInCurrentBatch(npcId);
}

std::optional<int> CrushController::chooseFTUECrush() const {
    const MatchState& state = MatchState::get();
    if (state.matchedNPCsInCurrentBatch >= kEnoughMatches) return std::nullopt;

    std::vector<int> candidates;
    for (int npcId : state.possibleFTUECrushes) {
        if (isValidCrush(findNPC(npcId), /*excludeUnmatched=*/true)) candidates.push_back(npcId);
    }
    if (candidates.empty()) return std::nullopt;

    const std::vector<int> matches = ActiveNPCsState::get().getAllMatchedNPCs();
    const NPCProfile* firstMatch = matches.empty() ? nullptr : findNPC(matches.front());
    // Without a known first match there is no gender to compare with, and the first candidate is
    // taken.
    return firstMatch ? chooseCrushByGender(candidates, firstMatch->getGender()) : candidates.front();
}

int CrushController::chooseCrushByGender(const std::vector<int>& npcIds, CharacterGender gender) {
    // Takes the first NPC whose gender differs from the given one, or else the first of the list.
    // The list must not be empty and its ids must be known; the caller's isValidCrush check sees
    // to that.
    const auto other = std::ranges::find_if(npcIds, [gender](int id) { return findNPC(id)->getGender() != gender; });
    return other == npcIds.end() ? npcIds.front() : *other;
}

std::optional<int> CrushController::getCrushId() {
    const std::optional<int> priority = getFirstValidPriorityCrush();
    return priority ? priority : getRandomUnmatchedRealNPC();
}

std::optional<int> CrushController::getFirstValidPriorityCrush() {
    const std::size_t count = priorityCrushes_.size();
    for (std::size_t tries = 0; tries < count; ++tries) {
        // The index is kept between calls and moves on for each entry tried, including the one
        // returned, so the next search starts behind it. With 3 entries and an index of 2, entries
        // 2, 0 and 1 are tried, the last two with former matches allowed. An empty list skips the
        // loop and so the division by zero.
        const auto index = static_cast<std::size_t>(MatchState::get().priorityCrushIndex++);
        const int npcId = priorityCrushes_[index % count];
        // Former matches get their turn only once the list has been gone through.
        if (isValidCrush(findNPC(npcId), /*excludeUnmatched=*/index < count)) return npcId;
    }
    return std::nullopt;
}

std::optional<int> CrushController::getRandomUnmatchedRealNPC() const {
    std::vector<int> candidates;
    for (const NPCProfile* npc : GameProfile::get().getProfiles(tables::kNPCs)) {
        if (isValidCrush(npc, /*excludeUnmatched=*/true)) candidates.push_back(npc->profileId);
    }
    // A random pick needs at least one candidate.
    if (candidates.empty()) return std::nullopt;
    return Random::shared().pick(candidates);
}
