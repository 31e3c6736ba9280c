#pragma once

#include "Base/layout/QELLayer.h"

/// Shown over the story when a chapter of an experience has ended and others remain: go on to the next, or leave. A
/// next chapter that is still locked shows its price and, while it waits for a cooldown, the time left; the popup turns
/// to its continue look when the cooldown ends while it is open.
class DatingExperienceEndMenu : public QELLayer {
public:
    /// At most one of the two runs, after the popup has closed.
    static DatingExperienceEndMenu* create(int experienceId, Callback onContinue, Callback onExit);
    bool init(int experienceId, Callback onContinue, Callback onExit);

    Handler getHandleForSelector(std::string_view name) override;
    void setHeaderState() override;
    void onEnter() override;
    void exitMenu() override;
    float animatePopupDisappear() override;

private:
    void setAppearance();
    void confirmClicked();
    void onCooldownExpired(int experienceId);

    int experienceId_ = 0;
    Callback onContinue_;
    Callback onExit_;
    bool showsGems_ = false;
};
