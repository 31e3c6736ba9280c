#pragma once

#include <functional>
#include <string>

#include "settings/popups/BaseGenericPopup.h"

/// Asks for the contact address that the support screen needs, and hands a valid one, trimmed, to its creator. An
/// address that is not valid keeps the popup open with the error in its title; cancelling runs nothing.
class SupportEmailPopup : public BaseGenericPopup {
public:
    using OnConfirm = std::function<void(const std::string& email)>;

    /// Prefilled with `email`. The creator shows it; null when the layout is missing.
    static SupportEmailPopup* create(const std::string& email, OnConfirm onConfirm);
    using BaseGenericPopup::init;
    bool init(const std::string& email, OnConfirm onConfirm);

    void confirmButtonClicked() override;
    /// Puts the error into the title.
    void showInvalidEmailMessage();

protected:
    std::string getPlistName() const override { return "SmallGenericPopup.plist"; }

private:
    engine::EditBox* editBox_ = nullptr;
    OnConfirm onConfirm_;
};
