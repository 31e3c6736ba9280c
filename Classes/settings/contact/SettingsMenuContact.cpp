// Help from the settings page. The support library's ticket screen comes later; until then, and whenever that screen
// cannot be used, the player's mail application opens a prepared message to the support address.

#include <cstdio>

#include "Base/server/QRSDataManager.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "settings/contact/SupportAddress.h"
#include "settings/contact/SupportEmail.h"
#include "settings/menu/SettingsMenu.h"

namespace {

constexpr std::string_view kSubject = "Support Request - [Lumiq]";
constexpr std::string_view kLineEnd = "\r\n";

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

std::string supportEmailLink() {
    std::string body = "Orvalo ID: " + QRSDataManager::getUsername() + std::string(kLineEnd);
    if (const std::string udid = QRSDataManager::getUdid(); !udid.empty()) {
        body += "Device ID: " + udid + std::string(kLineEnd);
    }
    body += "Version: " + IosFunctions::getBundleVersion() + " (" + IosFunctions::getBuildNumber() + ")";
    body += std::string(kLineEnd) + std::string(kLineEnd);
    return "mailto:" + supportEmailAddress() + "?subject=" + urlEncode(kSubject) + "&body=" + urlEncode(body);
}

namespace {

void openSupportEmail() {
    IosFunctions::openURL(supportEmailLink());
}

}  // namespace

void SettingsMenu::contactButtonClicked() {
    AnalyticsController::buttonClicked("Help", {}, "Settings");
    openSupportEmail();
}
