#pragma once

#include <string>

namespace host {

/// What the phone's store asks for a product. A real store is told each product's price in each country's money; the
/// stand-in sells at a euro to the content's dollar, and the web shop beside the server asks the same.
std::string storePrice(double priceInDollars);

}  // namespace host
