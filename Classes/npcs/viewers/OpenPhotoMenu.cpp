/*
 * Pages through an NPC's photos with three picture nodes that are reused in a ring. index_ is the
 * photo in the middle and middleSlot_ the node that holds it, and swipe moves both by the same
 * step, so they must stay in line. Drags move the nodes directly, and the end of the touch decides
 * between paging, springing back, buying and closing. A purchase reports back through a callback
 * that can run after the screen has gone.
 */
#include "npcs/viewers/OpenPhotoMenu.h"

#include <algorithm>
#include <cmath>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/events/SystemEvents.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/WeakScreen.h"
#include "Base/touch/TouchTests.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "npcs/cells/CollectiblePrice.h"
#include "npcs/cells/PhotoCell.h"
#include "npcs/profile/OpenProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/records/PhotoProfile.h"
#include "npcs/viewers/GalleryViews.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/purchase/QuickPurchaseMenuLocation.h"
#include "store/rewards/RewardType.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/meters/LovePointsAnimatedIcon.h"
#include "texting/chats/ChatController.h"

using namespace engine;

namespace {

// Marks the photo inside its frame, so that showImage can find and remove the one before.
constexpr int kImageTag = 10;
constexpr float kPagingDuration = 0.15f;
constexpr float kSmallestDragScale = 0.9f;
/// How far from the middle a dragged photo would have shrunk to nothing.
constexpr float kShrinkDistance = 6000;

float windowWidth() {
    return Director::get().getWinSize().width;
}

}  // namespace

OpenPhotoMenu* OpenPhotoMenu::create(int photoId, BoughtCallback onBought) {
    return createObjectFunction<OpenPhotoMenu>(photoId, std::move(onBought));
}

bool OpenPhotoMenu::init(int photoId, BoughtCallback onBought) {
    npcId_ = openProfile::npcId();
    photos_ = openProfile::npc().photos;
    // Ids without a profile are dropped, which lets photoAt dereference its lookup. This must come
    // before the search, as index_ counts positions in the shortened list.
    std::erase_if(photos_, [](int id) { return !GameProfile::get().getProfile(id, tables::kPhotos); });
    const auto found = std::ranges::find(photos_, photoId);
    if (found == photos_.end() || !initScreen("OpenPhotoMenu.plist", {.dimmed = true})) return false;
    isPopup = shownAsPopup = true;
    index_ = static_cast<int>(found - photos_.begin());
    onBought_ = std::move(onBought);

    setAppearance();
    addObserver(kNotificationActiveNPCMenuClosing, &OpenPhotoMenu::exitMenu);
    addObserver(kNotificationFrenzyUIRefresh, &OpenPhotoMenu::setAppearance);
    // A photo whose image was missing stays hidden until a refresh such as this one finds it.
    addObserver(kNotificationNPCPhotoDownloaded, &OpenPhotoMenu::setAppearance);
    addObserver(kNotificationAppWillEnterForeground, &OpenPhotoMenu::onEnterForeground);
    // Records the layout's own places before a drag or swipe can move the pictures.
    setNodeValues();
    return true;
}

void OpenPhotoMenu::onEnter() {
    QELLayer::onEnter();
    sendMediaViewedAnalyticEvent(photoAt(index_));
}

void OpenPhotoMenu::setHeaderState() {
    setHeader(HeaderMenuState::Empty, isForSale(index_) ? HeaderRightState::ShowGems : HeaderRightState::HideResources);
}

const PhotoProfile& OpenPhotoMenu::photoAt(int index) const {
    return *GameProfile::get().getProfile(photos_.at(index), tables::kPhotos);
}

bool OpenPhotoMenu::isForSale(int index) const {
    return photoAt(index).getStage() == CollectibleStage::Discovered;
}

bool OpenPhotoMenu::shouldShowPhoto(int index) const {
    // The neighbours of the first and last photo fall outside the list. Their slots stay hidden,
    // and swipe won't page to a hidden slot.
    if (index < 0 || index >= std::ssize(photos_)) return false;
    const PhotoProfile& photo = photoAt(index);
    return (isForSale(index) || photo.getStage() == CollectibleStage::Bought) && photo.getImage(npcId_);
}

void OpenPhotoMenu::setNodeValues() {
    // Slots 0, 1 and 2 start at the left, middle and right, so places_ is in that order whichever
    // slot moves there later.
    for (int slot = 0; slot < kSlots; ++slot) places_[slot] = {picture(slot).getPosition(), picture(slot).getScale()};
}

void OpenPhotoMenu::setAppearance() {
    for (const int offset : {-1, 0, 1}) setAppearanceForNode(slotAt(offset), index_ + offset);
}

void OpenPhotoMenu::setAppearanceForNode(int slot, int index) {
    picture(slot).setVisible(shouldShowPhoto(index));
    // A hidden slot keeps its old contents, which are replaced when it is next shown.
    if (!picture(slot).isVisible()) return;

    const PhotoProfile& photo = photoAt(index);
    const bool forSale = isForSale(index);
    setImageHotnessIndicator(forSale && photo.getPriceGems() > 0, photo, slot);
    node("priceButton_%d", slot).setVisible(forSale);
    node("priceRow_%d", slot).setVisible(forSale);
    node("lovePointsNode_%d", slot).setVisible(forSale && photo.lovePoints > 0);
    if (forSale) {
        showOffer(slot, photo);
    } else {
        // showOffer is skipped for an owned photo, so a background left from an earlier offer in
        // this slot has to be hidden here.
        node("freeImageBackground_%d", slot).setVisible(false);
    }
    showImage(slot, photo);
}

void OpenPhotoMenu::setImageHotnessIndicator(bool show, const PhotoProfile& photo, int slot) {
    const bool enabled = boolForKey(Parameters::get().getParameters(), "newImageHotnessEnabled");
    node("hotnessNode_%d", slot).setVisible(show && enabled && photo.isHot);
}

void OpenPhotoMenu::showOffer(int slot, const PhotoProfile& photo) {
    const CollectiblePrice price(photo, RewardType::Image, npcId_);
    // Slot 2 gives "_2", which leads the price display to that slot's nodes.
    const std::string suffix = "_" + std::to_string(slot);
    price.show(*getQelManager(), {.ticketBackground = "freeImageBackground", .suffix = suffix});
    node("frenzyDiscountTag_%d", slot).setVisible(price.showsDiscount);
    if (price.payment == CollectiblePrice::Payment::Gems) {
        FrenzyOfferController::setFrenzySprite(node<Sprite>("priceButton_%d", slot), "btn_small_primary_frenzy",
                                               "btn_small_primary", price.showsDiscount);
    }
    if (photo.lovePoints < 1) return;
    Node& holder = node("lovePointsNode_%d", slot);
    // The same slot is filled again on refreshes and paging, so the old icon has to go first.
    holder.removeAllChildren();
    holder.addChild(LovePointsAnimatedIcon::create(LovePointsAnimatedIcon::Variant::PhotoMenu, photo.lovePoints));
}

void OpenPhotoMenu::showImage(int slot, const PhotoProfile& photo) {
    Node& frame = picture(slot);
    Sprite* image = photo.getImage(npcId_);
    // Fits the photo by height: a background 900 high and an image 1200 high give a scale of 0.75.
    image->setScale(node("background_%d", slot).getBoundingBox().size.height / image->getContentSize().height);
    image->setAnchorPoint(anchor::kCenter);
    image->setPosition(frame.getContentSize().center());
    frame.removeChildByTag(kImageTag);
    frame.addChild(image, 0, kImageTag);
}

void OpenPhotoMenu::swipe(int direction) {
    // A direction of 0 means springing back, which is also what happens when no photo can be shown
    // on that side.
    if (!picture(slotAt(direction)).isVisible()) direction = 0;
    // From here on slotAt counts from the new middle. With middleSlot_ 1, index_ 4 and direction
    // 1, the middle becomes slot 2 with photo 5, and slot 0 is the one to refill with photo 6.
    middleSlot_ = slotAt(direction);
    index_ += direction;

    if (direction != 0) {
        // The slot that has left on one side comes back from the other, with the next photo.
        const float width = picture(0).getContentSize().width;
        setAppearanceForNode(slotAt(direction), index_ + direction);
        // Starts the refilled slot beyond the edge it comes in from, so that it doesn't cross the
        // screen.
        picture(slotAt(direction)).setPositionX(direction < 0 ? -width : width + windowWidth());
    }
    for (const int offset : {-1, 0, 1}) {
        // Offsets -1, 0 and 1 become places 0, 1 and 2.
        const Place& place = places_[offset + 1];
        picture(slotAt(offset))
            .runAction(together(moveTo(kPagingDuration, place.position), scaleTo(kPagingDuration, place.scale)));
    }
    // A drag during the move would pull against the running actions, so touches wait until it is
    // over.
    setTouchEnabledOnScreen(false);
    runAction(sequence(delay(kPagingDuration), call([this] { setTouchEnabledOnScreen(true); })));

    // Springing back shows no new photo, so the header stays as it is and no view is reported.
    if (direction == 0) return;
    if (isForSale(index_)) {
        HudHeader::get().showGems(/*animated=*/true);
    } else {
        HudHeader::get().hideGems(/*animated=*/true);
    }
    sendMediaViewedAnalyticEvent(photoAt(index_));
}

void OpenPhotoMenu::onTouchMoved(const Touch& touch) {
    touchMoved_ = touchMoved_ || calculateIfTouchMoved(touch);
    for (int slot = 0; slot < kSlots; ++slot) {
        const float x = picture(slot).getPositionX() + touch.getDelta().x;
        picture(slot).setPositionX(x);
        // In a window 1000 wide, a picture at x = 200 is 300 from the middle and gets 1 - 300 /
        // 6000 = 0.95. The lower limit is reached at a distance of 600.
        picture(slot).setScale(std::max(kSmallestDragScale, 1 - std::abs(windowWidth() / 2 - x) / kShrinkDistance));
    }
}

void OpenPhotoMenu::onTouchEnded(const Touch& touch) {
    const bool tapped = !std::exchange(touchMoved_, false);
    if (tapped && !isTouchWithinNode(touch, node("touchabaleArea"))) return exitMenu();

    const float dragged = touch.getLocation().x - touch.getStartLocation().x;
    // Paging takes a drag of more than half the window. At a width of 1000, 600 to the right goes
    // to the previous photo, and 400 springs back. Taps pass through here too, which undoes any
    // slight shift.
    swipe(std::abs(dragged) <= windowWidth() / 2 ? 0 : dragged > 0 ? -1 : 1);
    if (tapped && isTouchWithinNode(touch, picture(middleSlot_))) buyPhoto();
}

void OpenPhotoMenu::onEnterForeground() {
    // Does nothing unless a drag was under way. A cancelled touch comes here as well.
    if (std::exchange(touchMoved_, false)) swipe(0);
}

void OpenPhotoMenu::buyPhoto() {
    if (!isForSale(index_)) return;
    const PhotoProfile& photo = photoAt(index_);
    const int price = photo.getDiscountedPriceGems(npcId_);
    // The weak reference and the copied values let this run after the screen is gone. In that case
    // the refresh is skipped, but onBought is still called.
    const auto onSuccess = [screen = WeakScreen(this), &photo, price, npcId = npcId_, onBought = onBought_] {
        if (screen && screen->isRunning()) {
            HudHeader::get().hideGems(/*animated=*/true);
            static_cast<OpenPhotoMenu*>(screen.get())->setAppearance();
        }
        // This uses the discounted price, so a photo that cost 0 gems sends no second view.
        if (price > 0) reportGalleryView(npcId, photo, /*owned=*/true, photo.isHot);
        if (onBought) onBought(photo.profileId);
    };
    PurchaseUtilities::purchaseCollectible(RewardType::Image, photo.getPriceGems(), price, "Gallery", photo, npcId_,
                                           onSuccess, {}, /*noLovePoints=*/false, QuickPurchaseMenuLocation::Middle);
}

void OpenPhotoMenu::sendMediaViewedAnalyticEvent(const PhotoProfile& photo) const {
    // A photo without a gem price counts as owned even before it is bought.
    const bool owned = photo.getStage() == CollectibleStage::Bought || photo.getPriceGems() <= 0;
    reportGalleryView(npcId_, photo, owned, photo.isHot);
}
