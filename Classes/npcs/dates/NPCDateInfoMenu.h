/*
 * Declares the card for a single date, whose id and progress are fixed at creation and whose
 * closing is reported through a callback.
 */
#pragma once

#include "Base/layout/QELLayer.h"
#include "npcs/dates/DateProgress.h"

/// The card that slides in over the map to describe a date.
class NPCDateInfoMenu : public QELLayer {
public:
    static NPCDateInfoMenu* create(int dateId, DateProgress progress, Callback onClosed);
    bool init(int dateId, DateProgress progress, Callback onClosed);

    MenuType getType() const override { return MenuType::NPCDateInfoMenu; }
    float animatePopupDisappear() override;
    // Claims each touch, so that onTouchEnded gets to see the taps outside the card.
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    void setTexts();

    Callback onClosed_;
    DateProgress progress_ = DateProgress::Locked;
    int dateId_ = -1;
};
