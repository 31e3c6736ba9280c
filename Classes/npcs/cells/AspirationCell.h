#pragma once

#include "Base/layout/WeakScreen.h"
#include "npcs/cells/BaseCollectibleCell.h"

class AspirationProfile;
class AspirationUnlockPopup;

/// An aspiration's icon in a row of the gallery.
class AspirationCell : public BaseCollectibleCell {
public:
    static AspirationCell* create(const AspirationProfile& aspiration, bool seen);
    bool init(const AspirationProfile& aspiration, bool seen);

    /// Offers the aspiration, or describes it once it is the player's.
    void aspirationClicked();

    void updateAppearance() override {}
    bool shouldCheckHorizontalVisibility() const override { return true; }

private:
    void setNodeAppearance() override;
    AspirationUnlockPopup* createOffer();
    AspirationUnlockPopup* createDescription() const;
    /// The cell and the popup may both have gone by the time the purchase goes through.
    static void purchase(const AspirationProfile& aspiration, int npcId, const WeakScreen& cell,
                         const WeakScreen& popup);

    const AspirationProfile* aspiration_ = nullptr;
};
