#include "host/java/StorePrice.h"

#include <fmt/format.h>

namespace host {

std::string storePrice(double priceInDollars) {
    return fmt::format("€{:.2f}", priceInDollars);
}

}  // namespace host
