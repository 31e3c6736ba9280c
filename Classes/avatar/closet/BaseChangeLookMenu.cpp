// Browsing the offered looks: their texts and prices, and the panel that shows them.

#include "avatar/closet/BaseChangeLookMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/downloads/Downloader.h"
#include "Base/localization/LocalizedText.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/text/Label.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/rewards/RewardType.h"
#include "story/dating/StoryReadingController.h"

using namespace engine;

namespace {

constexpr float kHairstyleZoom = 1.5f;
constexpr float kBadgeFadeDuration = 0.5f;
constexpr int kLoweredPanelOpacity = 127;

std::string_view categoryPicture(OutfitCategory category) {
    switch (category) {
        case OutfitCategory::Basic: return "style_basic.webp";
        case OutfitCategory::Stylish: return "style_stylish.webp";
        case OutfitCategory::Exclusive: return "style_tc.webp";
        // The categories not named above share the premium picture.
        default: return "style_premium.webp";
    }
}

std::string textParameter(std::string_view key) {
    return stringForKey(Parameters::get().getParameters(), key);
}

}  // namespace

bool BaseChangeLookMenu::initChangeLookMenu() {
    if (!initBaseCloset({})) return false;

    const auto at = [this](std::string_view name) { return node(name).getPosition(); };
    // The layout's own positions serve as the raised ones, so they must be read before anything
    // moves. The lowered ones come from marker nodes. One set of positions serves both description
    // slots.
    raisedPositions_ = {at("decriptionNode1"), at("confirmNode0"), at("lovePointsNode0"), at("dotsHolder")};
    loweredPositions_ = {at("decriptionBgLowerPosition"), at("confirmNodeUpPosition"), at("lovePointsUpPosition"),
                         at("dotsNodeUpPosition")};
    // Kept because describe goes back to it whenever the name changes.
    nameFontSize_ = node<Label>("outfitName0").getFontSize();

    // Slot 1 waits hidden until the first change of look. "decription%d" is the node that fades
    // between slots, "decriptionNode%d" the panel that moves up and down.
    node("decription1").setVisible(false);
    node("specialBadgePlaceholder").setVisible(false);
    addObserver(kNotificationFrenzyUIRefresh, [this] {
        // The notification can come before openWithType has supplied any looks, and then there is
        // no selected look to show.
        if (!looks_.empty()) setAppearance();
    });
    return true;
}

// Call it after initialization and with at least one look, because the selected one is shown at
// once. The fields are set first, since both calls at the end build on them. A free ticket counts
// for outfits only.
void BaseChangeLookMenu::openWithType(ChangeLookType type, std::vector<LookIdWithReward> looks, Callback onCompleted) {
    lookType_ = type;
    looks_ = std::move(looks);
    onCompleted_ = std::move(onCompleted);
    hasFreeTicket_ = type == ChangeLookType::Outfit && PlayerState::get().isGiftByTypeAvailable(RewardType::DateOutfit);

    BaseClosetMenu::setAppearance();
    setAppearance();
}

// Redraws the selected look without animating the panel, on opening and whenever the frenzy
// offer's display is refreshed, so that its prices are worked out again. The panel stays raised or
// lowered as it was.
void BaseChangeLookMenu::setAppearance() {
    resetModelsLook();
    changeLook(selectedLook().lookId);
    moveToDescriptionPosition(/*animate=*/false);
    zoomAndPosition();
    showDots(std::ssize(looks_), "icon_indicator.webp", "icon_indicator_selected.webp");
    node("debugInfoNode").setVisible(false);
}

void BaseChangeLookMenu::onEnter() {
    BaseClosetMenu::onEnter();
    postNotification(kNotificationClosetEnter);
}

void BaseChangeLookMenu::exitMenu() {
    setRightHeaderState(HeaderRightState::HideResources);
    postNotification(kNotificationClosetExit);
    BaseClosetMenu::exitMenu();
}

void BaseChangeLookMenu::onTouchEnded(const Touch& touch) {
    // A swipe is handled first, so that one that starts on the model does not also toggle the
    // panel. What remains counts as a tap only if it began on the model.
    if (tryToSwipe(touch)) return;
    if (!currentModel().isPointInRect(touch.getStartLocation())) return;

    descriptionLocation_ = isDescriptionRaised() ? DescriptionLocation::Lowered : DescriptionLocation::Raised;
    moveToDescriptionPosition(/*animate=*/true);
}

// The slots are swapped before changeLook, which writes to the current slot. The old slot thus
// keeps its texts while animateDescription fades it out and the new one in.
void BaseChangeLookMenu::selectLook(int step) {
    stepSelection(step, std::ssize(looks_));
    swapModels();
    changeLook(selectedLook().lookId);
    animateDescription();
    animateModelNodes(step);
}

void BaseChangeLookMenu::changeLook(int lookId) {
    setDescription(lookId, currentModelSlot_);
    setModel(lookId);

    prices_ = getRegularAndCurrentPrice(lookId);
    // Left alone when there is nothing to pay, because getPayment looks at the price first and
    // does not reach it. Special outfits cannot be had for the ticket. This must be settled before
    // setPriceLabel reads it.
    if (prices_.current > 0) offeredAsGift_ = hasFreeTicket_ && !isSpecialOutfit(lookId);
    setPriceLabel(currentModelSlot_);
    setSpecialBadge(lookId);
    setParticleEffect(lookId);
}

const CharacterLookProfile* BaseChangeLookMenu::findItem(int lookId) const {
    return GameProfile::get().getLookProfileForId(lookType_, lookId);
}

// The model

void BaseChangeLookMenu::setModel(int lookId) {
    // Stays in place for kCurrentLook, the choice of keeping what the character wears, which has
    // no look to fetch.
    const PlayerLook* look = initialLook_;
    if (lookId != LookIdWithReward::kCurrentLook) {
        if (!findItem(lookId)) return;
        look = GameProfile::get().getLookForId(lookType_, lookId);
        // An unknown look, or one whose pictures are not all here yet, leaves the model as it is;
        // changeLook goes on to show its price all the same.
        if (!Downloader::get().areItemsDownloaded(look->getAllItems())) return;
    }

    Model& model = currentModel();
    if (lookType_ == ChangeLookType::Outfit) {
        initialCharacter_ ? model.removeAllClothesKeepSlotForNPC() : model.removeAllClothes();
        model.setClothesFromLook(*look);
    } else {
        // For hairstyles only the hair is taken off and the skin set, so the clothes stay on.
        model.removeHairstyle();
        model.setSkinFromLook(*look);
    }
}

void BaseChangeLookMenu::zoomAndPosition() {
    const Zoom zoom = getZoom(lookType_ == ChangeLookType::Hairstyle ? kHairstyleZoom : 1, static_cast<int>(lookType_));

    // When the zoom has to animate, the next step waits for its end: the selected node moves up,
    // or touch is turned on again. When the model is already at the right zoom, or animation is
    // off, the zoom is set directly and the move starts at once.
    if (zoomAnimates_ && !isZoomedTo(zoom)) {
        return animateZoomAfterSelection(zoom, [this] {
            selectionShown_ ? runSelectedNodeMoveUp(selectedLook().lookId) : setTouchEnabledOnScreen(true);
        });
    }
    setZoom(zoom);
    if (selectionShown_) runSelectedNodeMoveUp(selectedLook().lookId);
}

// Prices

BaseChangeLookMenu::Prices BaseChangeLookMenu::getRegularAndCurrentPrice(int lookId) const {
    const CharacterLookProfile* item = findItem(lookId);
    if (!item) return {};

    const int regular = item->shouldUseDefaultCost() ? intForKey(Parameters::get().getParameters(), "outfitCost")
                                                     : item->getPriceGems();
    // A look already bought costs nothing now but keeps its regular price: one of 20 gems gives
    // {20, 0}, which getPayment turns into None and so into the plain confirm button.
    if (StoryReadingController::get().isLookBought(lookType_, lookId)) return {regular, 0};

    return {regular, FrenzyOfferController::getDiscountedPrice(regular, frenzyNpcId)};
}

BaseChangeLookMenu::Payment BaseChangeLookMenu::getPayment() const {
    // The price is checked before the ticket, so a ticket is not offered for something free. With
    // a price of 20, an ordinary outfit gives Ticket while one is available, and a special outfit
    // gives Gems.
    if (prices_.current <= 0) return Payment::None;
    return offeredAsGift_ ? Payment::Ticket : Payment::Gems;
}

void BaseChangeLookMenu::setPriceLabel(int slot) {
    const Payment payment = getPayment();
    // Each button is tied to one kind of payment, so exactly one of the three is visible and
    // enabled in the slot. All three are set each time because the slot may still show the
    // previous look's.
    const auto offer = [&](std::string_view button, Payment when) {
        node<MenuItem>(button, slot).setVisible(payment == when);
        node<MenuItem>(button, slot).setEnabled(payment == when);
    };
    offer("confirm%d", Payment::None);
    offer("buy%d", Payment::Gems);
    offer("freeGift%d", Payment::Ticket);
    node("freeOutfitBackground%d", slot).setVisible(payment == Payment::Ticket);

    const bool costsGems = payment == Payment::Gems;
    const bool discounted = costsGems && FrenzyOfferController::shouldShowDiscountedUI(frenzyNpcId);
    node("frenzyDiscountTag%d", slot).setVisible(discounted);
    setRightHeaderState(costsGems ? HeaderRightState::ShowGems : HeaderRightState::HideResources);
    // The labels below belong to the gem button and its discount tag, both hidden by now.
    if (!costsGems) return;

    node<Label>("priceLabel%d", slot).setString(LocalizedText::createFromInteger(prices_.current));
    // The tag carries the regular price, while the button carries the price to be paid.
    node<Label>("frenzyDiscountTagPrice%d", slot).setString(LocalizedText::createFromInteger(prices_.regular));
    FrenzyOfferController::setBuyButton(node<MenuItemImage>("buy%d", slot), "btn_closet_premium_frenzy",
                                        "btn_closet_premium", discounted);
}

void BaseChangeLookMenu::setRightHeaderState(HeaderRightState state) {
    setHeader(state);
}

void BaseChangeLookMenu::setSpecialBadge(int lookId) {
    // The badge is shared by both slots, so it fades in or out in place instead of moving with a
    // panel.
    AnimationController::animateNodeFade(isPricedSpecialOutfit(lookId), node("specialBadgePlaceholder"),
                                         kBadgeFadeDuration);
}

// Texts

void BaseChangeLookMenu::setDescription(int lookId, int slot) {
    node("decriptionNode%d", slot).setVisible(true);
    describe(lookId, {node<Label>("outfitName%d", slot), node<Label>("outfitDescription%d", slot),
                      node<Sprite>("categoryBg%d", slot), node<Label>("categoryName%d", slot)});

    // The reward is read from the selected look, so `lookId` must be the selected one, as it is in
    // changeLook. Without an item there is no reward, and the node is hidden.
    const int lovePoints = findItem(lookId) ? selectedLook().reward : 0;
    node("lovePointsNode%d", slot).setVisible(lovePoints > 0);
    node<Label>("lovePointsAmount%d", slot).setString(LocalizedText::createFromInteger(lovePoints, "+"));
}

void BaseChangeLookMenu::describe(int lookId, const DescriptionNodes& nodes) const {
    const CharacterLookProfile* item = findItem(lookId);

    const std::string name = item ? item->getName() : textParameter("closetDefaultOufitName");
    // A new name starts from the layout's font size, whatever size the label had before. The same
    // name keeps its current size.
    if (nodes.name.getString() != name) nodes.name.setFontSize(nameFontSize_);
    nodes.name.setString(LocalizedText::createAndTranslate(name));
    // The item's description is used as it stands, while the name and the category go through
    // translation. Without an item the texts are those for keeping the current look.
    nodes.description.setString(item ? LocalizedText::createWithoutTranslating(item->getDescription())
                                     : getCurrentLookDescription());

    const OutfitCategory category = item ? item->getOutfitCategory() : OutfitCategory::Basic;
    nodes.categoryPicture.setTexture(categoryPicture(category));
    nodes.categoryName.setString(
        LocalizedText::createAndTranslate(CharacterOutfitProfile::getOutfitCategoryName(category)));
}

LocalizedText BaseChangeLookMenu::getCurrentLookDescription() const {
    LocalizedText text = LocalizedText::createAndTranslate(
        textParameter(initialCharacter_ ? "closetDefaultNPCOufitDescription" : "closetDefaultPlayerOufitDescription"));
    // Only the text about another character needs a name put in; the player's is used unchanged.
    if (initialCharacter_) initialCharacter_->replaceShortName(text, /*replaceAll=*/false);
    return text;
}

// The description panel

const BaseChangeLookMenu::PanelPositions& BaseChangeLookMenu::panelPositions() const {
    return isDescriptionRaised() ? raisedPositions_ : loweredPositions_;
}

void BaseChangeLookMenu::moveToDescriptionPosition(bool animate) {
    const PanelPositions& target = panelPositions();
    // Lowered, the panel turns half transparent to show more of the model, and the category
    // picture disappears.
    const int panelOpacity = isDescriptionRaised() ? kOpaque : kLoweredPanelOpacity;
    const int categoryOpacity = isDescriptionRaised() ? kOpaque : 0;

    Node& panel = node("decriptionNode%d", currentModelSlot_);
    Node& category = node("categoryBg%d", currentModelSlot_);
    Node& confirmHolder = node("confirmNode%d", currentModelSlot_);
    Node& lovePoints = node("lovePointsNode%d", currentModelSlot_);

    if (animate) {
        slidePanel(panel, target.description);
        slideWithPanel(confirmHolder, target.confirm);
        slideWithPanel(lovePoints, target.lovePoints);
        slideWithPanel(node("dotsHolder"), target.dots);
        panel.runAction(fadeTo(kPanelMoveDuration, panelOpacity));
        category.runAction(fadeTo(kPanelMoveDuration, categoryOpacity));
    } else {
        // The dots are not placed here. One holder serves both slots, and setAppearance and
        // animateDescription, which come this way, leave the location as it was.
        panel.setPosition(target.description);
        confirmHolder.setPosition(target.confirm);
        lovePoints.setPosition(target.lovePoints);
        panel.setOpacity(panelOpacity);
        category.setOpacity(categoryOpacity);
    }
}

void BaseChangeLookMenu::animateDescription() {
    // The slots are 0 and 1, so 1 minus the current one is the slot being left.
    Node& leaving = node("decription%d", 1 - currentModelSlot_);
    Node& coming = node("decription%d", currentModelSlot_);

    leaving.runAction(fadeTo(kPanelMoveDuration, 0));
    coming.setVisible(true);
    coming.setOpacity(0);
    // The slot coming in may have been left in the other location, so it is put in place while
    // still transparent.
    moveToDescriptionPosition(/*animate=*/false);

    // Touch stays off until the new text is fully visible, so another swipe cannot reuse the
    // leaving slot in the middle of its fade. The closing step must run, or touch would stay off.
    disableTouch();
    coming.runAction(sequence(fadeTo(getModelMoveDuration(), kOpaque), call([this, &leaving] {
                                  enableTouch();
                                  leaving.setVisible(false);
                              })));
}
