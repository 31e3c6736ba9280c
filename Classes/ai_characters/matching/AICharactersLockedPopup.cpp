#include "ai_characters/matching/AICharactersLockedPopup.h"

#include <cmath>

#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Below the sentence of a popup without buttons.
constexpr float kFootWithoutButtons = 24;

}  // namespace

AICharactersLockedPopup* AICharactersLockedPopup::create(Node* icon, LocalizedText title, LocalizedText text,
                                                         LocalizedText button, Callback action) {
    return createObjectFunction<AICharactersLockedPopup>(icon, std::move(title), std::move(text), std::move(button),
                                                         std::move(action));
}

bool AICharactersLockedPopup::init(Node* icon, LocalizedText title, LocalizedText text, LocalizedText button,
                                   Callback action) {
    if (!BaseGenericPopup::init(std::move(title), std::move(text), std::move(button), std::move(action), {}, {})) {
        return false;
    }
    setIcon(icon);
    // A popup that only informs has no buttons, and no room kept for them.
    if (!node("menuNode").isVisible()) dropTheButtonsRoom();
    return true;
}

void AICharactersLockedPopup::dropTheButtonsRoom() {
    const Node& buttons = node("menuNode");
    const float freed = buttons.getPositionY() + (1 - buttons.getAnchorPoint().y) * buttons.getContentSize().height -
                        scaled(kFootWithoutButtons);
    Node& card = rootNode();
    const Size size = card.getContentSize();
    if (freed <= 0 || freed >= size.height) return;
    // The card shrinks about its middle: what it holds comes down with its top, and its ground shrinks with it.
    for (Node* child : card.getChildren()) {
        // A picture keeps its size in pixels, under the device's scale.
        if (const Rect box = child->getBoundingBox(); std::abs(box.size.height - size.height) < 1) {
            child->setContentSize(child->getContentSize() - Size{0, freed / child->getScaleY()});
            child->setPositionY(child->getPositionY() * (size.height - freed) / size.height);
        } else {
            child->setPositionY(child->getPositionY() - freed);
        }
    }
    card.setContentSize(size - Size{0, freed});
}

void AICharactersLockedPopup::setIcon(Node* icon) {
    if (!icon) return;
    Node& holder = node("iconNode");
    const float height = icon->getContentSize().height;
    if (height > 0) icon->setScale(holder.getContentSize().height / height);
    icon->setAnchorPoint(anchor::kCenter);
    icon->setPosition(holder.getContentSize().center());
    holder.addChild(icon);
}
