#pragma once

#include "Base/layout/QELLayer.h"

class DatingShowTask;
class DatingShowTaskCell;

/// The tasks of a show, the first at the top, each with its reward; a task that is reached is collected here. A tap
/// beside the list closes it.
class DatingShowTaskMenu : public QELLayer {
public:
    static DatingShowTaskMenu* create(int showId);
    bool init(int showId);

    MenuType getType() const override { return MenuType::DatingShowTaskMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::DatingShow, HeaderRightState::ShowGems); }
    void onEnter() override;
    void onTouchMoved(const engine::Touch& touch) override;
    /// A tap beside the list closes it; a drag that ends there does not.
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addCells();
    void setCellCollectCallback(DatingShowTaskCell& cell, DatingShowTask& task);

    int showId_ = 0;
    bool moved_ = false;
};
