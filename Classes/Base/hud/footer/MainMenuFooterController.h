#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/footer/MainFooterTab.h"
#include "Base/hud/tabs/BaseTabParameters.h"
#include "engine/core/Ref.h"

/// A tab that a feature wants opened first.
struct ForcedTab {
    MainFooterTab tab;
    std::unique_ptr<BaseTabParameters> parameters;  ///< May be null.
};

/// The two looks of the shop tab's badge.
enum class ShopNotificatorType { Regular = 0, Frenzy = 1 };

/// The footer's rules that need no screen: which tab opens first, how many there are, when a badge is due, and what
/// analytics hears of it.
class MainMenuFooterController : public engine::Ref {
public:
    static MainMenuFooterController& get();

    std::optional<ForcedTab> getForcedInitialTab() const;
    bool shouldForceOpenMiniGameTab() const;
    int getNumberOfActiveTabs() const;

    /// The settings key under which a tab's badge is remembered.
    static std::string_view getTabNotificatorName(MainFooterTab tab);
    static bool getTabNotificatorState(MainFooterTab tab);
    static void saveTabNotificatorState(MainFooterTab tab, bool due);
    bool shouldShowShopNotificator() const;
    ShopNotificatorType getShopNotificatorType() const;
    bool shouldUseFrenzyNotificator() const;
    bool shouldShowMiniGameNotificator() const;
    void onFrenzyNotificatorRemoved();
    void onShopShown();

    static std::string getAnalyticsName(MainFooterTab tab);
    static std::string getAnalyticsPlacement(MainFooterTab tab, MenuOpenCause cause);
    std::string getAnalyticsSubtabName() const;
    void sendTabClickedAnalyticEvent(MainFooterTab tab, MenuOpenCause cause) const;
    void sendSaleButtonClickedAnalyticEvent(MainFooterTab tab) const;
};
