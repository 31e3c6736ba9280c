#pragma once

/// Why a menu opens. It travels with the request to the menu and to its analytics.
enum class MenuOpenCause {
    Direct = 0,  ///< The player's own tap, and most code.
    InGameNotification = 1,
    PushNotification = 2,
    DeepLink = 3,
    WalletPopup = 4,
    FanGiftsCard = 5,
};
