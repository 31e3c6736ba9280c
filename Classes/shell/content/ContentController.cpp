/*
 * Reads two tables from the parameters. The counterpart groups are copied into two maps by
 * importParameters, and the NPC lookups read only those maps, so they find nothing before the
 * import. The seasonal decorations are looked up afresh at each check: addDLCIds picks the season
 * by server time and adds its download, and getActiveSeasonalDecorationsId gives out the id only
 * once the files are on the device.
 */
#include "shell/content/ContentController.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Random.h"
#include "matching/deck/MatchState.h"

using namespace engine;

namespace {

constexpr const char* kDecorationFileEndings[] = {
    "_btn_like.webp",
    "_btn_like_selected.webp",
    "_btn_like_disabled.webp",
    "_btn_dislike.webp",
    "_btn_dislike_selected.webp",
    "_btn_dislike_disabled.webp",
    "_main_menu_decoration.webp",
    "_texting_menu_background.webp",
    "_main_menu_particles.plist",
};

}  // namespace

void ContentController::importParameters() {
    for (const Value& entry : valueVectorForKey(Parameters::get().getParameters(), "counterParts")) {
        const int mainId = intForKey(entry.asValueMap(), "mainNpcId");
        const std::vector<int> npcIds = getIntVectorFromValueVector(valueVectorForKey(entry.asValueMap(), "npcs"));
        for (const int npcId : npcIds) mainNpcIds_[npcId] = mainId;
        // The main NPC maps to itself, so lookups treat it like the other members. With main 7 and
        // npcs 8 and 9, the map holds 7, 8 and 9, all pointing to 7, while the group stored under
        // 7 is {8, 9}.
        mainNpcIds_[mainId] = mainId;
        counterpartGroups_[mainId] = {npcIds.begin(), npcIds.end()};
    }
}

void ContentController::addDLCIds(std::set<int>& ids) {
    checkSeasonalDecorationsActive(QRSTime::currentTimeServer());
    if (decorationsActive_) ids.insert(activeDecorationsId_);
}

void ContentController::checkSeasonalDecorationsActive(double serverTime) {
    decorationsActive_ = false;
    // A confirmation belongs to the season it was made for, so a new check has to look at the
    // files again. The old id may stay, as it is not read while both flags are false.
    decorationAssetsConfirmed_ = false;
    for (const Value& entry : valueVectorForKey(Parameters::get().getParameters(), "seasonalDecorations")) {
        const ValueMap& season = entry.asValueMap();
        if (isTimestampBetweenDayMonths(serverTime, stringForKey(season, "startDayMonth"),
                                        stringForKey(season, "endDayMonth"))) {
            activeDecorationsId_ = intForKey(season, "decorationsId");
            decorationsActive_ = true;
            // Where date ranges overlap, the first entry in the table wins.
            return;
        }
    }
}

int ContentController::getActiveSeasonalDecorationsId() {
    // The files are looked for at each call until all of them are there; after that the flag
    // spares the disk.
    if (decorationsActive_ && !decorationAssetsConfirmed_) {
        decorationAssetsConfirmed_ = areSeasonalDecorationsAssetsAvailable(activeDecorationsId_);
    }
    return decorationAssetsConfirmed_ ? activeDecorationsId_ : 0;
}

bool ContentController::areSeasonalDecorationsAssetsAvailable(int decorationsId) const {
    return std::ranges::all_of(kDecorationFileEndings, [id = std::to_string(decorationsId)](const char* ending) {
        // Id 12 looks for "12_btn_like.webp" and so on.
        return FileUtils::get().isFileExist(id + ending);
    });
}

std::optional<int> ContentController::getMainNPCIdForNPC(int npcId) const {
    return hasCounterPart(npcId) ? std::optional(mainNpcIds_.at(npcId)) : std::nullopt;
}

std::set<int> ContentController::getCounterparts(int npcId) const {
    const std::optional<int> mainId = getMainNPCIdForNPC(npcId);
    if (!mainId) return {};

    std::set<int> counterparts = counterpartGroups_.at(*mainId);
    // The stored group lacks its main NPC, so it is already right for the main one. Any other
    // member swaps itself for the main: from {8, 9} with main 7, NPC 8 gets {7, 9}.
    if (npcId != *mainId) {
        counterparts.erase(npcId);
        counterparts.insert(*mainId);
    }
    return counterparts;
}

std::optional<int> ContentController::getRandomCounterpartForNPC(int npcId) const {
    const std::set<int> counterparts = getCounterparts(npcId);
    // The set is empty for an NPC outside the groups, and there is then nothing to pick from.
    return counterparts.empty() ? std::nullopt : std::optional(Random::shared().pick(counterparts));
}

bool ContentController::isSwitchCounterpartsEnabled() const {
    return !MatchState::get().firstBatch;
}
