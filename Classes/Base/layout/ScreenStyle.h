#pragma once

#include "engine/core/Geometry.h"

/// The options of `QELLayer::initScreen`.
struct ScreenStyle {
    bool dimmed = false;  ///< A black background lies behind it.
    engine::Size size{};  ///< Zero stands for the window's.
    bool withFooter = false;
};

/// What lies between a popup and the screen below.
enum class Backdrop {
    None,
    Dimmed,   ///< The black background, there at once.
    FadesIn,  ///< The black overlay, faded in over 0.25 s.
};

/// How a popup's "rootNode" arrives.
enum class Entrance {
    None,
    Rises,  ///< From below the window, in 0.3 s.
};

/// How a popup's "rootNode" leaves.
enum class Exit {
    AtOnce,
    Implodes,
    Sinks,  ///< Below the window, in 0.3 s.
};

/// The options of `QELLayer::initPopup`. Most popups need none.
struct PopupStyle {
    Backdrop backdrop = Backdrop::Dimmed;
    Entrance entrance = Entrance::Rises;
    Exit exit = Exit::Implodes;
    engine::Size size{};
};
