/*
 * Reads, flips and draws one flag of DebugSettings through a pointer to member, so that the same
 * three functions serve whichever flag a menu's table names.
 */
#include "settings/debug/DebugSwitch.h"

#include "Base/layout/QELLayer.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "settings/debug/DebugSettings.h"

using namespace engine;

bool DebugSwitch::isInFirstState() const {
    static const DebugSettings kDefaults;
    const DebugSettings* settings = DebugSettings::get();
    // The comparison lets either value be the first state: with firstState false, a flag that is
    // false gives true here.
    return (settings ? *settings : kDefaults).*flag == firstState;
}

void DebugSwitch::flip() const {
    if (DebugSettings* settings = DebugSettings::get()) settings->*flag ^= true;
}

void DebugSwitch::show(QELLayer& screen) const {
    const bool first = isInFirstState();
    screen.setLabel(label, first ? firstText : secondText);
    screen.node<Label>(label).setTextColor(first ? firstColor : Color4B(colors::kWhite));
    if (button.empty()) return;
    MenuItem& item = screen.node<MenuItem>(button);
    first ? item.selected() : item.unselected();
}
