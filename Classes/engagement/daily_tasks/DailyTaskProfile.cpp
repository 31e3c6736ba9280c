/*
 * Reads a task's record by key when it is built. A localized entry can later replace the
 * description, and it leaves the difficulty, amount and gems alone.
 */
#include "engagement/daily_tasks/DailyTaskProfile.h"

#include "Base/values/ValueAccessors.h"

DailyTaskProfile::DailyTaskProfile(const engine::ValueMap& record)
    : ObjectiveProfile(record),
      description(stringForKey(record, "description")),
      difficulty(stringForKey(record, "difficulty")),
      amount(intForKey(record, "amount")),
      rewardGems(intForKey(record, "rewardGems")) {}

void DailyTaskProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, description, "description");
}
