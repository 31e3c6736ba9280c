/*
 * Names the saved fields of a reward, its kind and amount.
 */
#include "store/rewards/RewardData.h"

#include "Base/saving/FieldList.h"

const FactoryRegister<RewardData> registration("RewardData");

void RewardData::listFields(FieldList& field) {
    field("type", type);
    field("amount", amount);
}
