/*
 * Runs a scrolling page of collectible cells for the subclasses, which supply the layout, the
 * cells and the tap action. init builds the page through setAppearance, where addCells registers
 * each cell in cells_ and counts those for sale. Touches go by hand to the scroll layer, and a
 * touch that ends without becoming a drag taps the selected cell. Scrolling starts or stops the
 * seen timers of unseen cells; the ids reported as seen gather in seenIds_ until onExit sends
 * them.
 */
#include "npcs/gallery/NPCBaseTabMenu.h"

#include <cmath>

#include "Base/server/requests/QRSPlayer.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TouchTests.h"
#include "engine/scene/Director.h"
#include "npcs/cells/BaseCollectibleCell.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/CollectibleProfile.h"
#include "npcs/state/NPCState.h"

using namespace engine;

namespace {

constexpr float kCellGap = 20;
/// How far a cell may reach above the page and still count as in view.
constexpr float kSeenOverhang = 70;

}  // namespace

bool NPCBaseTabMenu::init(Size size) {
    if (!initScreen(getPlistName(), {.size = size})) return false;
    attachLayout();
    npcId_ = openProfile::npcId();
    scrollLayer_ = &addScrollLayer(rootNode(), ScrollDirection::Vertical);
    scrollLayer_->setContentSize(size);

    // Needs npcId_ and the sized scroll layer from above. The steps after it need its results: the
    // boundary reads contentHeight_, the timers cells_, and the header the sale count.
    setAppearance();
    setScrollableSizeAndBoundary();
    updateCells();
    setHeaderState();
    addObserver(kNotificationCollectibleBought, &NPCBaseTabMenu::collectibleBought);
    addObserver(kNotificationCollectibleSeen, &NPCBaseTabMenu::collectibleSeen);
    addObserver(kNotificationScrollStopped, &NPCBaseTabMenu::updateCells);
    return true;
}

void NPCBaseTabMenu::onExit() {
    // The exchange empties the list, so another exit does not send the same ids again.
    if (!seenIds_.empty()) QRSPlayer::get().collectiblesSeen(npcId_, std::exchange(seenIds_, {}));
    QELLayer::onExit();
}

void NPCBaseTabMenu::setHeaderState() {
    setHeader(hasCollectiblesForSale() ? HeaderRightState::ShowGems : HeaderRightState::HideResources);
}

ScrollableLayer& NPCBaseTabMenu::addScrollLayer(Node& parent, ScrollDirection direction) {
    ScrollableLayer* layer = ScrollableLayer::create(direction);
    layer->setTouchEnabled(false);
    layer->setAnchorPoint(anchor::kBottomLeft);
    parent.addChild(layer);
    return *layer;
}

void NPCBaseTabMenu::setScrollableSizeAndBoundary() {
    const Size area{Director::get().getWinSize().width, rootNode().getContentSize().height};
    scrollLayer_->setScrollableArea(area);
    scrollLayer_->leftmostPositionX = area.width;
    // Content 1500 high on a page of 900 gives 600.
    scrollLayer_->bottomPositionY = contentHeight_ - area.height;
}

std::vector<BaseCollectibleCell*> NPCBaseTabMenu::addCells(const std::vector<int>& ids, Node& layer) {
    const NPCState* state = NPCState::get(npcId_);
    std::vector<BaseCollectibleCell*> added;
    for (const int id : ids) {
        // Without a state for the NPC the cells are made as already seen, and updateCells starts
        // no timers either.
        BaseCollectibleCell* cell = createCell(id, !state || state->isCollectibleSeen(id));
        if (!cell) continue;
        if (cell->getCollectibleProfile().getStage() == CollectibleStage::Discovered) ++forSaleCount_;
        // The id doubles as the node's tag, from which selectCellUnder reads it back; it must be
        // above zero to be tappable.
        layer.addChild(cell, 0, id);
        cells_[id] = cell;
        added.push_back(cell);
    }
    return added;
}

void NPCBaseTabMenu::addGrid(const std::vector<int>& ids, const Grid& grid) {
    const Size page = getContentSize();
    const float stride = scaled(grid.stride);
    const int fitting = static_cast<int>(page.width / stride);
    // Every stride includes a gap, and the last column needs none, so one is added back before
    // centring. With a page of 750, a stride of 235 and scaled() changing nothing, 3 columns fit
    // and left is (20 + 750 - 705) / 2, cut to 32.
    const float left = std::trunc((scaled(kCellGap) + page.width - static_cast<float>(fitting) * stride) / 2);

    const auto cells = addCells(ids, *scrollLayer_);
    const int count = static_cast<int>(cells.size());
    // On a page narrower than one stride all cells go in a single row; the minimum of 1 keeps the
    // divisions below valid when there are no cells.
    const int columns = fitting > 0 ? fitting : std::max(count, 1);
    for (int i = 0; i < count; ++i) {
        cells[i]->setAnchorPoint(anchor::kTopLeft);
        cells[i]->setPosition(left + static_cast<float>(i % columns) * stride,
                              page.height - scaled(grid.topMargin) - static_cast<float>(i / columns) * stride);
    }
    // Rounds up: 7 cells in 3 columns take 3 rows, and no cells take none.
    const int rows = (count + columns - 1) / columns;
    contentHeight_ += scaled(grid.extraHeight) + static_cast<float>(rows) * stride;
}

bool NPCBaseTabMenu::isCollectibleMenuActive(int id) const {
    const CollectibleProfile* collectible = CollectibleProfile::find(id);
    return collectible && collectible->getCategory() == getCollectibleType();
}

void NPCBaseTabMenu::collectibleBought(int id) {
    if (!isCollectibleMenuActive(id)) return;
    --forSaleCount_;
    setHeaderState();
    updateVisibleCells();
}

void NPCBaseTabMenu::updateVisibleCells() {
    // Goes through every cell, in view or not.
    for (const auto& [id, cell] : cells_) cell->updateAppearance();
}

void NPCBaseTabMenu::collectibleSeen(const SeenCollectible& seen) {
    seenIds_.push_back(seen.collectibleId);
}

void NPCBaseTabMenu::updateCells() {
    const NPCState* state = NPCState::get(npcId_);
    if (!state) return;
    for (const auto& [id, cell] : cells_) {
        // Seen cells are skipped, so their timers are left as they are.
        if (!state->isCollectibleSeen(id)) updateUnseenCell(*cell);
    }
}

void NPCBaseTabMenu::updateUnseenCell(BaseCollectibleCell& cell) const {
    const Vec2 top = cell.getWorldPosition();
    const Size size = cell.getContentSize();
    const Size page = getContentSize();
    // The position is taken as the cell's top, with y growing upwards, and the bottom edge must be
    // on screen. For a cell 215 high on a page of 900, a top at 950 still counts, but 980 is too
    // high and 200 too low.
    const bool inView = top.y - size.height >= 0 && top.y <= page.height + scaled(kSeenOverhang) &&
                        (!cell.shouldCheckHorizontalVisibility() || (top.x >= 0 && top.x + size.width <= page.width));
    if (!inView) {
        cell.stopSeenTimer();
    } else if (!cell.isSeenTimerRunning()) {
        // Started only when not yet running, because this is called on every move and a restart
        // would keep putting the end off.
        cell.startSeenTimer();
    }
}

void NPCBaseTabMenu::selectCellUnder(const Touch& touch, const Node& layer) {
    for (const Node* child : layer.getChildren()) {
        // Children without a positive tag are not cells. If nothing is hit, the earlier selection
        // stays.
        if (child->getTag() <= 0 || !isTouchWithinNode(touch, *child)) continue;
        selectedId_ = child->getTag();
        return;
    }
}

bool NPCBaseTabMenu::trackMove(const Touch& touch) {
    // Stays true until the touch ends, so dragging back to the start does not bring the tap back.
    touchMoved_ = touchMoved_ || calculateIfTouchMoved(touch);
    if (touchMoved_) selectedId_.reset();
    return touchMoved_;
}

bool NPCBaseTabMenu::onTouchBegan(const Touch& touch) {
    if (!isTouchWithinNode(touch, rootNode())) return false;
    selectCellUnder(touch, *scrollLayer_);
    return scrollLayer_->onTouchBegan(touch);
}

void NPCBaseTabMenu::onTouchMoved(const Touch& touch) {
    trackMove(touch);
    scrollLayer_->onTouchMoved(touch);
    updateCells();
}

void NPCBaseTabMenu::onTouchEnded(const Touch& touch) {
    // The tap must come first, since onTouchCancelled clears the selection.
    if (selectedId_) cellTapped(*selectedId_, touch);
    onTouchCancelled(touch);
}

void NPCBaseTabMenu::onTouchCancelled(const Touch& touch) {
    touchMoved_ = false;
    selectedId_.reset();
    scrollLayer_->onTouchEnded(touch);
    updateCells();
}
