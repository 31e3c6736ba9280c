#pragma once

#include <string_view>

#include "engine/core/Color.h"

class QELLayer;
struct DebugSettings;

/// One switch of a debug menu: a flag of `DebugSettings`, the label that names its state, and perhaps a button that
/// shows it selected. In the first state the label has the switch's colour and the button is selected; in the second
/// the label is white. Menus keep a table of these and show and flip them all alike.
struct DebugSwitch {
    bool DebugSettings::*flag;
    /// The flag's value in the first state.
    bool firstState;
    std::string_view firstText;
    std::string_view secondText;
    std::string_view label;
    /// Empty for a switch without a button of its own.
    std::string_view button = {};
    engine::Color4B firstColor = {212, 6, 117, 255};

    /// Without a flag block the flags read as the block's defaults, and flipping does nothing.
    bool isInFirstState() const;
    void flip() const;
    void show(QELLayer& screen) const;
};
