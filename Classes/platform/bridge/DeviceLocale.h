#pragma once

#include <string>

/// The device's locale. Each code is empty when the Java side cannot tell.
std::string getDeviceCountryCode();
std::string getDeviceCountryCodeISO3();
std::string getDeviceLanguageCode();

/// The player's locale: the device's, unless a language was chosen in the game.
std::string getUserCountryCode();
std::string getUserCountryCodeISO3();
std::string getUserLanguageCode();
