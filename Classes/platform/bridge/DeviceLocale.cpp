#include "platform/bridge/DeviceLocale.h"

#include "engine/core/Settings.h"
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
    const std::string chosen = engine::Settings::get().getString("languageSetInGame");
    return chosen.empty() ? getDeviceLanguageCode() : chosen;
}
