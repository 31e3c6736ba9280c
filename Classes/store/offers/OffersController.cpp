/*
 * Creates one controller per offer type and passes the game's events on to them. The offers sit in
 * a map sorted by OfferType, so each loop asks them in order of precedence. A check copies their
 * state into activeOffers_, the set that popups and the shop's banners are chosen from, and
 * announces changes to it. Purchases are matched against all offers instead, and importParameters
 * has to run first, since it fills the map.
 */
#include "store/offers/OffersController.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/scene/GameScene.h"
#include "Base/values/ValueAccessors.h"
#include "ai_characters/offer/AICharactersOfferController.h"
#include "avatar/first_time/FTUEController.h"
#include "custom_dates/offer/CustomDateOfferController.h"
#include "dating_show/offer/DatingShowOfferController.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/core/Settings.h"
#include "matching/deck/MatchState.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "npcs/premium/PremiumOfferProfile.h"
#include "npcs/records/NPCProfile.h"
#include "shell/state/SessionState.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/products/BasicGemsOfferProfile.h"
#include "store/products/InAppProductProfile.h"
#include "store/products/InAppSegmentationController.h"
#include "store/quick_purchase/PopcornQuickPurchaseMenu.h"
#include "store/quick_purchase/QuickPurchaseMenu.h"
#include "store/seasonal/SeasonalOfferController.h"

using namespace engine;

namespace {

constexpr std::string_view kShowNotificator = "notificatorShopShowOffer";

// A premium offer that awards gems counts its gain; another one counts the traits that the player
// still lacks for the character swiped last, or 0 when there is no such character.
PurchaseFailedAnalyticsData describe(const PremiumOfferProfile& offer) {
    const std::optional<int> npcId = MatchState::get().lastSwipedNPCId;
    if (offer.isAwardingGems()) return {offer.gain, "Premium Npc Gems", npcId};
    const NPCProfile* npc = npcId ? GameProfile::get().getNPCWithId(*npcId) : nullptr;
    return {npc ? npc->getPlayerMissingTraitCount() : 0, "Premium Npc", npcId};
}

}  // namespace

void OffersController::importParameters() {
    const std::initializer_list<BaseOfferController*> created = {makeAutoreleased<FirstPurchaseOfferController>(),
                                                                 SeasonalOfferController::create(),
                                                                 DatingShowOfferController::create(),
                                                                 CustomDateOfferController::create(),
                                                                 AICharactersOfferController::create(),
                                                                 FrenzyOfferController::create()};
    for (BaseOfferController* offer : created) {
        // A factory may return null, which leaves that type out. Since emplace keeps an entry that
        // is already there, importing again gives the existing controllers new parameters and does
        // not replace them.
        if (offer) offers_.emplace(offer->getOfferType(), offer);
    }
    for (const auto& [type, offer] : offers_) offer->importParameters();
}

void OffersController::addDLCIds(std::set<int>& ids) const {
    for (const auto& [type, offer] : offers_) offer->addDLCIds(ids);
}

void OffersController::onGameStarted() {
    // Every offer hears of the start before the first check asks any of them about its conditions.
    for (const auto& [type, offer] : offers_) offer->onGameStarted();
    recheckOffers();
}

void OffersController::refreshUI() {
    for (const auto& [type, offer] : offers_) offer->refreshTimers();
}

BaseOfferController* OffersController::getOfferByType(OfferType type) const {
    const auto found = offers_.find(type);
    return found == offers_.end() ? nullptr : found->second.get();
}

// Which offers run

void OffersController::recheckOffers() {
    if (SessionState::get().welcomeBundleCollected) return checkOffers(/*showPopup=*/false);
    addObserver(kNotificationWelcomeBundleCollected, [this] {
        // The handler removes itself first, so the wait ends with the first notification.
        removeObserver(kNotificationWelcomeBundleCollected);
        checkOffers(/*showPopup=*/false);
    });
}

void OffersController::checkOffers(bool showPopup) {
    // The flag stays set until the popup and the notification are done. Anything they trigger that
    // asks for another check is turned away, so activeOffers_ does not change while the popup
    // search walks through it.
    if (std::exchange(checking_, true)) return;

    bool changed = false;
    bool newlyFeatured = false;
    // Compares each offer with the last check. If Seasonal was active and has ended, erase returns
    // 1 and the set has changed; if Frenzy has just begun, emplace inserts it and the set has
    // changed too. An offer that simply goes on is in the map already, so emplace reports false
    // and no new badge appears.
    for (const auto& [type, offer] : offers_) {
        offer->checkOffer();
        if (!offer->isActive()) {
            changed |= activeOffers_.erase(type) > 0;
        } else if (activeOffers_.emplace(type, offer).second) {
            changed = true;
            newlyFeatured |= offer->isFeaturedPackage();
        }
    }

    // A badge is raised only for a newly started featured offer. The stored flag is cleared once
    // no offer at all is active; while others still run, it keeps its value.
    if (newlyFeatured) {
        setShowNotificator(true);
        MainMenuFooter::get().addNotificator(MainFooterTab::Shop, /*force=*/false);
    } else if (activeOffers_.empty()) {
        setShowNotificator(false);
    }
    if (showPopup && GameScene::get().getStoryState() == StoryState::MainMenu) checkAndShowActiveOfferPopup();
    if (changed) postNotification(kNotificationAnyOfferUpdated);
    checking_ = false;
}

bool OffersController::checkAndShowActiveOfferPopup() {
    if (activeOffers_.empty() || !SessionState::get().welcomeBundleCollected) return false;
    if (!isInMatchMenu() || FanGiftsController::get().isGameInProgress()) return false;

    // The first offer in type order that wants to show its popup gets it: with Seasonal and Frenzy
    // both willing, Seasonal (1) comes before Frenzy (5), which has to wait for a later call.
    for (const auto& [type, offer] : activeOffers_) {
        if (!offer->shouldShowOfferPopupOnActivation()) continue;
        offer->showPopup("PopUp");
        return true;
    }
    return false;
}

// The match tab has to be the current one and also the topmost active object, so a popup lying
// over it makes this false.
bool OffersController::isInMatchMenu() const {
    const QELLayer* tab = MainMenuFooter::get().getCurrentTabMenu();
    return tab && tab->getType() == MenuType::MatchTabbedMenu && tab == HudLayer::get().getTopActiveObject();
}

OffersController::Offers OffersController::getActiveOffersForInappBanner() const {
    // Filters a copy, since offers that are not featured still have to count as active.
    Offers featured = activeOffers_;
    std::erase_if(featured, [](const auto& entry) { return !entry.second->isFeaturedPackage(); });
    return featured;
}

bool OffersController::shouldShowNotificator() const {
    const FrenzyOfferController& frenzy = FrenzyOfferController::get();
    // A running frenzy whose discount comes with its package shows the badge whatever the stored
    // flag says.
    if (frenzy.isEventActive() && frenzy.doesDiscountActivateWithFrenzyPackage()) return true;
    return Settings::get().getBool(kShowNotificator);
}

void OffersController::setShowNotificator(bool show) {
    Settings::get().setBool(kShowNotificator, show);
}

// Purchases

bool OffersController::onPurchaseCompleted(std::string_view productId, double time) {
    return std::ranges::any_of(offers_,
                               [&](const auto& entry) { return entry.second->onOfferBought(productId, time); });
}

// Tries the sources from the most specific to the most general: premium offers, then the timed
// offers, then the plain gem packages. A product that none of them knows is reported as "Normal"
// with amount 0, and a null product gives empty data.
PurchaseFailedAnalyticsData OffersController::getPurchaseFailedAnalyticsData(const InAppProductProfile* product,
                                                                             double time) const {
    if (!product) return {};
    const std::string& id = product->productId;
    if (const auto* premium = GameProfile::get().getPremiumOfferProfileWithProductId(id)) return describe(*premium);
    for (const auto& [type, offer] : offers_) {
        if (auto data = offer->getPurchaseFailedAnalyticsData(id, time)) return *data;
    }
    const auto* package = InAppSegmentationController::get().getBasicGemsOfferProfileWithProductId(id);
    return {package ? package->gain : 0, "Normal"};
}

// Goes through the candidates until one takes the request: the frenzy popup if asked for, the
// first purchase offer, the other active offers in type order, and at last one of the two general
// menus.
void OffersController::showQuickPurchasePopup(QuickPurchaseRequest request, bool frenzy) {
    OnboardingController::get().hideActiveHint();
    if (frenzy) return FrenzyOfferController::get().showFrenzyQuickPurchase(request.location);
    // Asked even while it is not active, since this is the moment that starts it.
    if (FirstPurchaseOfferController::get().showQuickPurchasePopup(request)) return;

    // A shortage below zero counts as none: -5 becomes 0, while 12.5 stays.
    request.missingGems = std::max(request.missingGems, 0.f);
    for (const auto& [type, offer] : offers_) {
        // The first purchase offer has already declined above, so it is not asked again.
        if (type != OfferType::FirstPurchase && offer->isActive() && offer->showQuickPurchasePopup(request)) return;
    }

    // The two menus are unrelated pointer types to the conditional operator, which needs the cast
    // to find a common one.
    QELLayer* menu = isPopcornQuickPurchaseEnabled() ? static_cast<QELLayer*>(PopcornQuickPurchaseMenu::create(request))
                                                     : QuickPurchaseMenu::create(request);
    HudLayer::get().showPopup(menu, Show::AtOnce, Duplicate::Allow);
}

bool OffersController::isPopcornQuickPurchaseEnabled() const {
    return boolForKey(getStoreParameters(), "popcornQuickPurchaseEnabled");
}
