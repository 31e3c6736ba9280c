#pragma once

#include <optional>
#include <string_view>

#include "engine/Forward.h"

class BaseOfferController;
enum class QuickPurchaseMenuLocation;
class BaseTabbedMenu;

/// Posted when the offer or its discount starts or ends, and when it is declined for premium content: prices are
/// drawn again.
inline constexpr std::string_view kNotificationFrenzyUIRefresh = "frenzyUIRefresh";

/// Posted when the discount ends.
inline constexpr std::string_view kNotificationFrenzyDiscountEnded = "frenzyDiscountEnded";

/// Runs the Frenzy: an event during which gem prices are cut.
class FrenzyOfferController {
public:
    static FrenzyOfferController& get();

    /// What a gem price is multiplied by: 1 unless a discount applies, to that NPC if one is given.
    static float getDiscountPercentModifier(std::optional<int> npcId = std::nullopt);
    static bool shouldShowDiscountedUI(std::optional<int> npcId = std::nullopt);
    /// The gem price that is charged: the regular one times the modifier, in single precision and cut toward zero, so
    /// that 100 gems at 33 % off cost 66.
    static int getDiscountedPrice(int regularPrice, std::optional<int> npcId = std::nullopt);

    // These dress a price. Pictures are named without their extension.
    static void setBuyButton(engine::MenuItemImage& button, std::string_view discountedImage,
                             std::string_view regularImage, bool discounted);
    static void setFrenzySprite(engine::Sprite& sprite, std::string_view discountedImage, std::string_view regularImage,
                                bool discounted);
    static void setPriceLabel(engine::Label& currentLabel, engine::Label& regularLabel, int regularPrice,
                              int discountedPrice, bool discounted);

    bool isEventActive() const;
    int getDiscountPercent() const;
    /// Whether the event is enabled, with a discount that is limited to some NPCs.
    bool isDiscountAvailableForSpecificNPCs() const;
    /// Whether such a discount is running for this NPC.
    bool isDiscountActiveForSpecificNPC(int npcId) const;
    bool doesDiscountActivateWithFrenzyPackage() const;

    static BaseOfferController* create();
    bool shouldShowFirstTimeQuickPurchase() const;
    void showFrenzyQuickPurchase(QuickPurchaseMenuLocation location);
    bool shouldShowFrenzyOfferBanner() const;
    engine::Node* createFrenzyOfferBanner() const;

    bool isActive() const;
    bool isDiscountActive() const;
    void onFrenzyTabOpened();
    bool shouldShowFrenzyTabNotificator() const;
    bool isFrenzyNPCsTabStepByStepTutorialSeen() const;
    void showFrenzyNPCsTabStepByStepTutorial(BaseTabbedMenu& menu);
    bool enabled = false;
    int discountPercent = 0;
};
