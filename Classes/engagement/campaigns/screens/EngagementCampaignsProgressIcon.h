#pragma once

#include "Base/layout/QELLayer.h"

/// The campaign's icon in the header: the player's round portrait, the level worked on and its bar. It shows, and
/// takes taps, only over the match and stories menus while the gem counter is hidden; an experience gain shows it for
/// the length of its sparkle wherever the player is. A tap opens the campaign's progress popup.
class EngagementCampaignsProgressIcon : public QELLayer {
public:
    static EngagementCampaignsProgressIcon* create();
    bool init();

    void refreshProgress();
    void updateAvatar();
    /// Also refreshes the level and bar first.
    void animateExperienceGain();
    void updateVisibilityAndTouchability();
    /// The main menu shows the match or the stories menu on top.
    bool shouldAlwaysShowInCurrentTopMenu() const;
    bool isProgressAnimationShowing() const;
    /// Puts the gain's shadow in the screen's top right corner.
    void updateShadowPosition();
    /// Its observers end when it leaves the screen, as in a tutorial.
    void addObservers();

    Handler getHandleForSelector(std::string_view name) override;

private:
    /// Shown and touchable here.
    bool isInShownContext() const;
    void bounce(float duration);
    void showSparkles();
    void hideShadow();
    void progressClicked();

    float progressFraction_ = 0;
    float iconHolderScale_ = 1;
};
