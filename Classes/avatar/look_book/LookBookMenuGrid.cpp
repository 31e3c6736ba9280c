// The look book's grid: a cell for each item of the open tab, the frame around the one on the model, and taps on them.

#include <algorithm>
#include <cmath>
#include <set>

#include "Base/content/GameProfile.h"
#include "Base/downloads/DownloaderNode.h"
#include "Base/nodes/NodeTree.h"
#include "Base/touch/ScrollableLayer.h"
#include "avatar/look_book/LookBookMenu.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "shell/model/Model.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

namespace {

/// The cell's price, which the selection frame covers with its own.
constexpr int kCostNodeTag = 435;
// Added to the height of the feature tag when the cell also shows a price, to keep the two apart.
constexpr float kFeatureTagLift = 40;
constexpr float kGridTopGap = 20;
constexpr float kGridBottomGap = 8;
constexpr float kScrollDuration = 0.5f;
constexpr float kSpinDuration = 0.8f;
constexpr float kEaseRate = 1.5f;

std::string priceText(int gems) {
    return std::to_string(gems);
}

}  // namespace

// Cells

std::vector<Node*> LookBookMenu::createThumbnails() {
    // Cells keep the order of the tab's options, so one index serves for the option, the cell in
    // itemsNode and the entry in selectedIndexes_.
    std::vector<Node*> cells;
    for (const int id : optionsOf(currentTab_)) cells.push_back(createThumbnail(id));
    return cells;
}

// Fills in the layout's template cell, then detaches it for use and leaves a fresh copy under the
// same names. The price and the feature tag must be set before that, as node() finds the next
// cell's parts afterwards.
Node* LookBookMenu::createThumbnail(int id) {
    if (const CharacterLookProfile* item = getLookForProfileType(id)) {
        // Whether an item is free is judged by its full price, not the discounted one.
        const bool hasCostNode = !isBought(currentTab_, id) && item->getPriceGems() != 0;
        if (hasCostNode) setCellCostNode(*item);
        tryToSetFeatureTag(*item, hasCostNode);
    }
    // The template's parts go with it; the names are the fresh template's from now on.
    Node& spinner = node("loadingFront");
    Node& loading = node("loadingBottom");
    auto& back = node<Sprite>("cellBack");
    Node& cell = detachAndClone("cell");
    cell.setAnchorPoint(anchor::kCenter);
    cell.setTag(id);

    std::set<int> items;
    if (const CharacterLookProfile* item = GameProfile::get().getLookProfileForIdForAvatar(currentTab_, id)) {
        item->addDLCIds(items);
    }
    // Both callbacks refer to parts of this cell, so they may run only while the cell exists.
    DownloaderNode::addDLCOptions(
        cell, std::move(items),
        [&spinner] { spinner.runAction(repeatForever(easeInOut(rotateBy(kSpinDuration, 360), kEaseRate))); },
        [id, &loading, &back] {
            // Item 1203 uses "1203_thumb.webp". If the sprite cannot be created, the loading
            // picture stays in place.
            const Sprite* thumbnail = Sprite::create(std::to_string(id) + "_thumb.webp");
            if (!thumbnail) return;
            loading.removeFromParent();
            back.setTexture(thumbnail->getTexture());
        });
    return &cell;
}

void LookBookMenu::setCellCostNode(const CharacterLookProfile& item) {
    node("gemCostNode").setVisible(true);
    // The main label shows what the player pays now; the full price goes on the frenzy tag, which
    // is visible only during a discount.
    setLabel("gemCostAmount", priceText(item.getDiscountedPriceGems()));
    node("frenzyDiscountTag").setVisible(FrenzyOfferController::shouldShowDiscountedUI());
    setLabel("frenzyDiscountTagPrice", priceText(item.getPriceGems()));
}

void LookBookMenu::tryToSetFeatureTag(const CharacterLookProfile& item, bool hasCostNode) {
    if (item.featureTag.empty()) return;
    const auto logo = featureLogos_.find(item.featureTag);
    // A tag without an entry in featureLogos_ shows nothing, so a new feature needs its logo added
    // there.
    if (logo == featureLogos_.end()) return;
    Sprite* picture = Sprite::create(logo->second);
    if (!picture) return;

    Node& holder = node("bottomTagHolder");
    const Size room = holder.getContentSize();
    const Size size = picture->getContentSize();
    // The smaller ratio fits the whole logo in: 200 by 100 in a room of 100 by 80 gives min(0.5,
    // 0.8), so it is drawn 100 by 50.
    picture->setScale(std::min(room.width / size.width, room.height / size.height));
    picture->setPosition(room.width / 2, room.height / 2);
    holder.addChild(picture);
    holder.setVisible(true);
    if (hasCostNode) holder.setPositionY(holder.getPositionY() + scaled(kFeatureTagLift));
}

// The grid

void LookBookMenu::loadOptions(const std::vector<Node*>& cells) {
    // The price node this points to is destroyed with the old cells, so the pointer is cleared
    // before setOverlayToCell() can use it again.
    hiddenCostNode_ = nullptr;
    selectedOverlay_->removeFromParent();  // It may be inside a cell that is about to go.
    Node& items = node("itemsNode");
    items.removeAllChildren();
    scrollLayer_->setContentSize({scrollLayer_->getContentSize().width, visibleGridHeight_});

    const Size area = items.getContentSize();
    // itemsNode is laid out one row high, and that height is the step between rows.
    const float rowHeight = area.height;
    // At least one column is kept, or a cell wider than the area would lead to a division by zero
    // below. An area of 700 with cells of 200 gives 3 columns, and the pitch spreads the spare 100
    // between them.
    const int columns = std::max(1, static_cast<int>(area.width / node("cell").getContentSize().width));
    // Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows, and an empty list takes none.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const float pitch = area.width / static_cast<float>(columns);
    // This stands only if no cell has the selected index; the clamp in the scroll call then limits
    // it.
    float target = static_cast<float>(rows) * rowHeight;
    for (int index = 0; index < std::ssize(cells); ++index) {
        Node& cell = *cells[index];
        const int row = index / columns;
        // In an area 600 wide with 3 columns and rows of 150, cell 4 falls in row 1, column 1. Its
        // centre is at x 300 and y -225, less the scaled top gap.
        cell.setPosition(static_cast<float>(index % columns) * pitch + pitch / 2,
                         -static_cast<float>(row) * rowHeight - rowHeight / 2 - scaled(kGridTopGap));
        items.addChild(&cell);
        if (index != getSelectedIndex(currentTab_)) continue;
        setOverlayToCell(cell, cell.getTag());
        target = static_cast<float>(row) * rowHeight;
    }

    const float width = getContentSize().width;
    // The height of createAvatarNode is added under the last row so that the row can be scrolled
    // clear of it.
    const float height = static_cast<float>(rows) * rowHeight + scaled(kGridTopGap) +
                         node("createAvatarNode").getContentSize().height + scaled(kGridBottomGap);
    scrollLayer_->setContentSize({width, height});
    scrollLayer_->setScrollableArea({width, height});
    scrollLayer_->leftmostPositionX = width;
    // What does not fit in view is the scrolling range: a height of 1000 with 290 visible leaves
    // 710.
    scrollLayer_->bottomPositionY = height - visibleGridHeight_;
    savedLeftmostX_ = scrollLayer_->leftmostPositionX;
    savedBottomY_ = scrollLayer_->bottomPositionY;
    scrollLayer_->scrollToPosition(scrollLayer_->getPositionX(), target, kScrollDuration, /*center=*/false,
                                   /*clamp=*/true);
}

void LookBookMenu::setOverlayToCell(Node& cell, int id) {
    // The cell losing the frame gets its own price back first. After loadOptions() there is none
    // to restore.
    if (hiddenCostNode_) hiddenCostNode_->setVisible(true);
    hiddenCostNode_ = nullptr;
    changeNodeParent(*selectedOverlay_, cell);

    const CharacterLookProfile* item = getLookForProfileType(id);
    Node& price = node("gemCostNodeOverlay");
    Node& oldPrice = node("frenzyDiscountTagSelected");
    // An owned, free or unknown item still gets the frame, but without a price on it.
    if (!item || isBought(currentTab_, id) || item->getPriceGems() == 0) {
        price.setVisible(false);
        oldPrice.setVisible(false);
        return;
    }
    if (Node* cost = cell.getChildByTag(kCostNodeTag)) {
        cost->setVisible(false);
        hiddenCostNode_ = cost;
    }
    setLabel("gemCostAmountOverlay", priceText(item->getDiscountedPriceGems()));
    setLabel("frenzyDiscountTagPriceSelected", priceText(item->getPriceGems()));
    const bool discounted = FrenzyOfferController::shouldShowDiscountedUI();
    FrenzyOfferController::setFrenzySprite(node<Sprite>("gemCostBackgroundOverlay"), "btn_npc_menu_primary_frenzy",
                                           "btn_closet_primary", discounted);
    oldPrice.setVisible(discounted);
    price.setVisible(true);
}

void LookBookMenu::resetCurrentTab() {
    loadOptions(createThumbnails());
}

// Choosing

void LookBookMenu::tapInGrid(const Touch& touch) {
    Node& items = node("itemsNode");
    // The cells' bounding boxes are in the space of itemsNode, so converting the point once
    // accounts for the scrolling too.
    const Vec2 point = items.convertToNodeSpace(touch.getLocation());
    const auto& cells = items.getChildren();
    for (int index = 0; index < std::ssize(cells); ++index) {
        Node& cell = *cells[index];
        // A cell whose downloads are unfinished cannot be chosen.
        if (!DownloaderNode::areAllItemsDownloaded(cell) || !cell.getBoundingBox().contains(point)) continue;
        // A tap on the selected cell changes nothing, but still ends the search.
        if (index != getSelectedIndex(currentTab_)) lookClicked(cell, cell.getTag(), index);
        return;
    }
}

void LookBookMenu::lookClicked(Node& cell, int id, int index) {
    applyLook(id);
    selectedIndexes_[currentTab_] = index;
    setOverlayToCell(cell, id);
}

// Puts the item on the model or behind it, according to the open tab. An id without a profile or a
// look leaves the model as it is.
void LookBookMenu::applyLook(int id) {
    if (currentTab_ == ChangeAvatarType::Background) return setBackground(id);
    const CharacterLookProfile* item = getLookForProfileType(id);
    const PlayerLook* look = item ? item->getLook() : nullptr;
    if (!look) return;
    if (currentTab_ == ChangeAvatarType::Outfit) {
        // The old clothes come off first, or a piece that the new outfit does not replace could
        // stay on.
        model_->removeAllClothes();
        model_->setClothesFromLook(*look);
    } else {
        // Faces and hairstyles share this path.
        model_->setSkinFromLook(*look);
    }
}
