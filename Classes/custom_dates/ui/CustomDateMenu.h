#pragma once

#include "Base/layout/QELLayer.h"

/// The custom-date event's card in the mini-games tab: a heart that fills with the love points towards the next locked
/// date (or towards the event itself), the time left, a start or resume button, an info button, and a gift that opens
/// the challenges and wiggles while a reward waits.
class CustomDateMenu : public QELLayer {
public:
    /// `big` when it is the tab's only banner.
    static CustomDateMenu* create(bool big);
    bool init(bool big);

    Handler getHandleForSelector(std::string_view name) override;

private:
    void setAppearance();
    void refreshAppearance();
    void setChallengesButtonAppearance();
    void animateChallengesButton();
    void startDateClicked();
    void infoClicked();
    void giftClicked();
};
