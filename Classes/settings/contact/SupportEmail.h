#pragma once

#include <string>
#include <string_view>

/// Percent-encoding for a link: letters, digits and "-._~" stay, every other byte becomes "%" and two upper-case
/// hexadecimal digits.
std::string urlEncode(std::string_view text);

/// The "mailto:" link of a prepared message to the support address: the player's server name, the device id when
/// there is one, and the app's version and build.
std::string supportEmailLink();
