/*
 * Reads a dating show task's text, target amount and gem reward from its content record, and lets
 * a localisation entry replace the text later.
 */
#include "dating_show/tasks/DatingShowTaskProfile.h"

#include "Base/values/ValueAccessors.h"

using namespace engine;

DatingShowTaskProfile::DatingShowTaskProfile(const ValueMap& record)
    : ObjectiveProfile(record),
      description(stringForKey(record, "description")),
      amount(intForKey(record, "amount")),
      rewardGems(intForKey(record, "rewardGems")) {}

void DatingShowTaskProfile::setLocalizedText(const ValueMap& entry) {
    setLocalizedTextIfItExists(entry, description, "description");
}
