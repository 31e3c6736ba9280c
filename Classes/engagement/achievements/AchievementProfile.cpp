#include "engagement/achievements/AchievementProfile.h"

#include "Base/values/ValueAccessors.h"

namespace {

AchievementType readType(const engine::ValueMap& record) {
    if (boolForKey(record, "customDateChallenge")) return AchievementType::CustomDate;
    return valueVectorForKey(record, "levels").size() == 1 ? AchievementType::Hidden : AchievementType::Regular;
}

}  // namespace

AchievementProfile::AchievementProfile(const engine::ValueMap& record)
    : ObjectiveProfile(record),
      enabled(boolForKey(record, "enabled", true)),
      rewardTraitId(intForKey(record, "rewardTraitId")),
      achievementType(readType(record)) {}
