#pragma once

#include "Base/layout/QELLayer.h"

/// The memory game's banner in the mini-games tab. While the day's rewarded games last it offers the next one ("1/3");
/// once they are used up it shows the daily limit with a countdown to midnight, and a tap on its disabled button
/// explains the limit and offers practice. Practice and the rules are always a tap away.
class MemoryGameBanner : public QELLayer {
public:
    static MemoryGameBanner* create(bool big);
    bool init(bool big);

    /// Shows the state that the controller gives now.
    void setAppearance();
    void refreshButtonAndTimerAppearance();
    void onNewDayReset();

    Handler getHandleForSelector(std::string_view name) override;

private:
    void applyState(bool available);
    void startCountdown();
    void stopCountdown();
    void animateToPlay();
    void playClicked();
    void practiceClicked();
    void infoClicked();
    void disabledPlayClicked();

    float playButtonScale = 1;
    float disabledPlayButtonScale = 1;
};
