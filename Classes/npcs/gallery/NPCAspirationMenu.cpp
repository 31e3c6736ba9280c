/*
 * Lays out an NPC's aspirations as groups stacked down the page, each with a sideways row of
 * cells. The base's init calls setAppearance, and the rows that it leaves in rows_ are what the
 * touch methods work with. A touch begins on the page and on every row; its first real move
 * settles the direction, and the layer that loses the drag gets onTouchEnded.
 */
#include "npcs/gallery/NPCAspirationMenu.h"

#include <cmath>

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/ScrollableLayer.h"
#include "engine/input/Touch.h"
#include "npcs/cells/AspirationCell.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/AspirationProfile.h"
#include "npcs/records/NPCProfile.h"

using namespace engine;

namespace {

constexpr float kGroupMargin = 40;
constexpr float kGroupGap = 20;
constexpr float kRowMargin = 15;

}  // namespace

NPCAspirationMenu* NPCAspirationMenu::create(Size size) {
    return createObjectFunction<NPCAspirationMenu>(size);
}

void NPCAspirationMenu::setAppearance() {
    for (const auto& [name, ids] : openProfile::npc().aspirationGroups) setAspirationGroup(name, ids);
    node("groupNode").setVisible(false);
}

void NPCAspirationMenu::setAspirationGroup(const std::string& name, const std::vector<int>& ids) {
    setLabel("name", LocalizedText::createAndTranslate(name));
    ScrollableLayer& row = addScrollLayer(node("aspirations"), ScrollDirection::Horizontal);
    const float rowHeight = node("aspirations").getContentSize().height;

    Node& group = detachAndClone("groupNode");
    const float height = group.getContentSize().height;
    // Groups stack downwards by what contentHeight_ already holds. With a page 1000 high, groups
    // of 300 and scaled() changing nothing, the first sits at 660 and the second at 300.
    group.setPositionY(scrollLayer_->getContentSize().height - height - contentHeight_ - scaled(kGroupMargin));
    contentHeight_ += height + kGroupGap + scaled(kGroupMargin);
    scrollLayer_->addChild(&group);

    float x = std::trunc(scaled(kRowMargin));
    for (Node* icon : addCells(ids, row)) {
        icon->setAnchorPoint(anchor::kTopLeft);
        icon->setPosition(x, icon->getContentSize().height);
        x = std::trunc(x + icon->getBoundingBox().size.width);
    }
    // A row is at least as wide as the page: three icons of 200 need 630, so a page of 700 keeps
    // 700, while five need 1030.
    row.setContentSize({std::max(getContentSize().width, std::trunc(x + scaled(kRowMargin))), rowHeight});
    rows_.push_back(&row);
}

BaseCollectibleCell* NPCAspirationMenu::createCell(int id, bool seen) const {
    const AspirationProfile* aspiration = GameProfile::get().getProfile(id, tables::kAspirations);
    return aspiration ? AspirationCell::create(*aspiration, seen) : nullptr;
}

void NPCAspirationMenu::cellTapped(int id, const Touch& touch) {
    auto& tapped = cell<AspirationCell>(id);
    if (tapped.isBeingTouched(touch)) tapped.aspirationClicked();
}

bool NPCAspirationMenu::onTouchBegan(const Touch& touch) {
    if (!NPCBaseTabMenu::onTouchBegan(touch)) return false;
    activeRow_ = nullptr;
    for (ScrollableLayer* row : rows_) {
        if (row->isBeingTouched(touch)) {
            activeRow_ = row;
            selectCellUnder(touch, *row);
        }
        row->onTouchBegan(touch);
    }
    return true;
}

void NPCAspirationMenu::onTouchMoved(const Touch& touch) {
    const bool moved = trackMove(touch);
    if (moved && drag_ == Drag::Undecided) {
        const Vec2 step = touch.getDelta();
        // A tie counts as horizontal: a step of (3, 4) is vertical, (4, 4) is not. The choice
        // holds until the touch ends.
        drag_ = std::abs(step.x) < std::abs(step.y) ? Drag::Vertical : Drag::Horizontal;
    }
    if (activeRow_ && drag_ == Drag::Horizontal) {
        activeRow_->onTouchMoved(touch);
        scrollLayer_->onTouchEnded(touch);
    } else {
        scrollLayer_->onTouchMoved(touch);
        // The row is let go once; with activeRow_ null, the page keeps the rest of this touch.
        if (moved && activeRow_) std::exchange(activeRow_, nullptr)->onTouchEnded(touch);
    }
    updateCells();
}

// Also runs when a touch ends normally, since the base's onTouchEnded calls it.
void NPCAspirationMenu::onTouchCancelled(const Touch& touch) {
    for (ScrollableLayer* row : rows_) row->onTouchEnded(touch);
    drag_ = Drag::Undecided;
    NPCBaseTabMenu::onTouchCancelled(touch);
}
