/*
 * Fills the info page and makes it scroll. init places the text 15 scaled units above the bottom
 * of the column and makes the column as tall as the text plus 30, before the page is fitted to it
 * and scrolling is turned on.
 */
#include "ai_characters/tab/AICharactersInfoMenu.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/NodeLayout.h"

using namespace engine;

namespace {

constexpr float kTextBottom = 15;
constexpr float kTextSlack = 30;

}  // namespace

AICharactersInfoMenu* AICharactersInfoMenu::create() {
    return createObjectFunction<AICharactersInfoMenu>();
}

bool AICharactersInfoMenu::init() {
    if (!BaseInfoMenu::init("AICharactersInfoMenu.plist")) return false;
    const float s = QELDeviceInfo::getDeviceScale();
    Node& column = node("scrollNode");
    Node& text = node("descriptionNode");
    text.setPosition(column.getContentSize().width / 2, kTextBottom * s);
    setContentHeight(column, text.getBoundingBox().size.height + kTextSlack * s);
    fitPageToScrollNode();
    setScrollableLayer();
    return true;
}

void AICharactersInfoMenu::onEnter() {
    // The menu can be entered while there is no HUD, and then there is no header to change.
    if (HudLayer::exists()) HudHeader::get().hideGems(/*animated=*/true);
    QELLayer::onEnter();
}
