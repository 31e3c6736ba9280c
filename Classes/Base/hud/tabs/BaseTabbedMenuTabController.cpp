/*
 * Makes the default icon at the device's scale, or returns null if its picture can't be created.
 */
#include "Base/hud/tabs/BaseTabbedMenuTabController.h"

#include "Base/layout/QELDeviceInfo.h"
#include "engine/render/Sprite.h"

engine::Node* BaseTabbedMenuTabController::getTabDeselectedIconNode() const {
    engine::Sprite* icon = engine::Sprite::create(getDeselectedIconFileName());
    if (icon) icon->setScale(QELDeviceInfo::getDeviceScale());
    return icon;
}
