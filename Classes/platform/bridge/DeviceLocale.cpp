/*
 * Asks Java for the device's codes on each call, keeping no copy; a language saved in the game
 * replaces the language code but never the country.
 */
#include "platform/bridge/DeviceLocale.h"

#include "Base/localization/LocalizationController.h"
#include "platform/bridge/JavaClasses.h"

std::string getDeviceCountryCode() {
    return kAndroidFunctions.ask<std::string>("getCountryCode");
}

std::string getDeviceCountryCodeISO3() {
    return kAndroidFunctions.ask<std::string>("getCountryCodeISO3");
}

std::string getDeviceLanguageCode() {
    return kAndroidFunctions.ask<std::string>("getLanguageCode");
}

std::string getUserCountryCode() {
    return getDeviceCountryCode();
}

std::string getUserCountryCodeISO3() {
    return getDeviceCountryCodeISO3();
}

std::string getUserLanguageCode() {
    const std::string chosen = LocalizationController::getSavedLanguageCode();
    // A saved "fr" wins on a device set to "en".
    return chosen.empty() ? getDeviceLanguageCode() : chosen;
}
