/*
 * Fills and lays out the gem shop's screen and ties it to purchases, notifications and touches.
 * Setting up reads the positions and sizes the layout came with, and every later entry computes
 * its geometry from those stored values. An entry updates the cells, stacks the visible ones into
 * a column and then lets them appear in turn, with touches off until the last has settled.
 * Observers redo single parts while the shop is up. A pair of callbacks links the shop to whatever
 * lacked gems: a successful purchase uses them up, and leaving drops them.
 */
#include "store/shop/RedesignedGemsInAppMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/NodeTree.h"
#include "Base/scene/GameScene.h"
#include "Base/touch/ScrollableLayer.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AppsFlyerController.h"
#include "platform/bridge/ApplovinWrapper.h"
#include "platform/creator_codes/CreatorCodesController.h"
#include "platform/creator_codes/CreatorCodesShopSection.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/content/ContentController.h"
#include "store/products/InAppSegmentProfile.h"
#include "store/products/InAppSegmentationController.h"
#include "store/seasonal/SeasonalOfferController.h"

using namespace engine;

namespace {

// The rooms and the outline width are unscaled; each use passes them through scaled().
constexpr float kHeaderRoom = 88;
constexpr float kHeaderAndFooterRoom = 220;
constexpr float kOutlineWidth = 4;
// The layout names these cells cellA_0 to cellA_5.
constexpr int kPackageCells = 6;

constexpr float kAppearDuration = 0.4f;
constexpr float kAppearStagger = 0.07f;
// Added to one stagger it gives a full appearance, 0.07 + 0.33 = 0.4, so touches come back just as
// the last section finishes.
constexpr float kAppearSettling = 0.33f;
constexpr float kBadgeClearDelay = 1;

}  // namespace

RedesignedGemsInAppMenu* RedesignedGemsInAppMenu::create() {
    return createObjectFunction<RedesignedGemsInAppMenu>();
}

bool RedesignedGemsInAppMenu::init() {
    if (!initScreen("RedesignedGemsInAppMenu.plist", {.size = MainLayer::get().getContentSize()})) return false;
    showWithFooter = true;
    backKeyAction = BackKeyAction::AskToQuit;

    scrollableLayer_ = &node<ScrollableLayer>("scrollableLayer");
    scrollableLayer_->setScale(scrollableLayer_->getScale() * QELDeviceInfo::getMultiplierForOrvaEditorDefaultWidth());
    // fitScrollArea overwrites these values in the nodes, so they are read here once. Reading them
    // on each entry would shrink and shift the area further every time.
    scrollAreaHeight_ = node("scrollableArea").getContentSize().height;
    scrollAreaY_ = node("scrollableArea").getPositionY();
    headerY_ = node("headerNode").getPositionY();
    clipRise_ = node("scrollableClip").getPositionY();
    addChild(&node("headerNode"));

    refreshBackground();
    setUpHubCell();
    addCreatorCodeSection();
    for (std::string_view name : {"videoRewardLabel", "watchVideoLabel", "earnDiamondsLabel"})
        outline(node<Label>(name));
    return true;
}

Handler RedesignedGemsInAppMenu::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"lumiqHubClicked", &RedesignedGemsInAppMenu::lumiqHubClicked},
                   {"showVideo", &RedesignedGemsInAppMenu::showVideo},
                   {"showOfferWall", &RedesignedGemsInAppMenu::showOfferWall},
                   {"collectReward", &RedesignedGemsInAppMenu::collectReward},
                   {"openDailyCalendarRewards", &RedesignedGemsInAppMenu::openDailyCalendarRewards}},
                  InAppMenuHandler::getHandleForSelector(name));
}

ReturnButtonType RedesignedGemsInAppMenu::getReturnButtonType() const {
    using enum ReturnButtonType;
    // As a tab the shop offers the profile button or none. Over another screen, the story's state
    // decides between leaving and going back.
    if (isOpenedThroughTab()) return PlayerProfileController::get().isProfileMenuReworkEnabled() ? PlayerProfile : None;
    const StoryState story = GameScene::get().getStoryState();
    return story == StoryState::Reading || story == StoryState::ConversationEnd ? Exit : Back;
}

void RedesignedGemsInAppMenu::outline(Label& label) {
    label.enableOutline(colors::kWhite, static_cast<int>(scaled(kOutlineWidth)));
}

void RedesignedGemsInAppMenu::setOutlinedAmount(Label& label, int amount) {
    label.setString(LocalizedText::createFromInteger(amount));
    outline(label);
}

void RedesignedGemsInAppMenu::addCreatorCodeSection() {
    if (!CreatorCodesController::get().isEnabled()) return;
    CreatorCodesShopSection* section = CreatorCodesController::get().createShopSection();
    if (!section) return;

    // The section takes no touches itself. Its menus are handed to the scrolling layer, which can
    // then tell a tap from a drag.
    section->setTouchEnabled(false);
    section->addSelectableMenus(*scrollableLayer_);
    // The higher z-order and the sort put the section behind diamondOffersMenu in the list of
    // children, before updateScrollableLayer stacks the column.
    insertChildAtIndex(*scrollableLayer_, section, node("diamondOffersMenu").getLocalZOrder() + 1);
    scrollableLayer_->sortAllChildren();
    creatorCodeSection_ = section;
}

// Entering and leaving

void RedesignedGemsInAppMenu::onEnter() {
    // Sizes have to be settled first, since updateScrollableLayer takes the size of the list's
    // parent as its scrollable area.
    fitScrollArea();
    postNotification(kNotificationInAppOnEnter);
    InAppMenuHandler::onEnter();
    AppsFlyerController::logInAppOpened();

    // The cells are brought up to date before the column is stacked, because stacking counts only
    // visible children. The animation comes last, when each section has its final place.
    updateHubCell();
    updateDailyRewardNodes();
    updateRewardedVideoNode();
    updateScrollableLayer();
    animateAppear();

    HudHeader::get().setVisibleVideoNotification();
    scheduleOnce("shopShown", kBadgeClearDelay, [] { MainMenuFooter::get().shopShown(); });

    // Whoever opens the shop has to set placement before it enters: the back key, the analytics
    // and the return button all depend on it. A visit through the tab logs no menuOpened here.
    backKeyAction = isOpenedThroughTab() ? BackKeyAction::AskToQuit : BackKeyAction::Close;
    if (!isOpenedThroughTab()) AnalyticsController::menuOpened("Shop", "", placement, openCause);
    reportBannersShown();
    postNotification(kNotificationInAppAfterEnter);
}

// With a scale of 1 and a layout height of 1000, the area becomes 780 high above the footer and
// 912 without it. A popup also gets 912, even if showWithFooter is set, and moves down by 88
// together with the header.
void RedesignedGemsInAppMenu::fitScrollArea() {
    // Centred on the window, it has to make room for the header itself.
    const float drop = shownAsPopup ? scaled(kHeaderRoom) : 0;
    const bool underFooter = showWithFooter && !shownAsPopup;
    const float covered = scaled(underFooter ? kHeaderAndFooterRoom : kHeaderRoom);
    Node& area = node("scrollableArea");
    setContentHeight(area, scrollAreaHeight_ - covered);
    area.setPositionY(scrollAreaY_ - drop);
    // The list scrolls within its clip, which ends above the footer's raised tab where the footer shows.
    const float rise = underFooter ? clipRise_ : 0;
    auto& clip = node<ClippingRectangleNode>("scrollableClip");
    // The clip's foot rises by as much as its height shrinks, so its top stays level with the
    // area's. With a rise of 30 in an area of 780, it starts at 30 and is 750 high.
    clip.setPositionY(rise);
    clip.setContentSize({area.getContentSize().width, area.getContentSize().height - rise});
    clip.setClippingRegion({Vec2{}, clip.getContentSize()});
    node("headerNode").setPositionY(headerY_ - drop);
}

void RedesignedGemsInAppMenu::updateScrollableLayer() {
    scrollableLayer_->setScrollableArea(scrollableLayer_->getParent()->getContentSize());
    verticallyAlignVisibleChildrenAndUpdateHeight(*scrollableLayer_, /*reverse=*/true, 0);
    // An action left over from the last visit could move the list again after it was put at the
    // top. The top itself depends on the height computed just above.
    scrollableLayer_->stopAllActions();
    scrollableLayer_->scrollToTop(0);
}

void RedesignedGemsInAppMenu::animateAppear() {
    const Children& banners = node("bannerCells").getChildren();
    // The order in this vector is the order of appearance. It is a copy, so adding the other
    // sections leaves the banners' own list of children alone.
    std::vector<Node*> sections(banners.begin(), banners.end());
    // A hidden hub cell is left out, or it would cost a stagger in which nothing appears.
    if (Node& hub = node("lumiqHubCell"); hub.isVisible()) sections.push_back(&hub);
    if (creatorCodeSection_) sections.push_back(creatorCodeSection_);
    for (int cell = 0; cell < kPackageCells; ++cell) sections.push_back(&node("cellA_%d", cell));
    for (std::string_view name : {"watchAdNode", "earnDiamondsNode", "dailyRewardNode"})
        sections.push_back(&node(name));

    float start = 0;
    for (Node* section : sections) {
        AnimationController::animateAppearWithScaleUp(*section, 1, kAppearDuration, start);
        start += kAppearStagger;
    }
    // Without banners, hub or creator code there are nine sections. The last starts at 0.56 and
    // ends at 0.96, and start has reached 0.63, so touches return at 0.63 + 0.33 = 0.96.
    setTouchEnabledOnLayer(false);
    scheduleOnce("enableTouches", start + kAppearSettling, [this] { setTouchEnabledOnLayer(true); });
}

void RedesignedGemsInAppMenu::addObservers() {
    InAppMenuHandler::addObservers();
    addObserver("dailyRewardCalendarRewardCollected", &RedesignedGemsInAppMenu::updateDailyRewardNodes);
    addObserver("dailyRewardRefreshed", &RedesignedGemsInAppMenu::updateDailyRewardNodes);
    addObserver(kNotificationRewardedVideoWatched, &RedesignedGemsInAppMenu::updateRewardedVideoNode);
    addObserver(kNotificationVideoAvailabilityChanged, &RedesignedGemsInAppMenu::updateRewardedVideoNode);
    addObserver(kNotificationAdSegmentationDailyRefresh, &RedesignedGemsInAppMenu::updateRewardedVideoNode);
    // Takes itself off when it fires, so further resets do nothing here until the observers are
    // added again.
    addObserver(kNotificationUserAdSegmentReset, [this] {
        removeObserver(kNotificationUserAdSegmentReset);
        updateRewardedVideoNode();
    });
    addObserver(kNotificationInAppSegmentChanged, &RedesignedGemsInAppMenu::refreshInAppPrices);
}

void RedesignedGemsInAppMenu::exitMenu() {
    unblockTouchHandling();
    // shopExited comes from the exit's callback, while kNotificationInAppOnExit is posted by
    // onExit whenever the shop leaves the stage.
    exitMenuWithCallback([] { postNotification("shopExited"); });
}

void RedesignedGemsInAppMenu::onExit() {
    // Or a purchase on some later visit would pay for what this one was short of.
    setYesNoFunctions({}, {});
    postNotification(kNotificationInAppOnExit);
    InAppMenuHandler::onExit();
    // Without a HUD there is no header to refresh, so only the steps above are done.
    if (!HudLayer::exists()) return;
    HudHeader::get().setVisibleVideoNotification();
    OnboardingController::get().showActiveHint();
}

// Selling

void RedesignedGemsInAppMenu::setYesNoFunctions(Callback onYes, Callback onNo) {
    // Both are replaced together, so no callback of an earlier request stays beside a new one.
    // Empty functions clear them.
    successCallback = std::move(onYes);
    failureCallback = std::move(onNo);
}

// Both callbacks are cleared before onYes runs, so if onYes asks for gems again and sets a new
// pair, that pair survives. Without an onYes, the failure callback is kept.
void RedesignedGemsInAppMenu::onPurchaseSuccess() {
    // The shop stays open, and a second purchase must not pay for the same thing again.
    const Callback onYes = std::exchange(successCallback, {});
    if (onYes) failureCallback = {};
    InAppMenuHandler::onPurchaseSuccess();
    if (onYes) onYes();
}

void RedesignedGemsInAppMenu::refreshInAppPrices() {
    if (const InAppSegmentProfile* segment = InAppSegmentationController::get().getUserInAppSegment()) {
        // Stops at the shorter of cells and offers. A segment with four offers fills cells 0 to 3
        // and leaves 4 and 5 as they were; without a segment no cell changes, but the featured
        // packages and the background are still refreshed.
        for (int cell = 0; cell < kPackageCells && cell < std::ssize(segment->basicShopOffers); ++cell) {
            setPackageData(cell, segment->basicShopOffers[cell]);
        }
    }
    setFeaturedPackages();
    refreshBackground();
}

void RedesignedGemsInAppMenu::refreshBackground() {
    std::string picture = "110_background_shop.webp";
    // A running sale wins over seasonal decorations, and these over the default picture. An id of
    // 0 means no decorations; an id of 12 gives 12_background_shop.webp.
    if (const SeasonalOfferController& sale = SeasonalOfferController::get(); sale.isActive()) {
        picture = sale.getShopBackgroundImage();
    } else if (const int season = ContentController::get().getActiveSeasonalDecorationsId()) {
        picture = std::to_string(season) + "_background_shop.webp";
    }
    node<Sprite>("menuBackground").setTexture(picture);
}

// The column's buttons get their taps through the scrolling layer, so that a drag over one scrolls.

bool RedesignedGemsInAppMenu::onTouchBegan(const Touch& touch) {
    // A touch that begins outside the scroll area is not passed to the list, but the shop still
    // answers true for it.
    if (node("scrollableArea").isBeingTouched(touch)) scrollableLayer_->onTouchBegan(touch);
    return true;
}

void RedesignedGemsInAppMenu::onTouchMoved(const Touch& touch) {
    scrollableLayer_->onTouchMoved(touch);
}

void RedesignedGemsInAppMenu::onTouchEnded(const Touch& touch) {
    scrollableLayer_->onTouchEnded(touch);
}

void RedesignedGemsInAppMenu::onTouchCancelled(const Touch& touch) {
    scrollableLayer_->onTouchCancelled(touch);
}
