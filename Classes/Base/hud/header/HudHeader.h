#pragma once

#include <string>
#include <string_view>

#include "Base/hud/MenuOpenCause.h"
#include "Base/layout/QELLayer.h"

class HudHeaderStateController;
class RedesignedGemsInAppMenu;
enum class RewardType;

// Posted when the gem balance slides into view and out of it.
inline constexpr std::string_view kNotificationGemsHUDShown = "gemsHUDShown";
inline constexpr std::string_view kNotificationGemsHUDHidden = "gemsHUDHidden";

/// The strip at the top that stays while menus come and go below it: the return button on the left, the gem balance on
/// the right, and between them whatever the screen on top asks for. It also keeps the one gem shop.
class HudHeader : public QELLayer {
public:
    /// The tag of the layer that fills the centre.
    static constexpr int HEADER_LAYER_TAG = 111;

    static HudHeader& get();
    static HudHeader* create(engine::Size size);

    bool init(engine::Size size);
    HudHeaderStateController& getStateController() const { return *stateController_; }

    // The gem balance

    void refreshGems();
    void setGems(int amount);
    void showGems(bool animated);
    void hideGems(bool animated, float delay = 0);
    void hideAllResources(bool animated) { hideGems(animated); }
    bool areGemsShown() const { return gemsShown_; }
    static void showResource(engine::Node& resource, bool animated);
    static void hideResource(engine::Node& resource, bool animated, float delay);
    void setGemsButtonEnabled(bool enabled);
    void setTouchEnabledOnInAppButtons(bool enabled);
    engine::Node& getGemsNode() const { return node("gemsNode"); }
    /// What a reward flies to. Only gems have an icon here.
    engine::Node* getIconForRewardType(RewardType type) const;

    // The gem shop

    RedesignedGemsInAppMenu* initializeAndGetInAppMenu();
    void showInAppMenu(Callback onYes, Callback onNo, std::string placement,
                       MenuOpenCause cause = MenuOpenCause::Direct);
    bool isInAppOpened() const;
    void closeInAppMenu();
    void resetInAppMenu();

    // Buttons and badges

    void hideAllButtons();
    void setReturnButtonEnabled(bool enabled);
    void setVisibleVideoNotification();
    /// Has a badge pulse every two seconds.
    static void animateNotificationIcon(engine::Node& icon, float startDelay);
    void updatePlayerProfileNotificatorVisibility(bool animated);
    void exitButtonClicked();
    /// Also switches the header's buttons, but never the layer in the centre.
    void setTouchEnabled(bool enabled) override;

    // The centre

    engine::Node& getHeaderCenter() const { return node("centerRootNode"); }
    /// The layer that the screen on top has put there, or null.
    engine::Node* getHeaderNode() const;
    template <class T>
    T* tryGetHeaderMenu() const {
        return dynamic_cast<T*>(getHeaderNode());
    }
    /// The height of that layer; 0 without one.
    float getCurrentHeaderHeight() const;
    void setCenterNodesParent(engine::Node& parent);
    /// Where a chat's header shows the NPC's picture.
    engine::Vec2 getAvatarWorldPosition() const;
    static engine::Size getAvatarContentSize();
    engine::Vec2 getBackButtonZeroWorldPosition() const;

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::HudHeader; }

private:
    bool isLoaded() const;
    void setAppearance();
    void resourceClicked();
    void playerProfileClicked();

    HudHeaderStateController* stateController_ = nullptr;
    engine::AutoManagedPtr<RedesignedGemsInAppMenu> inAppMenu_;
    bool gemsShown_ = false;
};
