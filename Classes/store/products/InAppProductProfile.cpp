#include "store/products/InAppProductProfile.h"

#include "Base/values/ValueAccessors.h"

InAppProductProfile::InAppProductProfile(const engine::ValueMap& record)
    : Profile(record),
      productId(stringForKey(record, "productId")),
      productName(stringForKey(record, "productName")),
      priceInDollars(floatForKey(record, "priceInDollars")),
      localPrice(priceInDollars),
      localPriceWithCurrency(stringForKey(record, "localPriceWithCurrency")) {}
