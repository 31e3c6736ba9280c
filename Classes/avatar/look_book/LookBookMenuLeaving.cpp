// Leaving the look book accepts the look: at once when everything worn is owned or free, or once the rest is bought.

#include <utility>
#include <vector>

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/requests/QRSPlayer.h"
#include "avatar/look_book/LookBookMenu.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/CharacterHairstyleProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "engine/actions/Actions.h"
#include "settings/popups/LookBookBuyPopup.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerStateController.h"
#include "store/spending/PurchaseUtilities.h"

using namespace engine;
using enum ChangeAvatarType;

namespace {

constexpr float kExitDelay = 1.4f;

}  // namespace

// Accepts the look in up to two steps: the callback is prepared first, then it either runs at once
// or is handed to the purchase popup to run after buying.
void LookBookMenu::exitMenu() {
    // Set by `exitAnimation`, this keeps a second call from accepting the look again while the
    // menu is on its way out.
    if (leaving_) return;
    // The prices are worked out here, ahead of any purchase, because an item counts as 0 once
    // `isBought` reports it as owned.
    const Callback update = getUpdateQRSPlayerProfileCallback();
    // The purchase may end after the player has left some other way, and the look is paid for by then.
    Callback accept = [self = AutoManagedPtr<LookBookMenu>(this), update] {
        update();
        self->onLookChanged_(*self->model_, self->getSelectedId(Skin), self->getSelectedId(Hairstyle),
                             self->getSelectedId(Outfit), self->getSelectedId(Background));
        self->exitAnimation();
    };
    if (areAllEquippedItemsBought()) return accept();
    setPopupParameters(std::move(accept));
}

// Returns the step that reports the look, without running it. The prices are fixed now, but the
// ids in the profile change are read only when the callback runs.
QELLayer::Callback LookBookMenu::getUpdateQRSPlayerProfileCallback() {
    const auto priceOf = [this](ChangeAvatarType tab) {
        const int id = getSelectedId(tab);
        const CharacterLookProfile* item = getLookForProfileType(tab, id);
        // What the player still has to pay for the tab: 0 for a missing or owned item, otherwise
        // the price after discount.
        return !item || isBought(tab, id) ? 0 : item->getDiscountedPriceGems();
    };
    const int outfitPrice = priceOf(Outfit);
    const int hairPrice = priceOf(Hairstyle);
    const int backgroundPrice = priceOf(Background);
    // A listener replaces the server request altogether. It gets the three prices and no ids, and
    // is copied into the callback, so this branch does not need to hold the menu.
    if (onItemChosen_) {
        return [chosen = onItemChosen_, outfitPrice, hairPrice, backgroundPrice] {
            chosen(outfitPrice, hairPrice, backgroundPrice);
        };
    }
    return [self = AutoManagedPtr<LookBookMenu>(this), outfitPrice, hairPrice, backgroundPrice] {
        // Starts from the current profile and overwrites just the appearance and the prices, so
        // the rest goes out as `currentProfile` gave it.
        QRSPlayer::ProfileChange change = PlayerStateController::get().currentProfile("Lookbook");
        QRSPlayer::Appearance& appearance = change.appearance;
        appearance.look = self->model_->getLook();
        appearance.skinProfileId = self->getSelectedId(Skin);
        appearance.hairstyleProfileId = self->getSelectedId(Hairstyle);
        appearance.outfitProfileId = self->getSelectedId(Outfit);
        appearance.backgroundProfileId = self->getSelectedId(Background);
        change.outfitPrice = outfitPrice;
        change.hairPrice = hairPrice;
        change.backgroundPrice = backgroundPrice;
        QRSPlayer::get().changePlayerProfile(change);
    };
}

// Goes by the full price, not the discounted one: an unowned item discounted to 0 gems still leads
// to the popup. An id without an item does not hold the player back.
bool LookBookMenu::areAllEquippedItemsBought() const {
    // The face is never sold.
    for (const ChangeAvatarType tab : {Hairstyle, Outfit, Background}) {
        const int id = getSelectedId(tab);
        const CharacterLookProfile* item = getLookForProfileType(tab, id);
        if (item && item->getPriceGems() != 0 && !isBought(tab, id)) return false;
    }
    return true;
}

void LookBookMenu::setPopupParameters(Callback accept) {
    const GameProfile& content = GameProfile::get();
    const auto unbought = [this](ChangeAvatarType tab) {
        // An owned item's id is swapped for 0, the id for nothing worn, so that the lookups below
        // do not ask for it.
        return isBought(tab, getSelectedId(tab)) ? 0 : getSelectedId(tab);
    };
    // A `dynamic_cast` of null is null, so a lookup that finds nothing needs no check here. The
    // purchase and the list below both have to cope with null.
    const auto* hairstyle =
        dynamic_cast<const CharacterHairstyleProfile*>(content.getCharacterHairstylesWithId(unbought(Hairstyle)));
    const auto* outfit =
        dynamic_cast<const CharacterOutfitProfile*>(content.getCharacterOutfitWithId(unbought(Outfit)));
    const CharacterBackgroundProfile* background =
        content.getProfile(unbought(Background), tables::kCharacterBackgrounds);

    LookBookBuyPopup::Items items;
    for (const CharacterLookProfile* item :
         std::initializer_list<const CharacterLookProfile*>{hairstyle, outfit, background}) {
        // Free items stay off the popup's list, though the purchase still receives them.
        if (item && item->getPriceGems() != 0) items.emplace_back(item->profileId, item);
    }
    Callback buy = [hairstyle, outfit, background, accept = std::move(accept)] {
        PurchaseUtilities::purchaseLookBookItems(hairstyle, outfit, background, accept);
    };
    // The position is captured before the panel is hidden at the end of this method. Captured
    // later, it would be Hidden, and closing the popup would not bring the panel back.
    Callback close = [self = AutoManagedPtr<LookBookMenu>(this), before = bottomNodePosition_] {
        self->setBottomNodePosition(before);
    };
    HudLayer::get().showPopup(LookBookBuyPopup::create(std::move(items), std::move(buy), std::move(close)),
                              Show::Queued, Duplicate::Allow);
    setBottomNodePosition(BottomNodePosition::Hidden);
}

// Touches on the screen stay off for the whole delay and come back just before the menu goes. The
// panel needs 0.08 + 0.2 = 0.28 seconds to slide away, well within the 1.4 seconds.
void LookBookMenu::exitAnimation() {
    leaving_ = true;
    setTouchEnabledOnScreen(false);
    animateNodeToHeight(node("avatarCreatedNode"), 0);
    setBottomNodePosition(BottomNodePosition::Hidden);
    runAction(sequence(delay(kExitDelay), call([this] {
                           setTouchEnabledOnScreen(true);
                           exitMenuWithCallback({});
                       })));
}
