#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/purchase/InAppMenuHandler.h"

class BaseOfferController;
class BasicGemsOfferProfile;
class ScrollableLayer;
struct GemsShopOfferParameters;
enum class MenuOpenCause;

// Posted as the shop enters the stage and leaves it.
inline constexpr std::string_view kNotificationInAppOnEnter = "inAppOnEnter";
inline constexpr std::string_view kNotificationInAppOnExit = "inAppOnExit";
/// Posted once the shop has finished entering.
inline constexpr std::string_view kNotificationInAppAfterEnter = "inAppAfterEnter";

/// The gem shop: the banners of running offers, the packages, and the ways to free gems, in one scrolling column.
///
/// The header keeps a single one, which is both the footer's first tab and a screen over whatever lacked gems. So it is
/// entered and left many times, and fills itself anew each time.
class RedesignedGemsInAppMenu : public InAppMenuHandler {
public:
    static RedesignedGemsInAppMenu* create();
    bool init();

    /// `onYes` runs after the next purchase, `onNo` after each that fails. Leaving the shop forgets both.
    void setYesNoFunctions(Callback onYes, Callback onNo);
    bool isOpenedThroughTab() const { return placement == "HUD"; }

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::RedesignedGemsInAppMenu; }
    ReturnButtonType getReturnButtonType() const override;
    void setHeaderState() override { setHeader(HeaderMenuState::Empty, HeaderRightState::ShowGems); }
    void packageClicked(engine::MenuItem& button) override;
    void exitMenu() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// Where the shop was opened from, for analytics.
    std::string placement;
    MenuOpenCause openCause{};

private:
    /// The cell of the featured package, above the others.
    static constexpr int kFeaturedCell = 10;

    // Life cycle
    void addObservers() override;
    void refreshInAppPrices() override;
    void onPurchaseSuccess() override;
    void refreshBackground();
    void addCreatorCodeSection();
    void fitScrollArea();
    void updateScrollableLayer();
    void animateAppear();
    /// Shows an amount, in the shop's white outline.
    void setOutlinedAmount(engine::Label& label, int amount);
    static void outline(engine::Label& label);

    // Package cells (GemShopPackages.cpp)
    void setPackageData(int cell, const GemsShopOfferParameters& entry);
    void fitAmountRow(int cell);
    void setUpBadge(int cell, const GemsShopOfferParameters& entry, std::optional<int> seasonalPercent);
    bool showHubPromotion(engine::MenuItem& button);

    // Banners and the web shop's cell (GemShopBanners.cpp)
    void setFeaturedPackages();
    bool addBanner(BaseOfferController& offer);
    void showHighlightedImage();
    void reportBannersShown();
    void setUpHubCell();
    void updateHubCell();
    void lumiqHubClicked();

    // Free gems (GemShopFreeGems.cpp)
    void updateRewardedVideoNode();
    void updateDailyRewardNodes();
    void updateDailyReward(bool collectable);
    void updateDailyRewardCalendar(bool collectable);
    void showStreak(std::string_view holder, std::string_view caption, std::string_view amount);
    void showVideo();
    void showOfferWall();
    void collectReward();
    void openDailyCalendarRewards();

    ScrollableLayer* scrollableLayer_ = nullptr;
    engine::Node* creatorCodeSection_ = nullptr;
    // As the layout has them.
    float scrollAreaHeight_ = 0;
    float scrollAreaY_ = 0;
    float headerY_ = 0;
    /// The room that the list's clip leaves at the area's foot for the footer's raised tab.
    float clipRise_ = 0;
};
