#pragma once

#include <functional>
#include <vector>

#include "Base/localization/LocalizedText.h"

/// A dialog of the operating system's own, for what must be said even when the game's screens cannot be used.
struct NativeAlert {
    using Callback = std::function<void()>;

    struct Button {
        LocalizedText text;
        Callback callback;  ///< May be empty.
    };

    /// The second and the third button are left out when they have no text.
    NativeAlert(LocalizedText title, LocalizedText message, LocalizedText firstText, Callback firstCallback = {},
                LocalizedText secondText = {}, Callback secondCallback = {}, LocalizedText thirdText = {},
                Callback thirdCallback = {});

    LocalizedText title;
    LocalizedText message;
    std::vector<Button> buttons;
};
