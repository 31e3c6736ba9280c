// What lies above the gem shop's packages: the offers' banners, the featured package and the web shop's cell.

#include <algorithm>
#include <typeinfo>

#include "Base/animation/AnimationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/values/ValueAccessors.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/hub/LumiqHubController.h"
#include "store/offers/OffersController.h"
#include "store/products/BaseOfferProfile.h"
#include "store/products/InAppSegmentProfile.h"
#include "store/products/InAppSegmentationController.h"
#include "store/shop/GemsInAppController.h"
#include "store/shop/RedesignedGemsInAppMenu.h"

using namespace engine;

namespace {

// The properties of a banner.
constexpr std::string_view kOffer = "offer";
// The banner's menu, kept so that it can be taken off the scrollable layer when the banner goes.
constexpr std::string_view kMenu = "menu";
// The banner's countdown label, or null when its cell has none.
constexpr std::string_view kTimer = "timer";

constexpr float kBannerGap = 20;
constexpr float kSettleDuration = 0.5f;

constexpr float kWigglePause = 1.1666667f;
// Three such steps follow the pause, so a full wiggle repeats about every 1.67 seconds.
constexpr float kWiggleStep = 0.16666667f;
constexpr float kWiggleDegrees = 4;

// Every spark repeats after this time, whatever its start delay, so the sparks keep their offsets
// from each other.
constexpr float kSparkCycle = 4.1000004f;
constexpr float kSparkDelays[] = {1.7666667f, 0.5666667f, 2.7333336f, 1.1f, 3.3333335f};

/// Null for the featured package, which is no offer's.
BaseOfferController* offerOf(const Node& banner) {
    return banner.getProperty<BaseOfferController*>(kOffer, nullptr);
}

// The timer property is set only by addBanner, together with the offer, so a banner with a label
// has an offer for the callback to ask.
void startCountdown(const Node& banner) {
    Label* timer = banner.getProperty<Label*>(kTimer, nullptr);
    if (timer)
        AnimationController::scheduleTimer(*timer, [offer = offerOf(banner)] { return offer->getTimeUntilEnd(); });
}

// updateHubCell can call this again on the same button. Stopping the old actions and straightening
// the button first keeps two wiggles from running at once and starts the new one from rest.
void wiggle(Node& button) {
    button.stopAllActions();
    button.setRotation(0);
    button.runAction(repeatForever(sequence(delay(kWigglePause), rotateTo(kWiggleStep, kWiggleDegrees),
                                            rotateTo(kWiggleStep, -kWiggleDegrees), rotateTo(kWiggleStep, 0))));
}

void twinkle(Node& spark, float startDelay) {
    Action* flash = together(sequence(scaleTo(0.40000004f, 1.33f), scaleTo(0.36666667f, 1)),
                             sequence(fadeIn(0.26666668f), delay(0.23333335f), fadeOut(0.26666668f)));
    // The rest fills the cycle up. The flash lasts about 0.77 seconds, so a start delay of 1.1
    // leaves about 2.23, and the longest delay, 3.33, leaves next to nothing. The max keeps a
    // longer delay from giving a negative rest.
    const float rest = std::max(0.f, kSparkCycle - flash->getDuration() - startDelay);
    spark.stopAllActions();
    spark.setScale(1);
    spark.setOpacity(0);
    spark.runAction(repeatForever(sequence(delay(startDelay), flash, delay(rest))));
}

}  // namespace

// Brings the banners in line with the active offers: drops those whose offer has ended, keeps and
// restarts the others, adds the missing ones, then decides on the featured package and lays
// everything out. It may be called again whenever the offers change.
void RedesignedGemsInAppMenu::setFeaturedPackages() {
    const OffersController::Offers offers = OffersController::get().getActiveOffersForInappBanner();
    Node& banners = node("bannerCells");

    for (Node* banner : Children(banners.getChildren())) {
        const BaseOfferController* offer = offerOf(*banner);
        // A banner without an offer is the featured package, which stays in the list and is only
        // shown or hidden.
        if (!offer || offers.contains(offer->getOfferType())) continue;
        // The menu is found through the banner's property, so it is unregistered before the banner
        // is removed.
        scrollableLayer_->removeSelectableMenu(banner->getProperty<Menu*>(kMenu, nullptr));
        banner->removeFromParent();
    }

    bool hideFeatured = false;
    for (const auto& [type, offer] : offers) {
        const auto shown =
            std::ranges::find(banners.getChildren(), offer, [](Node* banner) { return offerOf(*banner); });
        if (shown != banners.getChildren().end()) {
            startCountdown(**shown);
        } else if (!addBanner(*offer)) {
            // An offer that makes no banner has no say in hiding the featured package.
            continue;
        }
        // One shown offer that asks for it is enough to hide the featured package, whatever the
        // others say.
        hideFeatured |= offer->shouldHideRegularFeaturedPackage();
    }

    node("cellA_10").setVisible(!hideFeatured);
    if (const auto* segment = InAppSegmentationController::get().getUserInAppSegment(); segment && !hideFeatured) {
        showHighlightedImage();
        setPackageData(kFeaturedCell, segment->featuredShopOffer);
    }

    // The order matters: the children are sorted before they are stacked, and the banners get
    // their height before the outer layer is stacked, since that height moves what lies around
    // them.
    banners.sortAllChildren();
    verticallyAlignVisibleChildrenAndUpdateHeight(banners, /*reverse=*/true, scaled(kBannerGap));
    verticallyAlignVisibleChildrenAndUpdateHeight(*scrollableLayer_, /*reverse=*/true, 0);
    scrollableLayer_->refreshPosition(kSettleDuration);
}

// Returns false, with nothing added, when the offer has no cell to show.
bool RedesignedGemsInAppMenu::addBanner(BaseOfferController& offer) {
    const QELLayer* cell = offer.createFeaturedPackageBannerCell();
    if (!cell) return false;
    Node& banner = cell->node("bannerCell");
    banner.setProperty(kOffer, &offer);
    banner.setProperty(Node::kBuiltBy, &typeid(*cell));

    // A cell may have made its button open the offer's popup instead (OfferPackageCell).
    auto& button = cell->node<MenuItem>("buyBtnOffer");
    if (const BaseOfferProfile* sold = offer.getOfferProfile(); sold && !button.hasCallback()) {
        // packageClicked hands the button on, and the product id is read back from this property.
        button.setProperty(kProductId, sold->getProductId());
        button.setCallback([this](MenuItem* sender) { packageClicked(*sender); });
    }

    Menu* menu = &cell->node<Menu>("menu");
    scrollableLayer_->addSelectableMenu(menu);
    banner.setProperty(kMenu, menu);

    banner.setProperty(kTimer, cell->findNode<Label>("offerTimerLabel"));
    startCountdown(banner);

    node("bannerCells").addChild(&banner, /*localZOrder=*/-1);
    return true;
}

void RedesignedGemsInAppMenu::showHighlightedImage() {
    const std::string picture = GemsInAppController::get().getCurrentHighlightedPackageImage();
    // Without a picture the sprite keeps the texture it has.
    if (!picture.empty()) node<Sprite>("characterSprite_10").setTexture(picture);
}

// Reports each offer that has a profile to sell. For the featured package, if visible, it sets the
// current picture and then moves the index on, in that order, so that the next showing gets the
// next picture.
void RedesignedGemsInAppMenu::reportBannersShown() {
    for (const Node* banner : node("bannerCells").getChildren()) {
        if (const BaseOfferController* offer = offerOf(*banner)) {
            const BaseOfferProfile* sold = offer->getOfferProfile();
            if (!sold) continue;
            AnalyticsController::offerShown(offer->getOfferName(), "Shop", sold->getProductId(),
                                            sold->getPriceInDollars());
        } else if (banner->isVisible()) {
            showHighlightedImage();
            GemsInAppController::get().onHighlightedPackageImageShown();
        }
    }
}

// The web shop

void RedesignedGemsInAppMenu::setUpHubCell() {
    // The promotion picks another text and adds a new background and a badge; without it the
    // layout's art stays. Each run under the promotion adds another badge to the holder, so this
    // is a step for setting up the screen, not for refreshing it.
    const LumiqHubController& hub = LumiqHubController::get();
    const bool promoted = hub.isPromoUnlocked();
    const std::string text = stringForKey(hub.getUIParameters(), promoted ? "shopButtonTextUS" : "shopButtonText");
    setLabel("lumiqHubLabel", LocalizedText::createAndTranslate(text));
    if (!promoted) return;

    node<Sprite>("lumiqHubCellBackground").setTexture("111_inapp_cell_lumiq_hub_02.webp");
    if (Sprite* badge = Sprite::create("111_lumiq_hub_cell_text.webp")) {
        Node& holder = node("lumiqHubBadgeHolder");
        badge->setScale(ipadRetinaScaleFactor);
        badge->setPosition(holder.getContentSize().center());
        holder.addChild(badge);
    }
}

void RedesignedGemsInAppMenu::updateHubCell() {
    const bool shown = LumiqHubController::get().shouldShowButtonInShop();
    node("lumiqHubCell").setVisible(shown);
    if (!shown) return;
    wiggle(node("lumiqHubButton"));
    // The layout must have "web_spark_0" to "web_spark_4", one for each delay.
    for (int i = 0; i < std::ssize(kSparkDelays); ++i) twinkle(node("web_spark_%d", i), kSparkDelays[i]);
}

void RedesignedGemsInAppMenu::lumiqHubClicked() {
    LumiqHubController::get().openLumiqHub("IAPMenu");
    AnalyticsController::buttonClicked("LumiqHub", "", "Shop");
}
