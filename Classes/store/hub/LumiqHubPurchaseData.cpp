#include "store/hub/LumiqHubPurchaseData.h"

#include <limits>

#include "Base/saving/FieldList.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

const FactoryRegister<LumiqHubPurchaseData> registration("LumiqHubPurchaseData");

/// A number that an int cannot hold is left out, with an error: no package id or count of gems is that large, and
/// held at an int's end it would be another.
std::vector<int> intsForKey(const ValueMap& record, std::string_view key, std::string_view purchaseId) {
    std::vector<int> numbers;
    for (const Value& number : valueVectorForKey(record, key)) {
        const double value = number.asDouble();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            numbers.push_back(number.asInt());
        } else {
            logError("The web-shop purchase {} holds {} in \"{}\", which is past what the game counts. It is left out",
                     purchaseId, value, key);
        }
    }
    return numbers;
}

}  // namespace

LumiqHubPurchaseData::LumiqHubPurchaseData(const ValueMap& record)
    : purchaseTimestamp(doubleForKey(record, "purchaseTimestamp")),
      purchaseId(stringForKey(record, "purchaseId")),
      purchasedPackageProfileIds(intsForKey(record, "purchasedPackageProfileIds", purchaseId)),
      freeDailyRewards(intsForKey(record, "freeDailyRewards", purchaseId)) {}

void LumiqHubPurchaseData::listFields(FieldList& field) {
    field("purchaseTimestamp", purchaseTimestamp);
    field("purchaseId", purchaseId);
    field("purchasedPackageProfileIds", purchasedPackageProfileIds);
    field("freeDailyRewards", freeDailyRewards);
}
