#include "ai_characters/matching/AICharactersLockedPopup.h"

#include "engine/scene/Node.h"

using namespace engine;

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
    return true;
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
