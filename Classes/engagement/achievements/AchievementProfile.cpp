/*
 * Builds an achievement's content from its record, then lets a localisation entry replace its
 * texts. The type is worked out once, on construction, from a flag and the number of levels.
 */
#include "engagement/achievements/AchievementProfile.h"

#include "Base/values/ValueAccessors.h"

namespace {

// The custom date flag wins over the level count. Otherwise exactly one level means hidden, and a
// record with no levels counts as regular.
AchievementType readType(const engine::ValueMap& record) {
    if (boolForKey(record, "customDateChallenge")) return AchievementType::CustomDate;
    return valueVectorForKey(record, "levels").size() == 1 ? AchievementType::Hidden : AchievementType::Regular;
}

}  // namespace

AchievementProfile::AchievementProfile(const engine::ValueMap& record)
    : ObjectiveWithLevelsProfile(record),
      enabled(boolForKey(record, "enabled", true)),
      rewardTraitId(intForKey(record, "rewardTraitId")),
      description(stringForKey(record, "description")),
      iconName(stringForKey(record, "iconName")),
      achievementType(readType(record)) {}

void AchievementProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, description, "description");
    const engine::ValueVector& texts = valueVectorForKey(entry, "levelsDescription");
    // Stops at the shorter list: two texts for three levels leave the third level's text as the
    // record gave it. An entry that is not a string also keeps the old text.
    for (std::size_t level = 0; level < std::min(texts.size(), levels.size()); ++level) {
        if (texts[level].isString()) levels[level].description = texts[level].asStringReference();
    }
}

std::string AchievementProfile::getStoreAchievementId(int level) const {
    if (level < 0 || level >= static_cast<int>(levels.size())) return {};
    return levels[static_cast<std::size_t>(level)].googlePlayId;
}

std::string AchievementProfile::getAchievementTypeString() const {
    switch (achievementType) {
        case AchievementType::Regular: return "regular";
        case AchievementType::Hidden: return "hidden";
        case AchievementType::CustomDate: return "custom date";
    }
    // Reached only by a value outside the enum.
    return {};
}
