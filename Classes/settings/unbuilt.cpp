// What other features call here but is not built yet. Each body answers as if the feature were switched off.

#include "settings/contact/SupportEmailPopup.h"
#include "settings/profile/PlayerProfileController.h"

SupportEmailPopup* SupportEmailPopup::create(const std::string&, OnConfirm) {
    return nullptr;
}
