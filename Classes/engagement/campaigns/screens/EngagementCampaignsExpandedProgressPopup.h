#pragma once

#include "Base/layout/QELLayer.h"

/// The campaign at a glance, from the header's icon: the level and its experience, what each action earns, how far
/// the gems spent are from their next unit, and the two other main tasks. It reads the campaign once, when it opens.
class EngagementCampaignsExpandedProgressPopup : public QELLayer {
public:
    static EngagementCampaignsExpandedProgressPopup* create();
    bool init();

    MenuType getType() const override { return MenuType::EngagementCampaignsExpandedProgressPopup; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void onEnter() override;
    float animatePopupDisappear() override;

private:
    void setLevel();
    void setActions();
    void setGems();
    void setMainTasks();
};
