/*
 * Follows one touch at a time across the items. `tracking_` lasts from the claim to the end of the
 * touch, while `pressedItem_` may be null in between, when the finger is beside the items.
 */
#include "engine/scene/Menu.h"

#include <utility>

namespace engine {

Menu* Menu::create() {
    return createObjectFunction<Menu>();
}

Menu::Menu() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    Layer::setTouchEnabled(true);
}

MenuItem* Menu::getItemAt(Vec2 worldPoint) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->isPointInRect(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracking_ || !enabled_ || !isVisibleInTree()) return false;
    MenuItem* item = getItemAt(touch.getLocation());
    if (!item) return false;
    tracking_ = true;
    press(item);
    return true;
}

// Sliding off an item lets it go without activating it; sliding onto one presses it.
void Menu::onTouchMoved(const Touch& touch) {
    if (!tracking_) return;
    MenuItem* item = getItemAt(touch.getLocation());
    if (item == pressedItem_) return;
    letGo(false);
    if (item) press(item);
}

// Activates the item that the last move left pressed. It is let go first, so the callback finds it
// released, and both pointers keep menu and item alive if the callback removes them.
void Menu::onTouchEnded(const Touch& /*touch*/) {
    const AutoManagedPtr<Menu> held = this;
    const AutoManagedPtr<MenuItem> item = pressedItem_;
    tracking_ = false;
    letGo(true);
    if (item) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    abandonTouch();
}

void Menu::setTouchEnabled(bool enabled) {
    if (isTouchEnabled() && !enabled) abandonTouch();
    Layer::setTouchEnabled(enabled);
}

void Menu::onExit() {
    abandonTouch();
    Layer::onExit();
}

// The pointer does not own the item, so it must be forgotten here. The touch is still tracked and
// can press another item.
void Menu::removeChild(Node* child, bool cleanup) {
    if (child == pressedItem_) pressedItem_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::press(MenuItem* item) {
    pressedItem_ = item;
    wasAlreadySelected_ = item->isSelected();
    if (wasAlreadySelected_) return;
    item->selected();
    report(*item, false);
}

void Menu::letGo(bool activating) {
    MenuItem* item = std::exchange(pressedItem_, nullptr);
    if (!item || wasAlreadySelected_) return;
    item->unselected();
    report(*item, activating);
}

void Menu::abandonTouch() {
    tracking_ = false;
    letGo(false);
}

void Menu::report(MenuItem& item, bool activating) {
    // Calls a copy, since the callback may set another in its place.
    if (const SelectionCallback callback = selectionChanged_) callback(&item, activating);
}

}  // namespace engine
