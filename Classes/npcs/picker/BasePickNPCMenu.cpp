/*
 * Lets the player pick one NPC from a grid and reports the answer once the screen closes. init
 * only stores the callbacks; setAppearance must follow to build the cells, choose the first
 * selectable one and install the list that feeds taps to onCellsTapped. A cell's index is also its
 * node's tag, which ties selection, taps and the subclass's answers together. Confirming and
 * closing each take their callback out of the member before use.
 */
#include "npcs/picker/BasePickNPCMenu.h"

#include "Base/layout/ScrollList.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// In design points
constexpr float kCellInset = 140;
constexpr float kFirstRowDrop = 90;
constexpr float kRowHeight = 200;
constexpr float kScrollPadding = 10 + 30;

}  // namespace

bool BasePickNPCMenu::init(std::string_view layoutFile, OnPicked onPicked, Callback onClosed) {
    // No dim of its own: a layout that must hide what lies around its card gives itself a ground.
    if (!initScreen(layoutFile)) return false;
    onPicked_ = std::move(onPicked);
    onClosed_ = std::move(onClosed);
    return true;
}

Handler BasePickNPCMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"confirmClicked", &BasePickNPCMenu::onConfirmClicked}});
}

void BasePickNPCMenu::setAppearance(int columns, float scale, float extraHeight) {
    Node& body = node("body");
    setContentWidth(body, body.getContentSize().width * scale);
    Node& cells = node("cellsNode");
    const Size area = cells.getContentSize();
    const int count = getNPCCount();
    // The first and last columns stand an inset from the edges. For an area 1000 wide, 4 columns
    // and scaled() changing nothing, the step is 240 and the cells are at 140, 380, 620 and 860.
    const float step = (area.width - 2 * scaled(kCellInset)) / static_cast<float>(columns - 1);
    float rowY = area.height - scaled(kFirstRowDrop);
    for (int index = 0; index < count; ++index) {
        const int column = index % columns;
        if (index > 0 && column == 0) rowY -= scaled(kRowHeight);
        Node& cell = detachAndClone("npcCell");
        setCellAppearance(index, cell);
        cell.setPosition(scaled(kCellInset) + static_cast<float>(column) * step, rowY);
        cell.setTag(index);
        cell.setVisible(true);
        cells.addChild(&cell);
        if (!selectedCell_ && isCellSelectable(index)) selectedCell_ = index;
    }
    // Sets both states, so every cloned cell starts with its mark and opacity right, even when
    // none is selected.
    for (int index = 0; index < count; ++index) setCellSelected(index, selectedCell_ == index);
    cells.setScale(scale);

    // It scrolls inside the node that holds it, which leaves the rest of the body to the buttons.
    Node& content = node("scrollableNode");
    list_ = &ScrollList::install(*content.getParent(), content);
    list_->setLength(getGridLength(count, columns, scale, extraHeight));
    list_->onTap = [this](const Touch& touch) { onCellsTapped(touch); };
    node<MenuItem>("confirmButton").setEnabled(selectedCell_.has_value());
}

float BasePickNPCMenu::getGridLength(int count, int columns, float scale, float extraHeight) {
    // Rounds up: 9 cells in 4 columns give 3 rows.
    const int rows = count > 0 ? (count - 1) / columns + 1 : 0;
    return (scaled(extraHeight + kScrollPadding) + scaled(kRowHeight) * static_cast<float>(rows)) * scale;
}

// The name label and icon holder may each be absent from the cell, and a null icon leaves the
// holder empty.
void BasePickNPCMenu::setCellAppearance(int index, Node& cell) {
    if (auto* name = dynamic_cast<Label*>(cell.getChildByTag(kNameTag)))
        name->setString(LocalizedText::createWithoutTranslating(getNPCName(index)));
    if (Node* holder = cell.getChildByTag(kIconTag)) {
        if (Node* icon = getNPCIcon(getNPCId(index), cell.getContentSize().width)) holder->addChild(icon);
    }
}

// Changes only the look; selectedCell_ is the caller's to update.
void BasePickNPCMenu::setCellSelected(int index, bool selected) {
    Node* cell = node("cellsNode").getChildByTag(index);
    if (!cell) return;
    if (Node* mark = cell->getChildByTag(kSelectionTag)) mark->setVisible(selected);
    if (Node* icon = cell->getChildByTag(kIconTag)) icon->setOpacity(selected ? 127 : 255);
}

void BasePickNPCMenu::onCellsTapped(const Touch& touch) {
    Node& cells = node("cellsNode");
    // Bounding boxes are in the parent's space, so the conversion accounts for the grid's scale
    // and scrolling.
    const Vec2 point = cells.convertToNodeSpace(touch.getLocation());
    for (Node* cell : cells.getChildren()) {
        if (!cell->getBoundingBox().contains(point)) continue;
        const int tapped = cell->getTag();
        if (!isCellSelectable(tapped)) return onUnselectableCellTapped(tapped);
        // Tapping the selected cell again does not deselect it.
        if (selectedCell_ == tapped) return;
        if (selectedCell_) setCellSelected(*selectedCell_, false);
        setCellSelected(tapped, true);
        selectedCell_ = tapped;
        return;
    }
}

void BasePickNPCMenu::onConfirmClicked() {
    if (!selectedCell_) return;
    const int npcId = getNPCId(*selectedCell_);
    // The closure owns the callback and the id, so it needs nothing from this screen when it runs.
    exitMenuWithCallback([picked = std::exchange(onPicked_, {}), npcId] {
        if (picked) picked(npcId);
    });
    // Dropped so that a later exitMenu cannot also report that nobody was picked.
    onClosed_ = {};
}

void BasePickNPCMenu::exitMenu() {
    exitMenuWithCallback([closed = std::exchange(onClosed_, {})] {
        if (closed) closed();
    });
}
