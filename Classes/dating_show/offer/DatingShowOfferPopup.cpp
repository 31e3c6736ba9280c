/*
 * Shows the show's gem package, with an extra button for the next chapter when one is locked, and
 * passes control on once the player has bought something. Buying the package or the chapter leads
 * to closeAndContinue, which runs the continuation given to create, while exitMenu drops it and
 * runs closeCallback instead. While the popup is on stage, a flag in the purchase manager says so.
 * The end of the show closes the popup, except during a pending purchase, whose result then
 * decides.
 */
#include "dating_show/offer/DatingShowOfferPopup.h"

#include "Base/animation/AnimationController.h"
#include "Base/scene/GameScene.h"
#include "Base/values/ValueAccessors.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/offer/DatingShowOfferController.h"
#include "engine/text/Label.h"
#include "store/offers/OfferColours.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/purchase/InAppPurchaseManager.h"

using namespace engine;

namespace {

constexpr float kAddOnLift = 90;
constexpr float kSwitchFade = 0.2f;

DatingShowController& theShow() {
    return DatingShowController::get();
}

void setPlacementShown(bool shown) {
    if (InAppPurchaseManager::exists()) InAppPurchaseManager::get().datingShowOfferPopupShown = shown;
}

}  // namespace

DatingShowOfferPopup* DatingShowOfferPopup::create(bool withNextChapter, Callback onContinue) {
    return createObjectFunction<DatingShowOfferPopup>(withNextChapter, std::move(onContinue));
}

bool DatingShowOfferPopup::init(bool withNextChapter, Callback onContinue) {
    if (!initPopup("DatingShowOfferPopup.plist", {.backdrop = Backdrop::FadesIn})) return false;
    shownAsPopup = true;
    onContinue_ = std::move(onContinue);
    const DatingShowOfferController* offer = DatingShowOfferController::get();
    // The cast relies on DatingShowOfferController::getOfferProfile returning a
    // BasicGemsOfferProfile; if that method ever returns another class, this line must change too.
    // Without a controller the package is null.
    package_ = offer ? static_cast<const BasicGemsOfferProfile*>(offer->getOfferProfile()) : nullptr;
    setAppearance(withNextChapter);
    return true;
}

void DatingShowOfferPopup::setAppearance(bool withNextChapter) {
    node("addOnNode").setVisible(withNextChapter);
    if (withNextChapter) {
        setLabel("nextChapterCost", std::to_string(theShow().getNextConversationUnlockPriceIfLocked()));
        Node& content = node("contentNode");
        // Moves the content up from where it stands to make room for the add-on, so a second call
        // on the same popup would lift it again.
        content.setPositionY(content.getPositionY() + scaled(kAddOnLift));
    }
    const ValueMap& colours = valueMapForKey(DatingShowController::getParameters(), "offerPopup");
    showGemsPackage(package_, colours);
    tintOfferLabel(node<Label>("clockLabel"), colours, "timerLabelColor");
    tintOfferLabel(node<Label>("headerText"), colours, "headerTitleLabelColor");
    if (withNextChapter) tintOfferLabel(node<Label>("nextChapterLabel"), colours, "addOnTextLabelColor");
    // The clock asks the show for its remaining time through the function, so it follows the
    // show's own end and keeps no copy.
    AnimationController::scheduleTimer(node<Label>("clockLabel"), [] { return theShow().getRemainingEventTime(); });
}

Handler DatingShowOfferPopup::getHandleForSelector(std::string_view name) {
    // Names other than the chapter button's go to the base class, which handles the rest of the
    // menu.
    return select(name, {{"nextChapterBuyClicked", &DatingShowOfferPopup::buyNextChapter}},
                  InAppMenuHandler::getHandleForSelector(name));
}

void DatingShowOfferPopup::onEnter() {
    InAppMenuHandler::onEnter();
    setPlacementShown(true);
    reportOfferShown("DatingShow", "PopUp", package_);
}

void DatingShowOfferPopup::onExit() {
    setPlacementShown(false);
    InAppMenuHandler::onExit();
}

void DatingShowOfferPopup::setHeaderState() {
    setPlacementShown(true);
    // Inside a story the header's left part stays empty; from the main menu it is the dating
    // show's. The gems show in both cases.
    const bool inStory = GameScene::get().getStoryState() != StoryState::MainMenu;
    setHeader(inStory ? HeaderMenuState::Empty : HeaderMenuState::DatingShow, HeaderRightState::ShowGems);
}

void DatingShowOfferPopup::addObservers() {
    InAppMenuHandler::addObservers();
    addObserver(kNotificationDatingShowFeatureEnded, [this] {
        // Closing now would take the popup away in the middle of a purchase. onPurchaseFailed
        // makes up for it by closing once the purchase has failed and the show is over.
        if (!isPurchasePending) exitMenu();
    });
    addObserver(kNotificationDatingShowConversationUnlocked, &DatingShowOfferPopup::onChapterUnlocked);
    addObserver("shopExited", &DatingShowOfferPopup::onShopExited);
}

void DatingShowOfferPopup::onChapterUnlocked() {
    Node& label = node("continueLabel");
    label.setVisible(true);
    // Starts from zero opacity so that the label fades in while the buy button fades out, instead
    // of appearing at once.
    label.setOpacity(0);
    AnimationController::animateFadeIn(label, kSwitchFade);
    AnimationController::animateFadeOut(node("buyChapterNode"), kSwitchFade);
}

void DatingShowOfferPopup::onShopExited() {
    // The offer can also be bought in the shop, so its purchase is checked when the player comes
    // back from there.
    if (theShow().isOfferBoughtForCurrentEvent()) closeAndContinue();
}

void DatingShowOfferPopup::onPurchaseSuccess() {
    InAppMenuHandler::onPurchaseSuccess();
    // The base class handles the purchase first; a popup that is no longer running afterwards
    // neither closes nor continues.
    if (isRunning()) closeAndContinue();
}

void DatingShowOfferPopup::onPurchaseFailed() {
    InAppMenuHandler::onPurchaseFailed();
    if (!isPurchasePending && !theShow().featureRunning) exitMenu();
}

void DatingShowOfferPopup::buyNextChapter() {
    // The callback holds the popup by an owning pointer instead of a bare this, so the popup still
    // exists when the purchase answers.
    theShow().buyNextConversation([popup = AutoManagedPtr<DatingShowOfferPopup>(this)] { popup->closeAndContinue(); });
}

void DatingShowOfferPopup::closeAndContinue() {
    if (!onContinue_) return exitMenu();
    closeCallback = {};
    // The exchange empties onContinue_ before the popup closes, so the continuation runs at most
    // once: if a purchase and the shop's exit both arrive here, the second call falls through to
    // exitMenu. closeCallback is cleared first so that it does not run as well.
    exitMenuWithCallback(std::exchange(onContinue_, {}));
}

void DatingShowOfferPopup::exitMenu() {
    onContinue_ = {};
    exitMenuWithCallback(std::exchange(closeCallback, {}));
}
