#pragma once

#include "avatar/closet/BaseDatingClosetMenu.h"

/// The one closet in which a custom date dresses the player's outfit, the player's hairstyle and the NPC's outfit,
/// where the event offer's outfit sparkles.
class CustomDateClosetMenu : public BaseDatingClosetMenu {
public:
    static CustomDateClosetMenu* create();

    MenuType getType() const override { return MenuType::CustomDateClosetMenu; }

protected:
    bool isSpecialOutfit(int lookId) const override;
};
