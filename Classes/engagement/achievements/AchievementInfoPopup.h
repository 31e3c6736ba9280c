#pragma once

#include "Base/layout/QELLayer.h"

class Achievement;
class TraitProfile;

/// Explains one achievement together with the trait that it rewards, and leads on to the traits or the achievements.
class AchievementInfoPopup : public QELLayer {
public:
    /// Without a trait the popup leaves the trait's picture and texts out.
    static AchievementInfoPopup* create(Achievement& achievement, const TraitProfile* trait, bool openedFromTraits,
                                        bool canNavigate);
    bool init(Achievement& achievement, const TraitProfile* trait, bool openedFromTraits, bool canNavigate);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::AchievementInfoPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void setTrait(const TraitProfile& trait);
    void navigationClicked();

    int achievementId_ = 0;
    int traitId_ = 0;
    bool openedFromTraits_ = false;
};
