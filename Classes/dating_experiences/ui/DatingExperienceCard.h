#pragma once

#include "Base/layout/QELLayer.h"
#include "dating_experiences/model/DatingExperienceProgressState.h"

/// The card of one dating experience in the carousel of the experiences' tab: its title and art, the chapters read and
/// the postcards collected, and, depending on where the experience stands, the countdown to its start, a play button,
/// the price and the countdown of a cooldown, a resume button, restart buttons or the gift for all its postcards.
///
/// It keeps nothing but the experience's id: each drawing asks the controller what to show.
class DatingExperienceCard : public QELLayer {
public:
    static DatingExperienceCard* create(DatingExperienceProgressState state, int experienceId);
    bool init(DatingExperienceProgressState state, int experienceId);

    void updateAppearance(DatingExperienceProgressState state, bool animate) { setExperienceData(state, animate); }
    void setUnlockPrice(int price);
    void onRewardCollected();
    void enableButtons(bool enabled);
    int getExperienceId() const { return experienceId_; }

    bool isInCooldown(DatingExperienceProgressState state) const;
    bool tapToCollectVisible(int collected, int total) const;

    Handler getHandleForSelector(std::string_view name) override;

private:
    void setExperienceData(DatingExperienceProgressState state, bool animate);
    void setBackground();
    void setButtons(DatingExperienceProgressState state, bool animate);
    void setPlayButtonVisibility(DatingExperienceProgressState state, bool locked, bool animate);
    void setUnlockVisibility(bool locked, bool animate);
    void setRestartButtonVisibility(DatingExperienceProgressState state, bool animate);
    void setRewardCollectAppearance(bool animate);
    /// Animated, a node that appears bounces in and one that goes fades out, and is hidden once faded.
    void tryAnimateVisibilityChange(std::string_view name, bool visible, bool animate);
    void onExperienceOpened();
    bool canPlayAgain() const;

    void playButtonClicked();
    void playWithGemsClicked();
    void restartButtonClicked();
    void tapToCollectClicked();

    int experienceId_ = 0;
};
