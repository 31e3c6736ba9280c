// Help from the settings page: the support library's ticket screen, once the player has given and confirmed a contact
// address; and whenever that screen cannot be used, the player's mail application with a prepared message to the
// support address.

#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSDataManager.h"
#include "Base/threads/ThreadController.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/bridge/IosFunctions.h"
#include "platform/support/SupportContext.h"
#include "platform/support/SupportController.h"
#include "settings/contact/SupportAddress.h"
#include "settings/contact/SupportEmail.h"
#include "settings/contact/SupportEmailPopup.h"
#include "settings/menu/SettingsMenu.h"
#include "settings/popups/SmallGenericPopup.h"
#include "settings/purchases/UserPurchaseState.h"

using corvane::support::SupportContext;
using corvane::support::SupportController;

namespace {

constexpr std::string_view kSubject = "Support Request - [Lumiq]";
constexpr std::string_view kAppName = "Lumiq";
// A mailto body needs the CR LF pair for a line break; urlEncode turns it into %0D%0A in the link.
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
        // The cast keeps bytes from 0x80 up positive. Where char is signed they would be negative,
        // and the shift below would index outside kHex. UTF-8 text is thus encoded byte by byte:
        // é, stored as C3 A9, becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            // The high four bits come first, then the low four: a space is 0x20 and gives %20, an
            // opening bracket is 0x5B and gives %5B.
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
    // Only the two values are encoded. The separators between them must stay literal for the link
    // to be split into its fields, while an ampersand inside the body is escaped and so cannot
    // start a new field.
    return "mailto:" + supportEmailAddress() + "?subject=" + urlEncode(kSubject) + "&body=" + urlEncode(body);
}

namespace {

void openSupportEmail() {
    IosFunctions::openURL(supportEmailLink());
}

SupportContext ticketContext() {
    SupportContext context;
    context.set("app_name", std::string(kAppName))
        .set("app_version", IosFunctions::getBundleVersion())
        .set("player_id", QRSDataManager::getUsername())
        .set("chapters_read", static_cast<double>(ActiveConversationsState::get().chaptersRead))
        .set("iap_total", static_cast<double>(UserPurchaseState::get().totalMoneySpentGems))
        .set("language", LocalizationController::get().getAppliedLanguageCode());
    return context;
}

// Both kinds of failure end in the prepared mail: a false from openTicket is handled here at once,
// and a later failure arrives through onFailed. The user is set before the screen is opened.
void openSupportTicket() {
    SupportController::setUser(QRSDataManager::getUsername());
    // The library reports a screen that fails later from the Java side's thread.
    const auto onFailed = [] { runOnGLThread(openSupportEmail); };
    if (!SupportController::openTicket(ticketContext(), onFailed)) openSupportEmail();
}

// Declared ahead because the two popups lead to each other: a valid entry opens the confirmation,
// and Fix there reopens the entry with the same address filled in.
void showSupportEmailPopup(const std::string& email);

// The button handlers capture the address by value, since they run after this function has
// returned and its reference may be gone.
void showSupportEmailConfirmation(const std::string& email) {
    SmallGenericPopup* popup = SmallGenericPopup::create(
        LocalizedText::createAndTranslate("Confirm your email"),
        LocalizedText::createWithoutTranslating(LocalizedText::createAndTranslate("We will reply to this email:").text +
                                                "\n" + email),
        LocalizedText::createAndTranslate("Confirm"),
        [email] {
            // If the support library does not take the address, no ticket is opened and the player
            // gets the prepared mail.
            if (SupportController::setEmail(email)) {
                openSupportTicket();
            } else {
                openSupportEmail();
            }
        },
        LocalizedText::createAndTranslate("Fix"), [email] { showSupportEmailPopup(email); });
    if (!popup) return;
    popup->ignoreOutsideTouch = true;
    HudLayer::get().showPopup(popup, Show::Queued);
}

void showSupportEmailPopup(const std::string& email) {
    SupportEmailPopup* popup =
        SupportEmailPopup::create(email, [](const std::string& typed) { showSupportEmailConfirmation(typed); });
    if (popup) HudLayer::get().showPopup(popup, Show::Queued);
}

}  // namespace

// An address that the library already has skips both popups. Otherwise the way to the ticket is
// entry, confirmation and setEmail, and cancelling the entry ends it there.
void SettingsMenu::contactButtonClicked() {
    AnalyticsController::buttonClicked("Help", {}, "Settings");
    if (!SupportController::isAvailable()) {
        openSupportEmail();
    } else if (SupportController::hasEmail()) {
        openSupportTicket();
    } else {
        showSupportEmailPopup({});
    }
}
