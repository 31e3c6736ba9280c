#pragma once

#include <string>
#include <string_view>

namespace host {

/// What the phone's store asks for a product, written as the store writes it in the phone's language: "€4.99" in
/// English, "4,99 €" in Spanish. A real store is told each product's price in each country's money; the stand-in sells
/// at a euro to the content's dollar, and the web shop beside the server asks the same, in its page's language.
std::string storePrice(double priceInDollars, std::string_view language);

}  // namespace host
