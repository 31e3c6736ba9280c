// Buying and confirming a look, and the card that celebrates it.

#include "Base/events/ProgressEvents.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/localization/LocalizedText.h"
#include "Base/touch/Haptics.h"
#include "avatar/closet/BaseChangeLookMenu.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "platform/sound/WwiseWrapper.h"
#include "store/spending/PurchaseUtilities.h"

using namespace engine;

namespace {

// Unstretched, the card takes 1.96 + 0.24 + 0.24 = 2.44 seconds to leave in `animateSelectedNode`,
// so about three quarters of a second remain before the look is applied.
constexpr float kConfirmationDuration = 3.2f;
constexpr float kDotsReturnDuration = 0.2f;
constexpr float kHeaderFadeDelay = 0.08f;

constexpr float kBurstScale = 1.5f;
constexpr float kBurstDuration = 1;

void addBurst(Node& stage, std::string_view fileName, Vec2 anchorPoint) {
    ParticleSystem* burst = ParticleSystem::create(fileName);
    if (!burst) return;
    burst->setAnchorPoint(anchorPoint);
    burst->setPosition(stage.getContentSize().center());
    burst->setScale(kBurstScale);
    burst->runAction(sequence(delay(kBurstDuration), removeSelf()));
    // The negative order puts the burst behind the models, which `createModel` adds without an
    // order of their own.
    stage.addChild(burst, -1);
}

}  // namespace

void BaseChangeLookMenu::buy() {
    BaseClosetMenu::buy();
    // A player who is short of gems succeeds only after a visit to the shop, if the closet is still there.
    purchasePremiumLook(
        [closet = AutoManagedPtr<BaseChangeLookMenu>(this)] {
            // A purchase that completes after the closet has left the stage is not confirmed here.
            if (closet->isRunning()) closet->onLookBought();
        },
        {});
    triggerHapticFeedbackForEvent("onLookSelected");
}

void BaseChangeLookMenu::purchaseSelectedLook(Callback onSuccess, Callback onFailure, bool gemsOnly) {
    PurchaseUtilities::purchasePremiumLook(lookType_, selectedLook().lookId, prices_.regular, prices_.current,
                                           std::move(onSuccess), std::move(onFailure), gemsOnly,
                                           /*forNPC=*/initialCharacter_ != nullptr, QuickPurchaseMenuLocation::Middle);
}

void BaseChangeLookMenu::onLookBought() {
    disableTouch();
    // Set before `confirm`, because the end of the confirmation reads it to tell a bought outfit
    // from a free one.
    boughtHere_ = true;
    HudHeader::get().closeInAppMenu();
    confirm();
}

void BaseChangeLookMenu::confirm() {
    BaseClosetMenu::confirm();
    setTouchEnabledOnScreen(false);
    slideWithPanel(node("dotsHolder"), raisedPositions_.dots, kDotsReturnDuration);

    const int lookId = selectedLook().lookId;
    runSelectionAnimation(lookId);
    // Only now, because `runSelectionAnimation` reads the old location to decide whether the card
    // shows the header and the description. Set earlier, a lowered panel would be treated as a
    // raised one.
    descriptionLocation_ = DescriptionLocation::Raised;
    runAction(sequence(delay(kConfirmationDuration * animationDelayFactor_), call([this] { completeConfirmation(); })));

    // A look without a profile is still confirmed; it just gets no bursts and no sound.
    if (const CharacterLookProfile* item = findItem(lookId); item && item->hasPurchaseSpecialEffects()) {
        addBurst(node("modelNode"), "tap_left.plist", anchor::kRight);
        addBurst(node("modelNode"), "tap_right.plist", anchor::kLeft);
        WwiseWrapper::get().playUISoundEffect("uisfx_premiumchoice");
    }
}

bool BaseChangeLookMenu::shouldSendFreeOutfitEventNotification() const {
    // Goes by what was bought in this closet and not by the price, so an outfit that the player
    // already owns counts as free too. A hairstyle does not.
    return lookType_ == ChangeLookType::Outfit && !boughtHere_;
}

void BaseChangeLookMenu::completeConfirmation() {
    if (shouldSendFreeOutfitEventNotification()) sendEventNotification("freeOutfitSelected");
    applyLook();

    const Callback onCompleted = onCompleted_;  // It may open the closet again, with another.
    if (exitAfterConfirm_) {
        // Emptied before the callback runs. Emptied afterwards, it would wipe the callback that a
        // reopened closet had just stored.
        onCompleted_ = {};
        exitMenu();
    } else {
        // Lifts both blocks: the filter from `onLookBought` and the screen block from `confirm`.
        // The callback is kept here, so the next confirmation calls it again.
        enableTouch();
        setTouchEnabledOnScreen(true);
    }
    if (onCompleted) onCompleted();
}

// The card of the selected look

void BaseChangeLookMenu::setSelectedNodeInfo(int lookId, bool fill) {
    selectionShown_ = true;
    // `setInitialCharacter` turns this off again when the closet changes to another character.
    zoomAnimates_ = true;

    if (fill) {
        describe(lookId, {node<Label>("selectedOutfitName"), node<Label>("selectedOutfitDescription"),
                          node<Sprite>("selectedCategoryBg"), node<Label>("selectedCategoryName")});
    }
    node("selectedHeader").setVisible(fill);
    node("selectedOutfitDescription").setVisible(fill);
    node("confirmNode").setPosition(panelPositions().confirm);

    const Payment payment = getPayment();
    // Each kind of payment shows its own nodes and hides those of the other two. The price is set
    // in every case, but belongs to the gems button.
    node("selectedConfirmBtn").setVisible(payment == Payment::None);
    node("freeOutfitBackground").setVisible(payment == Payment::Ticket);
    node("selectedFreeGiftBtn").setVisible(payment == Payment::Ticket);
    node("selectedBuyBtn").setVisible(payment == Payment::Gems);
    node("selectedBuyWithGems").setVisible(payment == Payment::Gems);
    setLabel("selectedPrice", LocalizedText::createFromInteger(prices_.current));

    setLabel("itemChosenText", LocalizedText::createAndTranslate(
                                   lookType_ == ChangeLookType::Hairstyle ? "Hairstyle chosen!" : "Outfit chosen!"));
}

// Hands out the filled card and leaves a hidden copy under its name for the next time. The caller
// must run an action that ends by removing the card, as both callers here do.
Node& BaseChangeLookMenu::showSelectedNode() {
    Node& card = detachAndClone("selectedNode");
    node("selectedNode").setVisible(false);
    card.setVisible(true);
    rootNode().addChild(&card);
    return card;
}

void BaseChangeLookMenu::runSelectionAnimation(int lookId) {
    const bool raised = isDescriptionRaised();
    setSelectedNodeInfo(lookId, /*fill=*/raised);

    // Once the card is taken out of the layout, these names stand for the parts of the next one.
    Node& flash = node("flashNode");
    Node& ground = node("selectedBg");
    Node& content = node("contentNode");
    Node& chosenText = node("itemChoosenNode");
    Node& header = node("selectedHeader");
    Node& card = showSelectedNode();

    // Both slots are hidden, since the card takes the place of the description.
    for (const int slot : {0, 1}) node("decription%d", slot).setVisible(false);
    animateFlash(flash);
    animateSelectedNode(card);
    animateBgNode(ground, /*keepScale=*/raised);
    animateContentNode(content);
    animateChosenNode(chosenText);
    // The header is gone after 0.08 + 0.28 = 0.36 seconds, just as the ground and the chosen text
    // start to appear at the normal pace.
    if (raised) header.runAction(sequence(delay(kHeaderFadeDelay), fadeTo(kPanelMoveDuration, 0)));
}

void BaseChangeLookMenu::runSelectedNodeMoveUp(int lookId) {
    setSelectedNodeInfo(lookId, /*fill=*/true);
    Node& card = showSelectedNode();

    const auto [x, y] = card.getPosition();
    // The card enters the opposite way to `animateSelectedNode`. With a place at y = 200 it rises
    // from 0 to 230 while fading in, then settles at 200 and is removed.
    card.setPositionY(0);
    card.setOpacity(0);
    card.runAction(sequence(together(moveTo(kHopDuration, {x, kHopHeight * y}), fadeIn(kHopDuration)),
                            moveTo(kHopDuration, {x, y}), removeSelf()));

    setTouchEnabledOnScreen(false);
    // Runs on the closet and not on the card, which removes itself at the same moment. The real
    // description then takes over from the card.
    runAction(sequence(delay(2 * kHopDuration), call([this] {
                           node("decription%d", currentModelSlot_).setVisible(true);
                           setTouchEnabledOnScreen(true);
                       })));
}
