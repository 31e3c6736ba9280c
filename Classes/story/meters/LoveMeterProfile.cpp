/*
 * Reads the levels of a relationship from a record and finds the one that a total of love points
 * falls in. Each maxPoints counts for its own level and is not a running total, so the lookup
 * subtracts level by level.
 */
#include "story/meters/LoveMeterProfile.h"

#include <algorithm>

#include "Base/values/ValueAccessors.h"

using namespace engine;

IntimacyLevel::IntimacyLevel(const ValueMap& record)
    : gemRewardAmount(intForKey(record, "gemRewardAmount")),
      iconName(stringForKey(record, "iconName")),
      bigIconName(stringForKey(record, "bigIconName")),
      conversationEndProgressIconName(stringForKey(record, "conversationEndProgressIconName")),
      chatProgressIconName(stringForKey(record, "chatProgressIconName")),
      npcProgressIconName(stringForKey(record, "npcProgressIconName")),
      textingProgressIconName(stringForKey(record, "textingProgressIconName")),
      levelUpName(stringForKey(record, "levelUpName")),
      maxPoints(intForKey(record, "maxPoints")) {}

LoveMeterProfile::LoveMeterProfile(const ValueMap& record) : LocalizedProfile(record) {
    for (const Value& level : valueVectorForKey(record, "intimacyLevels"))
        intimacyLevels.emplace_back(level.asValueMap());
}

const IntimacyLevel& LoveMeterProfile::getIntimacyLevel(int index) const {
    // Relies on there being a level, as clamp needs an upper bound that isn't below 0. An index
    // equal to the count gives the last level.
    return intimacyLevels[std::clamp<int>(index, 0, std::ssize(intimacyLevels) - 1)];
}

const IntimacyLevel& LoveMeterProfile::getIntimacyLevelForPoints(int total) const {
    return getIntimacyLevel(getIntimacyLevelIndexForPoints(total));
}

int LoveMeterProfile::getIntimacyLevelIndexForPoints(int total) const {
    int completed = 0;
    for (const IntimacyLevel& level : intimacyLevels) {
        // With levels of 10, 20 and 30, a total of 35 leaves 25, then 5, and returns 2. A total of
        // exactly 10 completes the first.
        if (total < level.maxPoints) break;
        total -= level.maxPoints;
        ++completed;
    }
    return completed;
}

int LoveMeterProfile::getLastIntimacyStatusIndex() const {
    for (int index = std::ssize(intimacyLevels) - 1; index > 0; --index) {
        if (!intimacyLevels[index].levelUpName.empty()) return index;
    }
    return 0;
}

void LoveMeterProfile::setLocalizedText(const ValueMap& entry) {
    const ValueVector& names = valueVectorForKey(entry, "intimacyLevels");
    auto name = names.begin();
    for (IntimacyLevel& level : intimacyLevels) {
        if (name == names.end()) break;
        // Plain levels use up no name: with statuses at levels 1 and 3, those take the first and
        // second names.
        if (!level.levelUpName.empty()) level.levelUpName = (name++)->asString();
    }
}
