#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"

/// A full-screen card between dressing the player and dressing the NPC of a timed date: a tap anywhere goes on, and the
/// back key does nothing.
///
/// A dating feature shows it over its closet once the player's hairstyle is chosen, with the step that opens the NPC's
/// outfits, and names the event on which its feature ends so that the card leaves with it.
class PCToNPCClosetTransitionMenu : public QELLayer {
public:
    static PCToNPCClosetTransitionMenu* create(Callback onContinue, std::string_view featureEndedEvent = {});
    bool init(Callback onContinue, std::string_view featureEndedEvent);

    void onTouchEnded(const engine::Touch& touch) override;
    MenuType getType() const override { return MenuType::PCToNPCClosetTransitionMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }

private:
    Callback onContinue_;
};
