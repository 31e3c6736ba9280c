/*
 * Lists the traits in a grid below a header of chosen slots, and lets the player put an owned
 * trait into a slot. Entering the page collects the list, builds or refills the grid and then
 * fills the header; leaving it returns each slot to rest. A tap on a slot sets editedSlot_ and
 * editMode_, which decide whether a tap on a cell opens a popup or fills the slot. animateHeader()
 * works on the slot in editedSlot_, so that field is set before the call and cleared after it.
 */
#include "avatar/traits/TraitsMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/ScrollList.h"
#include "Base/touch/ScrollableLayer.h"
#include "avatar/traits/TraitController.h"
#include "avatar/traits/TraitProfile.h"
#include "engagement/achievements/AchievementsTutorialMenu.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

// A share of the view's height: a view 400 high gives a topY of 380.
constexpr float kGridTop = 0.95f;
/// Room below the last row for the fade that stands in for the footer.
constexpr float kNoFooterExtraHeight = 90;
constexpr float kScrollDuration = 0.5f;
constexpr float kRowGap = 44.25f;

constexpr int kChosenOpacity = 127;
constexpr float kFadeDuration = 0.1f;
constexpr float kBounceOvershoot = 0.1f;
constexpr float kBounceDuration = 0.15f;
constexpr float kPressedScale = 0.9f;
constexpr float kCellBounceScale = 1.1f;
constexpr float kCellBounceDuration = 0.15f;
constexpr float kCellBounceStagger = 0.05f;
constexpr float kBannerStepDuration = 0.1f;
// This and the next are shares of the banner's height, which is also its resting y: a banner 100
// high goes from 100 to 40 and settles at 50.
constexpr float kBannerOvershoot = 0.4f;
constexpr float kBannerShown = 0.5f;
constexpr float kTouchPause = 0.2f;

// The cell has to come from TraitController::addTraitsList(), as the tagged child is taken for
// granted.
Node& iconOf(const Node& cell) {
    return *cell.getChildByTag(TraitController::kIconTag);
}

Node& chosenMarkOf(const Node& cell) {
    return *cell.getChildByTag(TraitController::kChosenMarkTag);
}

template <class Range, class Value>
bool holds(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

bool isOwned(int traitId) {
    return holds(PlayerState::get().getPlayerTraitsIds(), traitId);
}

}  // namespace

TraitsMenu* TraitsMenu::create(bool withFooter) {
    return createObjectFunction<TraitsMenu>(withFooter);
}

bool TraitsMenu::init(bool withFooter) {
    withFooter_ = withFooter;
    const Size size = withFooter ? MainLayer::popupWithFooterSize() : MainLayer::popupWithoutFooterSize();
    if (!initScreen("TraitsMenu.plist", {.size = size, .withFooter = withFooter})) return false;
    notificationBannersAllowed = true;
    return true;
}

Handler TraitsMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"editTrait", &TraitsMenu::editTrait}, {"infoClicked", &TraitsMenu::infoClicked}});
}

void TraitsMenu::setHeaderState() {
    setHeader(HeaderMenuState::Traits, HeaderRightState::HideResources);
}

void TraitsMenu::onEnter() {
    QELLayer::onEnter();
    // The list comes first, as the grid and the total count are made from traits_.
    loadTraits();
    setAppearance();
}

void TraitsMenu::onExit() {
    TraitController::markAllTraitsSeen();
    editMode_ = false;
    // animateHeader() takes its slot from editedSlot_, so the loop borrows the field for each slot
    // in turn, and -1 goes back in afterwards. The changes are instant, since the page is leaving.
    for (int slot = 0; slot < PlayerState::kTraitSlots; ++slot) {
        editedSlot_ = slot;
        animateHeader(/*editing=*/false, /*animated=*/false);
    }
    editedSlot_ = -1;
    QELLayer::onExit();
}

// The grid and the header

void TraitsMenu::loadTraits() {
    // Owned traits go first, then the rest in the order of the table. With 5 and 9 owned and 1, 5
    // and 9 in the table, the list is 5, 9, 1. A trait marked ftueOnly gets in only by being
    // owned.
    traits_ = PlayerState::get().getPlayerTraits();
    for (const TraitProfile* trait : GameProfile::get().getProfiles(tables::kTraits)) {
        if (!trait->ftueOnly && !holds(traits_, trait)) traits_.push_back(trait);
    }
}

void TraitsMenu::setAppearance() {
    // Finds scroll_ on the first visit, so it has to precede the scroll to the top.
    setScrollableLayer();
    setLabel("currentCount", std::to_string(PlayerState::get().getPlayerTraits().size()));
    setLabel("maxCount", "/" + std::to_string(traits_.size()));
    if (scroll_) scroll_->getScrollLayer().scrollToTop(0);
    setChosenTraits();
}

void TraitsMenu::setScrollableLayer() {
    node("footerOverlay").setVisible(!withFooter_);
    Node& view = node("allTraitsNode");
    Menu& menu = node<Menu>("traitsMenu");
    // A scroll layer is asked for only while there is none. On later visits addTraitsList()
    // returns null and scroll_ stays as it was.
    const TraitGrid grid{.topY = kGridTop * view.getContentSize().height,
                         .markUnseen = true,
                         .makeScrollLayer = !scroll_,
                         .extraHeight = withFooter_ ? 0 : scaled(kNoFooterExtraHeight)};
    if (ScrollableLayer* layer = TraitController::addTraitsList(
            traits_, view, menu, [this](MenuItem* cell) { traitInfoClicked(cell); }, grid)) {
        // The list that clips and scrolls the grid holds its scroll layer by way of the clipping node.
        scroll_ = dynamic_cast<ScrollList*>(layer->getParent()->getParent());
    }
    if (scroll_) scroll_->setLength(menu.getContentSize().height);
    // back() below needs at least one child.
    if (menu.getChildrenCount() == 0) return;

    // The icons' resting scale, to which putIntoEditedSlot() returns them.
    iconScale_ = iconOf(*menu.getChildren().back()).getScale();
    for (const int traitId : PlayerState::get().chosenTraits) {
        Node* cell = findCell(traitId);
        if (!cell) continue;
        iconOf(*cell).setOpacity(kChosenOpacity);
        chosenMarkOf(*cell).setVisible(true);
        chosenMarkOf(*cell).setScale(iconScale_);
    }
}

void TraitsMenu::setChosenTraits() {
    for (int slot = 0; slot < PlayerState::kTraitSlots; ++slot) {
        const int traitId = PlayerState::get().chosenTraits[slot];
        // A slot whose id has no profile keeps what it shows.
        if (const TraitProfile* trait = GameProfile::get().getProfile(traitId, tables::kTraits)) showSlot(slot, *trait);
    }
}

void TraitsMenu::showSlot(int slot, const TraitProfile& trait) {
    if (const Sprite* image = trait.getTraitImage(/*disabledVariant=*/false, /*big=*/false)) {
        node<Sprite>("traitImage_%d", slot).setTexture(image->getTexture());
    }
    setLabel(fmt::format("traitName_{}", slot), trait.traitName);
}

// Cells are tagged with their trait's id. 0 is refused, since it could match a child that has tag
// 0.
Node* TraitsMenu::findCell(int traitId) const {
    return traitId == 0 ? nullptr : node("traitsMenu").getChildByTag(traitId);
}

void TraitsMenu::scrollToTrait(int traitId) {
    const Node* cell = findCell(traitId);
    if (!cell || !scroll_) return;
    ScrollableLayer& layer = scroll_->getScrollLayer();
    // With the layer at 0, the cell at 300 and a view 500 high, the target is 0 - 300 + 500 -
    // 44.25 = 155.75.
    const float y =
        layer.getPositionY() - cell->getPositionY() + node("allTraitsNode").getContentSize().height - kRowGap;
    layer.scrollToPosition(layer.getPositionX(), y, kScrollDuration, /*center=*/false, /*clamp=*/true);
}

// Editing a slot

void TraitsMenu::editTrait(MenuItem& slotButton) {
    setEditMode(slotButton.getTag());
}

// Take taps on slot 0, then 2, then 2 again: the first turns editing on, the second brings slot 0
// to rest and goes on with slot 2, and the third turns editing off.
void TraitsMenu::setEditMode(int slot) {
    if (slot == editedSlot_ || editedSlot_ == -1) {
        editMode_ = !editMode_;
    } else {
        editMode_ = slot != -1;
        animateHeader(/*editing=*/false, /*animated=*/true);  // The slot that was being edited goes back to rest.
    }
    editedSlot_ = slot;
    if (slot == -1) return;

    animateHeader(editMode_, /*animated=*/true);
    if (editMode_) {
        bounceOwnedCells();
    } else {
        // Cleared only now, as animateHeader() above still needed the slot.
        editedSlot_ = -1;
    }
}

void TraitsMenu::bounceOwnedCells() {
    // Counts the cells found, not the traits, so the wave has no gaps: the cells start at 0, 0.05,
    // 0.1 seconds and so on.
    int found = 0;
    for (const TraitProfile* trait : PlayerState::get().getPlayerTraits()) {
        Node* cell = findCell(trait->profileId);
        if (!cell) continue;
        cell->runAction(sequence(delay(kCellBounceStagger * static_cast<float>(found++)),
                                 scaleTo(kCellBounceDuration, kCellBounceScale), scaleTo(kCellBounceDuration, 1)));
    }
}

void TraitsMenu::animateHeader(bool editing, bool animated) {
    const int slot = editedSlot_;
    Node& cancel = node("cancelBackground_%d", slot);
    Node& plus = node("editTraitPlus_%d", slot);
    Node& name = node("traitName_%d", slot);
    // Running bounces are stopped and undone first, so that a quick second tap starts from full
    // size.
    for (Node* mark : {&cancel, &plus, &name}) {
        mark->stopAllActions();
        mark->setScale(1);
    }

    if (editing) {
        AnimationController::animateAppearWithBounce(cancel, kBounceOvershoot, kBounceDuration);
        AnimationController::animateDisappearWithBounce(plus, kBounceOvershoot, kBounceDuration);
        AnimationController::animateDisappearWithBounce(name, kBounceOvershoot, kBounceDuration);
    } else if (animated) {
        AnimationController::animateDisappearWithBounce(cancel, kBounceOvershoot, kBounceDuration);
        AnimationController::animateAppearWithBounce(plus, kBounceOvershoot, kBounceDuration);
        AnimationController::animateAppearWithBounce(name, kBounceOvershoot, kBounceDuration);
    } else {
        // The plus and the name are back at scale 1 from the loop above, so only the cancel mark
        // is left to hide.
        cancel.setScale(0);
    }
    Node& icon = node("traitImage_%d", slot);
    const int opacity = editing ? kChosenOpacity : kOpaque;
    if (animated) {
        icon.runAction(fadeTo(kFadeDuration, opacity));
    } else {
        icon.setOpacity(opacity);
    }

    Node& banner = node("pickTraitBackground");
    const float height = banner.getBoundingBox().size.height;
    const float x = banner.getPositionX();
    if (editing) {
        if (bannerRaised_) return;
        banner.runAction(sequence(moveTo(kBannerStepDuration, {x, kBannerOvershoot * height}),
                                  moveTo(kBannerStepDuration, {x, kBannerShown * height})));
        bannerRaised_ = true;
        return;
    }
    banner.stopAllActions();
    if (bannerRaised_ && animated) {
        banner.runAction(moveTo(kBannerStepDuration, {x, height}));
    } else {
        // Also reached with animation on, when the banner was not raised.
        banner.setPositionY(height);
    }
    bannerRaised_ = false;
}

void TraitsMenu::traitInfoClicked(MenuItem* cell) {
    const int traitId = cell->getTag();
    if (!editMode_) {
        TraitController::openTraitInfoPopup(traitId, "TraitsMenu", {}, /*canNavigate=*/true);
        TraitController::resetUnseenTraitVisuals(*cell, /*animated=*/true);
        return;
    }
    // A refused tap leaves the edit open. A trait that is already chosen is refused, so it cannot
    // fill two slots.
    if (holds(PlayerState::get().chosenTraits, traitId) || !isOwned(traitId)) return;
    if (const TraitProfile* trait = GameProfile::get().getProfile(traitId, tables::kTraits)) {
        putIntoEditedSlot(*trait, *cell);
    }
}

void TraitsMenu::putIntoEditedSlot(const TraitProfile& trait, Node& cell) {
    const int slot = editedSlot_;
    showSlot(slot, trait);

    // Has to precede chooseTrait(), which replaces the id that leads to the slot's previous trait.
    if (Node* previous = findCell(PlayerState::get().chosenTraits[slot])) {
        iconOf(*previous).stopAllActions();
        iconOf(*previous).runAction(fadeTo(kFadeDuration, kOpaque));
        chosenMarkOf(*previous).stopAllActions();
        AnimationController::animateDisappearWithBounce(chosenMarkOf(*previous), kBounceOvershoot, kBounceDuration);
    }

    TraitController::chooseTrait(slot, trait.profileId);

    Node& icon = iconOf(cell);
    icon.stopAllActions();
    // The icon shrinks to 0.9 of its resting scale and returns to that scale, not to 1: from 0.8
    // it goes to 0.72 and back to 0.8.
    icon.runAction(
        together(fadeTo(kFadeDuration, kChosenOpacity),
                 sequence(scaleTo(kFadeDuration, kPressedScale * iconScale_), scaleTo(kFadeDuration, iconScale_))));
    Node& mark = chosenMarkOf(cell);
    mark.setVisible(true);
    mark.setScale(iconScale_);
    AnimationController::animateAppearWithBounce(mark, kBounceOvershoot, kBounceDuration);

    editMode_ = false;
    animateHeader(/*editing=*/false, /*animated=*/true);
    editedSlot_ = -1;

    // Touches are off for 0.2 seconds, as long as the icon's two scale steps of 0.1 take, so that
    // no tap lands in the middle.
    setTouchEnabledOnScreen(false);
    runAction(sequence(delay(kTouchPause), call([this] { setTouchEnabledOnScreen(true); })));
}

void TraitsMenu::infoClicked() {
    HudLayer::get().showPopup(AchievementsTutorialMenu::create(), Show::Queued, Duplicate::Allow);
}
