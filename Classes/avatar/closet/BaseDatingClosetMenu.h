#pragma once

#include <functional>

#include "avatar/closet/BaseChangeLookMenu.h"

/// The base of the closets in which a date is dressed for. It stays open from one choice to the next, and hands each to
/// the feature that opened it. The feature's special outfit sparkles.
class BaseDatingClosetMenu : public BaseChangeLookMenu {
public:
    bool init();

    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void onExit() override;

    std::function<void(int lookId)> onLookApplied;
    /// Whether the closet's going leaves the date's setup. The feature clears it when the last choice is made.
    bool leavesSetup = true;
    /// Runs as the closet leaves the stage, with `leavesSetup`.
    std::function<void(bool leavingSetup)> onClosed;

protected:
    void applyLook() override;
    void purchasePremiumLook(Callback onSuccess, Callback onFailure) override;
    bool shouldSendFreeOutfitEventNotification() const override { return false; }
    void setParticleEffect(int lookId) override;

private:
    engine::ParticleSystem* sparkles_ = nullptr;
};
