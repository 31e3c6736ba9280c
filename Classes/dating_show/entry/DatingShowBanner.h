#pragma once

#include "Base/layout/QELLayer.h"

/// The dating show's banner in the mini-games tab: "coming soon" until the show starts, then the time left and the
/// buttons that open the show and its rules. A banner on screen at the start pops its buttons in.
class DatingShowBanner : public QELLayer {
public:
    /// `big` when it is the tab's only banner. Null when the layout cannot be loaded.
    static DatingShowBanner* create(bool big);
    bool init(bool big);

    Handler getHandleForSelector(std::string_view name) override;

private:
    void setAppearance();
    void startClock();
    void onEventStart();
    void playClicked();
    void infoClicked();
};
