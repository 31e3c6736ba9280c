#include "store/hub/LumiqHubPurchaseData.h"

#include "Base/saving/FieldList.h"
#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace {

const FactoryRegister<LumiqHubPurchaseData> registration("LumiqHubPurchaseData");

std::vector<int> intsForKey(const ValueMap& record, std::string_view key) {
    std::vector<int> numbers;
    for (const Value& number : valueVectorForKey(record, key)) numbers.push_back(number.asInt());
    return numbers;
}

}  // namespace

LumiqHubPurchaseData::LumiqHubPurchaseData(const ValueMap& record)
    : purchaseTimestamp(doubleForKey(record, "purchaseTimestamp")),
      purchaseId(stringForKey(record, "purchaseId")),
      purchasedPackageProfileIds(intsForKey(record, "purchasedPackageProfileIds")),
      freeDailyRewards(intsForKey(record, "freeDailyRewards")) {}

void LumiqHubPurchaseData::listFields(FieldList& field) {
    field("purchaseTimestamp", purchaseTimestamp);
    field("purchaseId", purchaseId);
    field("purchasedPackageProfileIds", purchasedPackageProfileIds);
    field("freeDailyRewards", freeDailyRewards);
}
