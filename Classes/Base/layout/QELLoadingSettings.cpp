/*
 * Connects a layout's button names to handlers: a lookup asks the responder first and the added
 * selectors second, and a complete pair of object and handler is then installed as a menu item's
 * callback.
 */
#include "Base/layout/QELLoadingSettings.h"

#include "Base/layout/QELDeviceInfo.h"
#include "Base/layout/QELResponder.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

void QELSelector::setupMenuItem(MenuItem& item) const {
    if (!isComplete()) return;
    // The pair is copied into the callback, so the settings may go first; the target is a plain
    // pointer and must outlive its use.
    item.setCallback([selector = *this](MenuItem* sender) { selector.function(*selector.target, *sender); });
}

QELLoadingSettings QELLoadingSettings::forDevice() {
    const float scale = QELDeviceInfo::getDeviceScale();
    return {.imageScale = scale, .fontScale = scale, .layoutScale = scale};
}

void QELLoadingSettings::addSelector(std::string_view name, Ref* target, Handler function) {
    const QELSelector selector{target, function};
    // Incomplete pairs and empty names are dropped; a repeated name replaces the earlier pair.
    if (selector.isComplete() && !name.empty()) selectors[std::string(name)] = selector;
}

QELSelector QELLoadingSettings::getSelector(std::string_view name) const {
    if (responder) {
        const QELSelector answer{responder->getTarget(), responder->getHandleForSelector(name)};
        if (answer.isComplete()) return answer;
    }
    const auto added = selectors.find(name);
    return added == selectors.end() ? QELSelector{} : added->second;
}
