#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"

/// Carries the NPC's state.
inline constexpr std::string_view kNotificationBonusSceneMenuSeen = "bonusSceneMenuSeen";

/// The gallery's list of bonus scenes. Opening it settles whatever was still to be announced about the NPC's.
class NPCBonusScenesMenu : public QELLayer {
public:
    static NPCBonusScenesMenu* create(engine::Size size);
    bool init(engine::Size size);

    MenuType getType() const override { return MenuType::NPCBonusScenesMenu; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }

private:
    static void markAsSeen();
    void addCards();
};
