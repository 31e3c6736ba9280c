#pragma once

#include "Base/layout/QELLayer.h"

/// Shown over a finished chapter when another ordinary chapter follows: its number, its teaser, a countdown while it
/// is still locked, a button to play on and one to replay the chapter just finished.
class DatingShowChapterEndMenu : public QELLayer {
public:
    static DatingShowChapterEndMenu* create();
    bool init();

    MenuType getType() const override { return MenuType::DatingShowChapterEndMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    Handler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
    void exitMenu() override;

private:
    void setAppearance();
    void playButtonClicked();
    void replayButtonClicked();
};
