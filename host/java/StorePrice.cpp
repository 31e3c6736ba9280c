#include "host/java/StorePrice.h"

#include <algorithm>

#include <fmt/format.h>

namespace host {

std::string storePrice(double priceInDollars, std::string_view language) {
    std::string figure = fmt::format("{:.2f}", priceInDollars);
    if (language != "es") return "€" + figure;
    // A comma for the decimals, and the sign after the figure, held to it by a space that does not break.
    std::ranges::replace(figure, '.', ',');
    return figure + "\u00a0€";
}

}  // namespace host
