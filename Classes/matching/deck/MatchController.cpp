/*
 * Reads the matching rules from the game's parameters into the controller's fields, and works out
 * from them what a card shows. The import has to run before the lookups, since until then there
 * are neither offers nor highlighted types to find. Questions about a highlighted type go through
 * one lookup that gives null for an unknown type, and getNPCCategory builds on it to give an NPC a
 * single label.
 */
#include "matching/deck/MatchController.h"

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/localization/LocalizationController.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "matching/deck/IdLists.h"
#include "shell/content/ContentController.h"

using namespace engine;

namespace {

std::vector<MatchType> readMatchTypes(const ValueVector& texts) {
    std::vector<MatchType> kinds;
    for (const Value& text : texts) kinds.push_back(MatchController::getMatchTypeFromString(text.asString()));
    return kinds;
}

}  // namespace

const ValueMap& MatchController::getParameters() {
    return Parameters::get().getSection("matchParameters");
}

// The comparison is exact, and any text besides the two named here, a misspelt one included,
// counts as Fake.
MatchType MatchController::getMatchTypeFromString(std::string_view text) {
    if (text == "Premium") return MatchType::Premium;
    return text == "Real" ? MatchType::Real : MatchType::Fake;
}

void MatchController::importParameters() {
    // Comes ahead of the early return, because the highlighted types stand outside the
    // matchParameters section and are read even when that section is empty. The other fields then
    // keep what they had.
    importHighlightedNPCsParameters();
    const ValueMap& parameters = getParameters();
    if (parameters.empty()) return;

    maxBatchSize_ = intForKey(parameters, "maxBatchSize");
    firstBatchCycleCount_ = intForKey(parameters, "firstBatchCycleCount");
    maxHighlightedNPCsInBatch_ = intForKey(parameters, "maxHighlightedNPCsInBatch");
    importFirstBatch(valueMapForKey(parameters, "firstBatch"));

    const std::vector<int> cooldowns = intsForKey(parameters, "batchCooldownsInSeconds");
    batchCooldownsInSeconds_.assign(cooldowns.begin(), cooldowns.end());
    clampCooldownIndex();

    batchSubtypes_.clear();
    for (const Value& sizes : valueVectorForKey(parameters, "batchSubtypes")) {
        // The parameters nest three deep: recipes, sizes, kinds. A recipe with the entries (Real)
        // and (Real, Fake) makes a batch of one from a real NPC, and a batch of two from a real
        // and a fake one.
        Recipe& recipe = batchSubtypes_.emplace_back();
        for (const Value& kinds : sizes.asValueVector()) recipe.push_back(readMatchTypes(kinds.asValueVector()));
    }

    gemPriceForNewProfiles = intForKey(parameters, "gemPriceForNewProfiles");
    numberOfProfilesForGems = intForKey(parameters, "numberOfProfilesForGems");
    numberOfProfilesForVideo = intForKey(parameters, "numberOfProfilesForVideo");
    minEmptyBatchesBeforeShowingExtraNpcsButtons_ =
        intForKey(parameters, "minEmptyBatchesBeforeShowingExtraNpcsButtons");
    rewardedNpcTypes_ = readMatchTypes(valueVectorForKey(parameters, "rewardedNpcTypes"));
    premiumProfileIds_ = intsForKey(parameters, "premiumProfileIds");

    const ValueMap& tagRequirements = valueMapForKey(valueMapForKey(parameters, "npcTags"), "requirements");
    npcTagsEnabled = RequirementsChecker::get().checkIfSpecificRequirementSatisfied(tagRequirements, "enabled");
}

void MatchController::importFirstBatch(const ValueMap& lists) {
    firstBatchNPCIds_.clear();
    // The list is already empty here, so a player past the first batch is left with none.
    if (!MatchState::get().firstBatch) return;

    // The default language stands in only when the applied one has no entry at all. An entry with
    // an empty list still counts.
    const std::string language = LocalizationController::get().getAppliedLanguageCode();
    const std::vector<int> npcIds =
        intsForKey(lists, lists.contains(language) ? language : LocalizationController::defaultLanguageCode);
    firstBatchNPCIds_.assign(npcIds.begin(), npcIds.end());
}

void MatchController::importHighlightedNPCsParameters() {
    for (const Value& entry : valueVectorForKey(Parameters::get().getParameters(), "highlightedNPCs")) {
        const ValueMap& type = entry.asValueMap();
        highlightedNPCs_.try_emplace_back(
            stringForKey(type, "typeName"),
            {.profileIds = intsForKey(type, "profileIds"),
             .maxNumberInTrendingMenu = intForKey(type, "maxNumberInTrendingMenu"),
             .trendingMenuPlacementIndexes = intsForKey(type, "trendingMenuPlacementIndexes"),
             .daysPlayedRequired = intForKey(type, "daysPlayedRequired"),
             .batchPrioritizationEnabled = boolForKey(type, "batchPrioritizationEnabled")});
    }
}

// The first test that holds decides, so a premium NPC who is also hot is labelled Premium. AI
// characters are told by their class and never reach the later tests. A seasonal NPC falls through
// while no seasonal decorations are active, and may still get one of the later labels.
NPCCategory MatchController::getNPCCategory(const NPCProfile& npc) const {
    if (const auto* character = dynamic_cast<const AICharactersProfile*>(&npc)) {
        return character->equivalentNpcId != 0 ? NPCCategory::AILegacy : NPCCategory::AINew;
    }
    if (npc.isNPCPremium()) return NPCCategory::Premium;
    if (npc.seasonal && ContentController::get().getActiveSeasonalDecorationsId() != 0) return NPCCategory::Seasonal;
    if (npc.isNPCTimeLimited()) return NPCCategory::TimeLimited;
    if (isNPCHighlightedAsNewStoryline(npc.profileId)) return NPCCategory::NewStoryline;
    if (isNPCAHighlightedType("newChapter", npc.profileId)) return NPCCategory::NewChapter;
    if (isNPCAHighlightedType("hot", npc.profileId)) return NPCCategory::Hot;
    return NPCCategory::Regular;
}

Color3B MatchController::getNpcTagColor(std::string_view tag) const {
    const ValueMap& tags = valueMapForKey(getParameters(), "npcTags");
    return color3BForKey(valueMapForKey(tags, "categoriesAndColors"), tag, colors::kWhite);
}

int MatchController::getPremiumProfileIdForNpc(const NPCProfile& npc) const {
    // Without offers the upper bound of the clamp would lie below the lower one, which std::clamp
    // does not allow.
    if (premiumProfileIds_.empty()) return 0;
    const int offerCount = static_cast<int>(premiumProfileIds_.size());
    // With three offers, 0 or 1 missing traits give the first, 2 the second, and 3 or more the
    // third.
    return premiumProfileIds_[std::clamp(npc.getPlayerMissingTraitCount(), 1, offerCount) - 1];
}

const HighlightedNPCParameters* MatchController::getHighlightedNPCParameters(std::string_view type) const {
    const auto entry = highlightedNPCs_.find(std::string(type));
    return entry == highlightedNPCs_.end() ? nullptr : &entry->second;
}

bool MatchController::canAddHighlightedTypeNpcs(std::string_view type) const {
    return type != kAICharactersType || AICharactersController::get().enabled;
}

bool MatchController::isNPCAHighlightedType(std::string_view type, int npcId) const {
    const HighlightedNPCParameters* parameters = getHighlightedNPCParameters(type);
    return parameters && std::ranges::count(parameters->profileIds, npcId) > 0;
}

bool MatchController::isNPCHighlightedAsNewStoryline(int npcId) const {
    return isNPCAHighlightedType("newStoryline", npcId);
}
