#pragma once

#include "Base/layout/QELLayer.h"

class Achievement;
class TraitProfile;

/// Describes the achievement that awards a trait.
class AchievementInfoPopup : public QELLayer {
public:
    static AchievementInfoPopup* create(Achievement& achievement, const TraitProfile& trait, bool openedFromTraits,
                                        bool canNavigate);
};
