#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

class ScrollList;
struct MiniGameTabParameters;

/// The footer's mini-games tab: a scrolling column with a banner for each running event and game.
///
/// The banners are rebuilt whenever an event ends. The column fades in as the tab opens (unless the opener says not
/// to), slides out to the left while the dating show's intro covers it, and comes back when that closes.
class MiniGameMenu : public QELLayer {
public:
    /// `parameters` may be null.
    static MiniGameMenu* create(const MiniGameTabParameters* parameters);
    bool init(const MiniGameTabParameters* parameters);

    /// Shows the custom date's event-ended popup now, or once a running fan-gifts game has ended. True when it did
    /// either; false when the caller is to refresh the footer itself.
    bool showDreamDateExpiredPopup();

    void onEnter() override;
    void onExit() override;
    MenuType getType() const override { return MenuType::MiniGameMenu; }
    ReturnButtonType getReturnButtonType() const override;
    void setHeaderState() override { setHeader(HeaderMenuState::Games, HeaderRightState::ShowGems); }

private:
    float calculateScaleFactor() const;
    void setSeasonalDecorations();
    void setAppearance();
    void layoutBanners();
    void updateScrollableLayer();
    void resetAppearance();
    void runEnterAnimation();
    void runExitAnimation();
    void refreshOnReEnter();

    ScrollList* list_ = nullptr;
    bool playEnterAnimation = true;
    std::function<void()> enterCallback;
};
