#pragma once

#include <functional>
#include <string>

#include "settings/popups/BaseGenericPopup.h"

/// Asks for the contact address that the support screen needs, and hands a valid one, trimmed, to its creator.
class SupportEmailPopup : public BaseGenericPopup {
public:
    using OnConfirm = std::function<void(const std::string& email)>;

    /// Prefilled with `email`. The creator shows it; null when the layout is missing.
    static SupportEmailPopup* create(const std::string& email, OnConfirm onConfirm);
};
