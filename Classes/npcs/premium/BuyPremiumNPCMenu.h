#pragma once

#include "store/purchase/InAppMenuHandler.h"

class NPCProfile;
class PremiumOfferProfile;

/// Opens when the player likes a premium NPC who is still locked. It sells the match itself or, where the parameters
/// say so, a package of gems.
class BuyPremiumNPCMenu : public InAppMenuHandler {
public:
    /// Null when the content has no offer for the NPC.
    static BuyPremiumNPCMenu* create(const NPCProfile& npc);
    bool init(const NPCProfile& npc);

    void refreshInAppPrices() override;

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::BuyPremiumNPCMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }

private:
    void setAppearance();
    void updateTraitsNode();
    void purchaseSucceeded();
    void traitClicked(engine::MenuItem& button);
    void backToMatching();

    const NPCProfile* npc_ = nullptr;
    const PremiumOfferProfile* offer_ = nullptr;
    bool awardsGems_ = false;
};
