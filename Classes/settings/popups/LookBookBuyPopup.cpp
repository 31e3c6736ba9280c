/*
 * Offers a set of look book items for gems, with one cell for each item and a total on the buy
 * button. The row is built on creation and rebuilt whenever the frenzy offer refreshes, so prices
 * and discount tags follow the offer. Buying only runs the caller's callback; the popup closes
 * when the purchase notification arrives or when an exit is requested.
 */
#include "settings/popups/LookBookBuyPopup.h"

#include <string>

#include "Base/nodes/LabelLayout.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "custom_dates/offer/CustomDateOfferController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/text/Label.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/spending/PurchaseUtilities.h"

using namespace engine;

namespace {

/// The distance between two cells of the row, in design points.
constexpr float kCellPitch = 204.8f;
/// Below where a plain popup stands, so that the look book's model stays in sight above it.
constexpr float kOffsetY = -230;

}  // namespace

LookBookBuyPopup* LookBookBuyPopup::create(Items items, Callback onBuy, Callback onClose) {
    return createObjectFunction<LookBookBuyPopup>(std::move(items), std::move(onBuy), std::move(onClose));
}

bool LookBookBuyPopup::init(Items items, Callback onBuy, Callback onClose) {
    if (!initPopup("LookBookBuyPopup.plist", {.backdrop = Backdrop::None})) return false;
    positionOffsetY = scaled(kOffsetY);
    buyCallback_ = std::move(onBuy);
    closeCallback_ = std::move(onClose);
    // Stored before `setAppearance`, which builds the cells from it.
    items_ = std::move(items);
    setAppearance();
    addObserver(kNotificationLookBookItemsPurchased, &LookBookBuyPopup::exitMenu, 1);
    addObserver(kNotificationFrenzyUIRefresh, &LookBookBuyPopup::setAppearance, 1);
    return true;
}

Handler LookBookBuyPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"confirmBtnClicked", &LookBookBuyPopup::confirmButtonClicked}},
                  Handler(&LookBookBuyPopup::exitMenu));
}

void LookBookBuyPopup::setAppearance() {
    const float pitch = scaled(kCellPitch);
    const bool discount = FrenzyOfferController::shouldShowDiscountedUI();
    const CustomDateOfferController* customDates = CustomDateOfferController::get();
    // Here 0 stands for no special outfit, including when there is no controller. The check
    // further down keeps an item with id 0 from matching it.
    const int specialOutfit = customDates ? customDates->getSpecialOutfitId() : 0;

    Node& row = node("itemsNode");
    // A refresh runs this method again, so the cells of the previous pass have to leave the row
    // first, and their pointers with them.
    for (Node* cell : cells_) cell->removeFromParent();
    cells_.clear();
    const float height = row.getContentSize().height;
    // The width spans the gaps between cell positions: three items take two pitches and one takes
    // none. An empty list would give -1, which is raised to 0.
    row.setContentSize({pitch * static_cast<float>(std::max<int>(0, std::ssize(items_) - 1)), height});

    int total = 0;
    int fullTotal = 0;
    for (int index = 0; index < std::ssize(items_); ++index) {
        const auto& [id, item] = items_[index];
        const int price = item->getDiscountedPriceGems();
        // The named nodes belong to one template cell, which is filled for this item and then
        // cloned. Values must be set on every pass, hidden or shown, or the next clone would carry
        // those of the item before.
        setRewardLabel(price, node<Label>("gemCostAmount"), nullptr, node("gemIcon"));
        node("frenzyDiscountTag").setVisible(discount);
        setLabel("frenzyDiscountTagPrice", std::to_string(item->getPriceGems()));
        if (const Sprite* thumbnail = Sprite::create(std::to_string(id) + "_thumb.webp")) {
            node<Sprite>("cellThumb").setTexture(thumbnail->getTexture());
        }
        node("dreamDate").setVisible(specialOutfit != 0 && id == specialOutfit);

        Node& cell = detachAndClone("cell");
        // Cells sit at 0, 1, 2 and so on times the pitch, halfway up the row.
        cell.setPosition(pitch * static_cast<float>(index), height / 2);
        cell.setTag(id);
        cell.setVisible(true);
        row.addChild(&cell);
        cells_.push_back(&cell);
        // Two sums run side by side: items of 100 and 60 gems discounted to 80 and 50 give a total
        // of 130 and a full total of 160.
        total += price;
        fullTotal += item->getPriceGems();
    }

    setRewardLabel(total, node<Label>("gemsLabel"), nullptr, node("gemsSprite"));
    // Written even without a discount, as the next line then hides the tag.
    setLabel("frenzyDiscountTagPriceMenu", std::to_string(fullTotal));
    node("frenzyDiscountTagMenu").setVisible(discount);
    FrenzyOfferController::setBuyButton(node<MenuItemImage>("confirmBtn"), "btn_small_primary_frenzy",
                                        "btn_small_primary", discount);
}

void LookBookBuyPopup::confirmButtonClicked() {
    if (buyCallback_) buyCallback_();
}

void LookBookBuyPopup::exitMenu() {
    // Several events can ask for the exit, such as a purchase notification after a tap. Only the
    // first gets through, so the close callback runs once.
    if (std::exchange(closing_, true)) return;
    setTouchEnabledOnLayer(false);
    if (closeCallback_) closeCallback_();
    exitMenuWithCallback({});
}

void LookBookBuyPopup::onExit() {
    // Undoes the block set in `exitMenu`, once the popup leaves the scene.
    setTouchEnabledOnLayer(true);
    QELLayer::onExit();
}
