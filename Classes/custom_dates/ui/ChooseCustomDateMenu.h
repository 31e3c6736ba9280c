#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Base/layout/QELLayer.h"

class CustomDateProfile;

/// The second step of a custom date: the event's dates as pins on a map, with the chosen NPC beside it. A pin whose
/// date is still locked shows how far the love points have come. A tapped pin comes to the middle while the others
/// go, and the mood panel opens over the map, which waits below until the date begins or the panel closes early.
class ChooseCustomDateMenu : public QELLayer {
public:
    using OnChosen = std::function<void(int dateId)>;

    static ChooseCustomDateMenu* create(OnChosen onChosen);
    bool init(OnChosen onChosen);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::ChooseCustomDateMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderMenuState::CustomDate, HeaderRightState::HideResources); }

    /// The share of the date's threshold that the love points reach, from 0 to 100; 100 for a threshold of 0 or less.
    static float getDateUnlockProgress(const CustomDateProfile& date);
    /// The place in the map's pins of the date's pin, if the map has one.
    std::optional<std::size_t> getSelectedPinIndex(int dateId) const;
    /// With a pin chosen, the others go: with their bounce, or at once.
    void hideUnselectedDatePins(bool animated);

private:
    void setAppearance();
    void setNPCAvatarAppearance();
    void setDatePinsAppearance();
    static void setDatePinActive(engine::Node& pin, bool active);
    void datePinClicked(engine::MenuItem& pin);
    void hideNPCText();
    void resetMenu();
    void centerMapToSelectedPin(bool animated, float touchDelay);
    engine::Vec2 getSelectedPinMiddlePosition() const;

    OnChosen onChosen_;
    std::optional<std::size_t> selectedPin_;
    engine::Vec2 mapStart_;
    float unlockedDateOffset_ = 0;
    std::vector<const CustomDateProfile*> dates_;
    std::vector<engine::MenuItem*> pins_;
};
