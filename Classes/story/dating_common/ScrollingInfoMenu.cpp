#include "story/dating_common/ScrollingInfoMenu.h"

#include "engine/scene/Node.h"

using namespace engine;

namespace {

/// Below the text, and the same again above it.
constexpr float kTextMargin = 15;

}  // namespace

bool ScrollingInfoMenu::initScrolling(std::string_view layoutFile) {
    if (!init(layoutFile)) return false;
    setAppearance();
    return true;
}

void ScrollingInfoMenu::setAppearance() {
    Node& column = node("scrollNode");
    Node& description = node("descriptionNode");
    const AutoManagedPtr<Node> kept(&description);
    description.removeFromParent(/*cleanup=*/false);
    description.setPosition(column.getContentSize().width / 2, scaled(kTextMargin));
    column.addChild(&description);
    column.setContentSize(
        {column.getContentSize().width, description.getBoundingBox().size.height + scaled(2 * kTextMargin)});
    setScrollableLayer();
}
