#include "story/dating_common/ScrollingInfoMenu.h"

#include "engine/scene/Node.h"
#include "engine/text/LabelTTF.h"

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
    if (auto* text = dynamic_cast<Label*>(&description)) {
        // A single text is as tall as its lines, so that it scrolls rather than shrinks when it is long.
        const float width = text->getDimensions().width;
        text->setDimensions(width,
                            cloneLabelTTF(*text, DisplayText(text->getString()), {width, 0})->getContentSize().height);
    }
    const AutoManagedPtr<Node> kept(&description);
    description.removeFromParent(/*cleanup=*/false);
    description.setPosition(column.getContentSize().width / 2, scaled(kTextMargin));
    column.addChild(&description);
    column.setContentSize(
        {column.getContentSize().width, description.getBoundingBox().size.height + scaled(2 * kTextMargin)});
    fitPageToScrollNode();
    setScrollableLayer();
}
