#pragma once

#include "avatar/closet/BaseDatingClosetMenu.h"

/// The closet of a dating experience's set-up, used for the player's outfit, the player's hairstyle and the NPC's
/// outfit in turn.
class DatingExperienceClosetMenu : public BaseDatingClosetMenu {
public:
    static DatingExperienceClosetMenu* create() { return engine::createObjectFunction<DatingExperienceClosetMenu>(); }

    MenuType getType() const override { return MenuType::DatingExperienceClosetMenu; }
};
