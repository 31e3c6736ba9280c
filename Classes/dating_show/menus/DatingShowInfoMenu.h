/*
 * Gives the shared scrolling info menu the show's own layout, menu type and Back button; the
 * loading is left to the base class's initScrolling.
 */
#pragma once

#include "story/dating_common/ScrollingInfoMenu.h"

/// The rules of the show, in a scrolling panel.
class DatingShowInfoMenu : public ScrollingInfoMenu {
public:
    static DatingShowInfoMenu* create() { return engine::createObjectFunction<DatingShowInfoMenu>(); }
    bool init() { return initScrolling("DatingShowInfoMenu.plist"); }

    MenuType getType() const override { return MenuType::DatingShowInfoMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void onEnter() override;
};
