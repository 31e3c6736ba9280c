#pragma once

#include "story/dating_common/ScrollingInfoMenu.h"

/// What the experiences are and how they go, in a scrolling panel.
class DatingExperiencesInfoMenu : public ScrollingInfoMenu {
public:
    static DatingExperiencesInfoMenu* create() { return engine::createObjectFunction<DatingExperiencesInfoMenu>(); }
    bool init() { return initScrolling("DatingExperiencesInfoMenu.plist"); }

    MenuType getType() const override { return MenuType::DatingExperiencesInfoMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void onEnter() override;
};
