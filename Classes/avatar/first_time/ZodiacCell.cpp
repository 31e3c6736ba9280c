/*
 * Builds a zodiac button by loading a whole layout and then keeping just the button, which moves
 * to the caller's menu. The name and picture are filled in first, while the layout can still find
 * them.
 */
#include "avatar/first_time/ZodiacCell.h"

#include "Base/content/ZodiacProfile.h"
#include "Base/layout/QELLayer.h"
#include "Base/nodes/NodeTree.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

MenuItem& addZodiacCell(const ZodiacProfile& sign, Menu& menu, std::function<void(MenuItem* cell)> onTap) {
    QELLayer* layout = QELLayer::create("ZodiacCell.plist");
    layout->setLabel("zodiacName", sign.zodiacName);
    layout->node<Sprite>("zodiacImage").setTexture(sign.bigIcon);
    auto& cell = layout->node<MenuItem>("zodiacCell");
    cell.setTag(sign.profileId);
    cell.setCallback(std::move(onTap));
    changeNodeParent(cell, menu);
    return cell;
}
