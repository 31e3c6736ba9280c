#pragma once

#include <functional>
#include <string>

class IconGenericPopup;

/// The fan gifts' dialog under the game's logo, with an empty title. The texts are English, and translated here.
struct FanGiftsLogoPopup {
    std::string text;
    std::string confirm;
    std::function<void()> onConfirm;
    /// Empty for a single button.
    std::string cancel;
    /// A touch beside the dialog closes it.
    bool outsideTouchCloses = false;
};

IconGenericPopup* createFanGiftsLogoPopup(const FanGiftsLogoPopup& popup);
