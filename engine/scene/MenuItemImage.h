#pragma once

#include "engine/scene/MenuItemSprite.h"

namespace engine {

/// A button whose looks come from picture files. An empty name is no picture.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(std::string_view normal = {}, std::string_view selected = {},
                                 std::string_view disabled = {}, Callback callback = {});
    bool init(std::string_view normal = {}, std::string_view selected = {}, std::string_view disabled = {},
              Callback callback = {});

    /// Switches to those of the pictures that exist in the player's language.
    void setLocalizedTexture(std::string_view normal, std::string_view selected = {}, std::string_view disabled = {});
};

}  // namespace engine
