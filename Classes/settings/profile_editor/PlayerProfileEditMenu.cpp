/*
 * Puts the two sides of the profile card in one popup and turns the card over between them. The
 * layout is loaded first, then its height is limited, and then the cards are made, since they take
 * their sizes from the placeholders. Which side is in front is read from the front card's
 * visibility, by the flip as well as by the edit button. The edits stay in the front card, so
 * saving goes there first, then refreshes the back from the stored profile, and then tells the
 * opener.
 */
#include "settings/profile_editor/PlayerProfileEditMenu.h"

#include "Base/hud/MenuOpenCause.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/actions/Actions.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/profile_editor/PlayerProfileDetailsCard.h"
#include "settings/profile_editor/PlayerProfileInfoCard.h"

using namespace engine;

namespace {

// Time for half of a flip; the sides change places between two such turns, when the card is
// edge-on.
constexpr float kQuarterTurnDuration = 0.4f;
constexpr float kQuarterTurn = 90;
// Taller than this, the card's front would open wide empty bands between its rows.
constexpr float kTallestCard = 960;

}  // namespace

PlayerProfileEditMenu* PlayerProfileEditMenu::create(std::function<void()> onSaved) {
    return createObjectFunction<PlayerProfileEditMenu>(std::move(onSaved));
}

bool PlayerProfileEditMenu::init(std::function<void()> onSaved) {
    if (!initPopup("PlayerProfileEdit.plist")) return false;
    onSaved_ = std::move(onSaved);
    shownAsPopup = true;
    return setAppearance();
}

Handler PlayerProfileEditMenu::getHandleForSelector(std::string_view name) {
    using Self = PlayerProfileEditMenu;
    return select(name,
                  {{"edit", &Self::onEditClicked}, {"save", &Self::onSaveClicked}, {"cancel", &Self::onCancelClicked}});
}

// With an excess of 100 and a root anchored at 0.5, footRise is 50: the tray grows by 50 and moves
// down by 50, its buttons move down by 25, and both placeholders lose 100 of height and move down
// by 100. A card at or under the limit leaves the layout as it was loaded.
void PlayerProfileEditMenu::limitCardHeight() {
    const float excess = node("detailsPlaceholder").getContentSize().height - scaled(kTallestCard);
    if (excess <= 0) return;
    // The editor shrinks about its middle, and the card keeps hanging from its top. The tray keeps its foot where it
    // was, down at the footer, so that the tiles of the screen below do not show under it, and its buttons keep to
    // its middle.
    Node& root = rootNode();
    root.setContentSize(root.getContentSize() - Size{0, excess});
    const float footRise = excess * root.getAnchorPoint().y;
    Node& tray = node("tray");
    setContentHeight(tray, tray.getContentSize().height + footRise);
    moveNodeByOffset(tray, 0, -footRise);
    for (const char* name : {"previewMode", "editMode"}) moveNodeByOffset(node(name), 0, -footRise / 2);
    for (const char* name : {"detailsPlaceholder", "infoPlaceholder"}) {
        Node& place = node(name);
        place.setContentSize(place.getContentSize() - Size{0, excess});
        place.setPositionY(place.getPositionY() - excess);
    }
}

bool PlayerProfileEditMenu::setAppearance() {
    limitCardHeight();
    // Both cards get the same callback, so either side can turn the card over; which node was
    // pressed does not matter.
    const auto flip = [this](Node&) { onFlipCardClicked(); };

    Node& detailsPlace = node("detailsPlaceholder");
    detailsCard_ = PlayerProfileDetailsCard::create(detailsPlace.getContentSize(), flip);
    Node& infoPlace = node("infoPlaceholder");
    infoCard_ = PlayerProfileInfoCard::create(infoPlace.getContentSize(), flip);
    if (!detailsCard_ || !infoCard_) return false;

    detailsCard_->setVisible(true);
    detailsPlace.addChild(detailsCard_);
    infoCard_->setVisible(false);
    // Mirrored, so that it reads the right way round after its half turn.
    infoCard_->setScaleX(-infoCard_->getScaleX());
    infoPlace.addChild(infoCard_);
    // Has to come after the cards are made, because it uses the front card without a null check.
    setEditMode(false);
    return true;
}

void PlayerProfileEditMenu::setEditMode(bool on) {
    node("previewMode").setVisible(!on);
    node("editMode").setVisible(on);
    detailsCard_->setEditMode(on);
}

void PlayerProfileEditMenu::onEditClicked() {
    setEditMode(true);
    // The edit controls are on the front, so a card that shows its back is turned over first.
    if (!detailsCard_->isVisible()) onFlipCardClicked();
    AnalyticsController::menuOpened("PC Profile", "ViewProfile", "Editor", MenuOpenCause::Direct);
}

void PlayerProfileEditMenu::onSaveClicked() {
    setEditMode(false);
    detailsCard_->saveChanges();
    infoCard_->reload();
    if (onSaved_) onSaved_();
}

// The back needs no reload here: it shows stored values, and dropped edits never reached them.
void PlayerProfileEditMenu::onCancelClicked() {
    setEditMode(false);
    detailsCard_->reload();
}

// Going to the back turns both cards by 90 and 90 degrees, coming back by -90 and -90, so the
// angles return to zero and do not add up over many flips. Touches are off meanwhile because the
// visibility changes only after the first quarter; a second flip started before that would still
// see the old side in front.
void PlayerProfileEditMenu::onFlipCardClicked() {
    setTouchEnabledOnLayer(false);
    const bool detailsInFront = detailsCard_->isVisible();
    const float angle = detailsInFront ? kQuarterTurn : -kQuarterTurn;
    detailsCard_->runAction(sequence(rotateYBy(kQuarterTurnDuration, angle), detailsInFront ? hide() : show(),
                                     rotateYBy(kQuarterTurnDuration, angle)));
    // Runs the same turns as the front card, with show and hide swapped. Both sequences last
    // equally long, so touches come back when the whole flip is over.
    infoCard_->runAction(sequence(rotateYBy(kQuarterTurnDuration, angle), detailsInFront ? show() : hide(),
                                  rotateYBy(kQuarterTurnDuration, angle),
                                  call([self = AutoManagedPtr(this)] { self->setTouchEnabledOnLayer(true); })));
}
