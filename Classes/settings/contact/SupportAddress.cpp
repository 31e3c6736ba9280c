/*
 * Looks up the support address in the parameters at each call and falls back to a built-in one.
 */
#include "settings/contact/SupportAddress.h"

#include "Base/content/Parameters.h"

namespace {

constexpr std::string_view kDefaultAddress = "support@lumiq.game";

}  // namespace

std::string supportEmailAddress() {
    std::string address = stringForKey(Parameters::get().getParameters(), "supportEmail");
    return address.empty() ? std::string(kDefaultAddress) : address;
}
