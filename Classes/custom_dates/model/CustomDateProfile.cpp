/*
 * Builds a date's profile from its content record, moods included, and lets a localized entry
 * replace its title and description afterwards. The moods keep the order of the record, which
 * matters because getDateMoodByName falls back on the first.
 */
#include "custom_dates/model/CustomDateProfile.h"

#include "Base/values/ValueAccessors.h"

namespace {

// Entries that aren't maps are skipped, so a mood's index here can be lower than its index in the
// record.
std::vector<DateMood> readMoods(const engine::ValueVector& records) {
    std::vector<DateMood> moods;
    for (const engine::Value& record : records) {
        if (record.getType() == engine::Value::Type::Map) moods.emplace_back(record.asValueMap());
    }
    return moods;
}

}  // namespace

CustomDateProfile::CustomDateProfile(const engine::ValueMap& record)
    : LocalizedProfile(record),
      title(stringForKey(record, "title")),
      description(stringForKey(record, "description")),
      locationBackground(stringForKey(record, "locationBackground")),
      pinIcon(stringForKey(record, "pinIcon")),
      conversationId(intForKey(record, "conversationId")),
      lovePointsThreshold(intForKey(record, "lovePointsThreshold")),
      positionX(intForKey(record, "positionX")),
      positionY(intForKey(record, "positionY")),
      PCOutfits(getIntVectorFromValueVector(valueVectorForKey(record, "PCOutfits"))),
      PCHairstyles(getIntVectorFromValueVector(valueVectorForKey(record, "PCHairstyles"))),
      npcOutfits(DateOutfitLists::parse(valueMapForKey(record, "NPCOutfits"))),
      moods(readMoods(valueVectorForKey(record, "moods"))) {}

void CustomDateProfile::setLocalizedText(const engine::ValueMap& entry) {
    setLocalizedTextIfItExists(entry, description, "description");
    setLocalizedTextIfItExists(entry, title, "title");
}

// With moods "calm" and "wild", asking for "shy" gives "calm". The pointer leads into the moods
// vector, so it holds only while the profile lives and that vector is unchanged.
const DateMood* CustomDateProfile::getDateMoodByName(std::string_view name) const {
    for (const DateMood& mood : moods) {
        if (mood.name == name) return &mood;
    }
    return moods.empty() ? nullptr : &moods.front();
}
