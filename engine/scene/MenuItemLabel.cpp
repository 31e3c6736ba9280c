/*
 * Shows a button's state on its label: colour for disabled, scale for pressed. The zoom runs as a
 * tagged action, and the tag tells whether the scale is at rest or on its way.
 */
#include "engine/scene/MenuItemLabel.h"

#include <utility>

#include "engine/actions/Actions.h"

namespace engine {

namespace {

constexpr int kZoomTag = 0x200A;
constexpr float kZoomDuration = 0.1f;
constexpr Color3B kDisabledColor{126, 126, 126};

}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    return createObjectFunction<MenuItemLabel>(label, std::move(callback));
}

MenuItemLabel::MenuItemLabel() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

bool MenuItemLabel::init(Node* label, Callback callback) {
    setLabel(label);
    return MenuItem::init(std::move(callback));
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_) return;
    removeChild(std::exchange(label_, label));
    if (!label) return;
    enabledColor_ = label->getColor();
    label->setAnchorPoint(anchor::kBottomLeft);
    setContentSize(label->getContentSize());
    addChild(label);
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (label_ && enabled != isEnabled()) {
        // Saved only on a real change; disabling twice would otherwise save the grey as the
        // enabled colour.
        if (!enabled) enabledColor_ = label_->getColor();
        label_->setColor(enabled ? enabledColor_ : kDisabledColor);
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    // Not taken during a zoom: pressed again at 1.1 on the way back to 1, the item would grow to
    // 1.32 instead of 1.2.
    if (!isSelected() && !getActionByTag(kZoomTag)) restingScale_ = getScale();
    MenuItem::selected();
    zoomTo(restingScale_ * selectedScaleFactor_);
}

// Does not ask whether the item is enabled, so one disabled while pressed still shrinks back.
void MenuItemLabel::unselected() {
    if (!isSelected()) return;
    MenuItem::unselected();
    zoomTo(restingScale_);
}

void MenuItemLabel::activate() {
    // The callback finds the item at rest.
    if (isEnabled() && getActionByTag(kZoomTag)) {
        stopActionByTag(kZoomTag);
        setScale(restingScale_);
    }
    MenuItem::activate();
}

void MenuItemLabel::zoomTo(float scale) {
    stopActionByTag(kZoomTag);
    runAction(scaleTo(kZoomDuration, scale), kZoomTag);
}

}  // namespace engine
