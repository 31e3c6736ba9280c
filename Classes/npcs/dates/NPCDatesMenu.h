/*
 * Declares the date map, which counts its pins while init builds it and offers the totals to the
 * gallery's counter. Touches go through this class to mapLayer_, and selectedPin_ decides how the
 * pins look and whether touches are accepted.
 */
#pragma once

#include <optional>

#include "Base/layout/QELLayer.h"

class ScrollableLayer;

/// The gallery's map of the town, with a pin for each of the NPC's dates.
class NPCDatesMenu : public QELLayer {
public:
    static NPCDatesMenu* create(engine::Size size);
    bool init(engine::Size size);

    // Dates that got a pin, at most 20; the pins are numbered from 0 to one less than this.
    int getPinCount() const { return pinCount_; }
    int getCompletedCount() const { return completedCount_; }

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::NPCDatesMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void setPinsAppearance();
    void addScrollableLayer();
    void centerMapToPin(int index);
    void selectPin(std::optional<int> index);
    void animatePinSelection();
    void pinClicked(engine::MenuItem& pin);
    void showDateInfo(int index);

    ScrollableLayer* mapLayer_ = nullptr;
    // Set from the click on a pin until its card closes.
    std::optional<int> selectedPin_;
    int pinCount_ = 0;
    int completedCount_ = 0;
    /// Completed or in progress.
    int reachedCount_ = 0;
};
