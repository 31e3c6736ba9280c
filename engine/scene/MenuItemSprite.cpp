/*
 * Keeps up to three pictures as children and shows one of them by the item's state. Every change
 * of state or picture ends in `showCurrentImage`, which sets the visibility of all three anew.
 */
#include "engine/scene/MenuItemSprite.h"

#include <utility>

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createObjectFunction<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite::MenuItemSprite() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return MenuItem::init(std::move(callback));
}

void MenuItemSprite::setNormalImage(Node* image) {
    // The button takes its size from the normal picture alone, and keeps it when that picture is
    // removed.
    if (image && image != normal_) setContentSize(image->getContentSize());
    replaceImage(normal_, image);
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::replaceImage(AutoManagedPtr<Node>& slot, Node* image) {
    if (image == slot) return;
    // Held so that its z order can still be read after it is removed.
    const AutoManagedPtr<Node> old = std::exchange(slot, image);
    removeChild(old);
    if (!image) return showCurrentImage();
    image->setAnchorPoint(anchor::kBottomLeft);
    addChild(image, old ? old->getLocalZOrder() : image->getLocalZOrder());
    if (old) {
        // A picture that replaces another is drawn where that one was: under the children of its z order that the
        // button holds already, such as its caption. Setting a z order again draws a child after its equals.
        const int z = image->getLocalZOrder();
        // Sorted first, so that the loop meets the children in drawing order and keeps it among
        // them. From caption, badge, picture, moving the caption and then the badge to the end
        // gives picture, caption, badge.
        sortAllChildren();
        // A copy, as changing z orders may reorder the list being walked.
        const Children children = getChildren();
        for (const AutoManagedPtr<Node>& child : children) {
            if (child.get() == image || child->getLocalZOrder() != z) continue;
            child->setLocalZOrder(z + 1);
            child->setLocalZOrder(z);
        }
    }
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage() {
    // Disabled wins over selected, and a state without a picture falls back to the normal one.
    const Node* wanted = !isEnabled() ? disabled_ : isSelected() ? selected_ : normal_;
    if (!wanted) wanted = normal_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == wanted);
    }
}

}  // namespace engine
