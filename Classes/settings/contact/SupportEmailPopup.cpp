#include "settings/contact/SupportEmailPopup.h"

#include "Base/touch/TextEntry.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "platform/support/SupportController.h"

using corvane::support::SupportController;
using namespace engine;

namespace {

/// The placeholder, which reads as an example and not as anybody's mailbox.
constexpr std::string_view kSampleAddress = "name@example.com";
/// The longest address that is valid.
constexpr int kMaxLength = 254;

LocalizedText translated(std::string_view english) {
    return LocalizedText::createAndTranslate(english);
}

}  // namespace

SupportEmailPopup* SupportEmailPopup::create(const std::string& email, OnConfirm onConfirm) {
    return createObjectFunction<SupportEmailPopup>(email, std::move(onConfirm));
}

bool SupportEmailPopup::init(const std::string& email, OnConfirm onConfirm) {
    if (!BaseGenericPopup::init(
            translated("Enter your email"), translated(kSampleAddress), translated("Continue"), [] {},
            translated("Cancel"), nullptr)) {
        return false;
    }
    onConfirm_ = std::move(onConfirm);
    if (Node* well = findNode("fieldWell")) well->setVisible(true);
    editBox_ = replaceLabelWithEditBox(node<Label>("descriptionLabel"), {}, kMaxLength, /*allowEmoji=*/true);
    // The address reads as firmly as the title; the sample stays soft.
    editBox_->setFontColor(node<Label>("titleLabel").getTextColor());
    editBox_->setName("emailEditBox");
    editBox_->setInputMode(EditBox::InputMode::EmailAddress);
    if (!email.empty()) editBox_->setString(email);
    ignoreOutsideTouch = true;
    return true;
}

void SupportEmailPopup::confirmButtonClicked() {
    const std::string email = SupportController::normalizeEmail(editBox_->getString());
    if (!SupportController::isValidEmail(email)) return showInvalidEmailMessage();
    const OnConfirm onConfirm = onConfirm_;
    // A second tap before the popup has gone must not answer it again.
    setTouchEnabledOnScreen(false);
    exitMenu();
    if (onConfirm) onConfirm(email);
}

void SupportEmailPopup::showInvalidEmailMessage() {
    node<Label>("titleLabel").setString(translated("Please enter a valid email"));
}
