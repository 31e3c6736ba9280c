#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "avatar/closet/BaseClosetMenu.h"
#include "avatar/closet/LookIdWithReward.h"
#include "avatar/looks/ChangeLookType.h"

class CharacterLookProfile;
enum class OutfitCategory;

// Posted as the closet enters the stage and as it starts to close, for the header to make way.
inline constexpr std::string_view kNotificationClosetEnter = "closetEnter";
inline constexpr std::string_view kNotificationClosetExit = "closetExit";

/// The closet in which a hairstyle or an outfit is chosen during a story or a date.
///
/// It steps through the offered looks with their texts, love points and prices. The subclass pays for a look and
/// applies it. The layout has every per-choice node twice, once for each model, so that the two can cross-fade.
class BaseChangeLookMenu : public BaseClosetMenu {
public:
    struct Prices {
        int regular = 0;
        /// After any discount; 0 for a look that the player owns.
        int current = 0;
    };

    /// There must be a look, and an initial one must have been set. A closet may be opened again and again.
    void openWithType(ChangeLookType type, std::vector<LookIdWithReward> looks, Callback onCompleted);

    Prices getRegularAndCurrentPrice(int lookId) const;

    MenuType getType() const override { return MenuType::BaseChangeLookMenu; }
    void exitMenu() override;
    void onEnter() override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// For whom Frenzy discounts are looked up.
    std::optional<int> frenzyNpcId;

protected:
    bool initChangeLookMenu();

    std::string_view menuPlist() const override { return "ClosetMenu.plist"; }
    bool fitsModelsToScreenHeight() const override { return true; }
    void setAppearance() override;
    void selectLook(int step) override;
    void confirm() override;
    void buy() override;

    virtual void applyLook() = 0;
    virtual void setModel(int lookId);
    /// The outfit that a feature sells for gems alone.
    virtual bool isSpecialOutfit(int /*lookId*/) const { return false; }
    virtual void setSpecialBadge(int lookId);
    virtual void setRightHeaderState(HeaderRightState state);
    virtual void purchasePremiumLook(Callback onSuccess, Callback onFailure) = 0;
    virtual bool shouldSendFreeOutfitEventNotification() const;
    virtual void setParticleEffect(int /*lookId*/) {}

    const LookIdWithReward& selectedLook() const { return looks_.at(selectionIndex_); }
    bool isPricedSpecialOutfit(int lookId) const { return prices_.current > 0 && isSpecialOutfit(lookId); }
    /// The body of a `purchasePremiumLook`.
    void purchaseSelectedLook(Callback onSuccess, Callback onFailure, bool gemsOnly);

    ChangeLookType lookType_ = ChangeLookType::Outfit;
    Prices prices_;
    bool exitAfterConfirm_ = true;

private:
    enum class DescriptionLocation { Raised, Lowered };
    enum class Payment { None, Gems, Ticket };

    /// Where the nodes that go with the description stand.
    struct PanelPositions {
        engine::Vec2 description;
        engine::Vec2 confirm;
        engine::Vec2 lovePoints;
        engine::Vec2 dots;
    };

    /// The labels and the picture that describe a look.
    struct DescriptionNodes {
        engine::Label& name;
        engine::Label& description;
        engine::Sprite& categoryPicture;
        engine::Label& categoryName;
    };

    const CharacterLookProfile* findItem(int lookId) const;
    Payment getPayment() const;
    const PanelPositions& panelPositions() const;
    bool isDescriptionRaised() const { return descriptionLocation_ == DescriptionLocation::Raised; }

    // BaseChangeLookMenu.cpp: browsing

    void changeLook(int lookId);
    void setPriceLabel(int slot);
    void setDescription(int lookId, int slot);
    void describe(int lookId, const DescriptionNodes& nodes) const;
    LocalizedText getCurrentLookDescription() const;
    void moveToDescriptionPosition(bool animate);
    void animateDescription();
    void zoomAndPosition();

    // BaseChangeLookMenuSelection.cpp: confirming

    void onLookBought();
    void setSelectedNodeInfo(int lookId, bool fill);
    engine::Node& showSelectedNode();
    void runSelectedNodeMoveUp(int lookId);
    void runSelectionAnimation(int lookId);
    void completeConfirmation();

    std::vector<LookIdWithReward> looks_;
    Callback onCompleted_;

    bool hasFreeTicket_ = false;
    /// The look on show is paid with the ticket instead of gems.
    bool offeredAsGift_ = false;
    bool boughtHere_ = false;

    float nameFontSize_ = 22;
    PanelPositions raisedPositions_;
    PanelPositions loweredPositions_;
    DescriptionLocation descriptionLocation_ = DescriptionLocation::Raised;
};
