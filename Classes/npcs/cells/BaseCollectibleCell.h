#pragma once

#include "Base/layout/QELLayer.h"
#include "store/rewards/RewardType.h"

class CollectibleProfile;

/// One collectible in a list of the gallery. It shows the collectible's stage, sells it, and wears a dot until it has
/// been in view for a moment. Its list places it, passes taps on to it and tells it when it is in view.
class BaseCollectibleCell : public QELLayer {
public:
    const CollectibleProfile& getCollectibleProfile() const { return *collectible_; }

    /// Redraws the cell after a purchase.
    virtual void updateAppearance() = 0;
    /// Whether the cell can also scroll out of view sideways.
    virtual bool shouldCheckHorizontalVisibility() const { return false; }

    bool isSeen() const { return seen_; }
    bool isSeenTimerRunning() const;
    void startSeenTimer();
    void stopSeenTimer();

protected:
    bool initCell(std::string_view layoutFile, const CollectibleProfile& collectible, bool seen);

    /// The kind of gift that pays for the collectible.
    virtual RewardType getRewardType() const { return RewardType::None; }
    virtual void setAppearance();
    virtual void setNodeAppearance() {}
    /// Runs when the purchase made through `buy` has gone through, if the cell is still on screen.
    virtual void onBought() {}

    void markSeen();
    void setNotificatorAppearance();
    /// The price and the love points that the purchase brings.
    void showOffer(int lovePointsVariant);
    void buy();

private:
    void timerFinished();
    void setPayNodeAppearance();
    void setLovePointAppearance(int variant);
    /// False when the cell has no heart to send.
    bool sendHeartToAvatar();

    const CollectibleProfile* collectible_ = nullptr;
    bool seen_ = true;
};
