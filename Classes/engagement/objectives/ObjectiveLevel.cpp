/*
 * Reads the reward and the target count from one level's map.
 */
#include "engagement/objectives/ObjectiveLevel.h"

#include "Base/values/ValueAccessors.h"

ObjectiveLevel::ObjectiveLevel(const engine::ValueMap& level)
    : rewardGems(intForKey(level, "rewardGems")), amount(intForKey(level, "amount")) {}
