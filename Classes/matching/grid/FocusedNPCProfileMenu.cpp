/*
 * Shows one NPC's card large over a dimmed background, where it can be flipped, liked or
 * dismissed. Swiping the card and pressing the button lead to the same method, which closes the
 * menu and then passes the like to MatchController. Touches go straight to the card, and one that
 * it does not accept closes the menu.
 */
#include "matching/grid/FocusedNPCProfileMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/MainLayer.h"
#include "engine/scene/MenuItemImage.h"
#include "matching/cards/CardArt.h"
#include "matching/cards/MatchNPCCard.h"
#include "matching/deck/MatchController.h"

using namespace engine;

namespace {

constexpr float kFadeInDuration = 0.4f;
// Kept free above and below the card and its button, inside the room between the header and the footer.
constexpr float kRoomMargin = 16;

}  // namespace

FocusedNPCProfileMenu* FocusedNPCProfileMenu::create(const NPCProfile& npc, MatchCardLocation location) {
    return createObjectFunction<FocusedNPCProfileMenu>(npc, location);
}

bool FocusedNPCProfileMenu::init(const NPCProfile& npc, MatchCardLocation location) {
    location_ = location;
    shownAsPopup = true;
    // A failure to create the card fails the whole init, so the touch methods can use card_
    // without a null check.
    if (!initScreen("FocusedNPCProfileMenu.plist") || !addCard(npc)) return false;
    fitBetweenHeaderAndFooter();
    dressSwipeButtonForSeason(node<MenuItemImage>("swipeRightBtn"), SwipeDirection::Right);
    addBackground(kDimStartOpacity, kDimOpacity, kDimZOrder, 0);
    return true;
}

bool FocusedNPCProfileMenu::addCard(const NPCProfile& npc) {
    card_ = MatchNPCCard::create(location_, MatchNPCCard::Hint::ReadMore);
    if (!card_) return false;
    card_->placeInMiddleOf(node("NPCHolder"));
    card_->setCardAppearance(npc);
    card_->swipeRightCallback = [this] { swipeRightClicked(); };
    card_->tapCallback = [this] { card_->animateFlipCard(); };
    return true;
}

// Shrinks the content if it is too tall but does not enlarge it. The scale is computed from the
// unscaled height because setScale replaces the current scale: 1000 of content in 800 of room
// gives 0.8.
void FocusedNPCProfileMenu::fitBetweenHeaderAndFooter() {
    Node& focused = node("focusedNode");
    const float room = MainLayer::popupWithFooterSize().height - 2 * scaled(kRoomMargin);
    if (focused.getBoundingBox().size.height > room) focused.setScale(room / focused.getContentSize().height);
}

Handler FocusedNPCProfileMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"closeMenu", &FocusedNPCProfileMenu::exitMenu},
                         {"swipeRightClicked", &FocusedNPCProfileMenu::swipeRightClicked}});
}

// The values are copied out of the card now because the callback belongs to the closing of the
// menu, when the card may be gone. The profile is held by pointer and must still exist then.
void FocusedNPCProfileMenu::swipeRightClicked() {
    exitMenuWithCallback(
        [npc = card_->profile, cardFront = card_->isCardFront, picture = card_->pictureFileName, location = location_] {
            MatchController::get().swipeRight(*npc, cardFront, picture, location);
        });
}

void FocusedNPCProfileMenu::onEnter() {
    QELLayer::onEnter();
    AnimationController::animateFadeTo(rootNode(), kFadeInDuration, 0, kOpaque);
}

// Returns true even when the menu is closing, so the touch stays claimed by this menu.
bool FocusedNPCProfileMenu::onTouchBegan(const Touch& touch) {
    if (!card_->onTouchBegan(touch)) exitMenu();
    return true;
}

void FocusedNPCProfileMenu::onTouchMoved(const Touch& touch) {
    card_->onTouchMoved(touch);
}

void FocusedNPCProfileMenu::onTouchEnded(const Touch& touch) {
    card_->onTouchEnded(touch);
}

void FocusedNPCProfileMenu::onTouchCancelled(const Touch& touch) {
    card_->onTouchCancelled(touch);
}
