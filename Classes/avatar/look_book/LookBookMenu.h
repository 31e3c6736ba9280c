#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

enum class ChangeAvatarType;
class Model;

/// The player's wardrobe of faces, hairstyles, outfits and backgrounds, opened on one of its tabs.
class LookBookMenu : public QELLayer {
public:
    /// The model wearing the chosen look, then the skin, hairstyle, outfit and background profile ids.
    using LookChanged = std::function<void(Model& model, int skinId, int hairstyleId, int outfitId, int backgroundId)>;
    /// The gem prices of the worn outfit, hairstyle and background that are not bought yet.
    using ItemChosen = std::function<void(int outfitPrice, int hairPrice, int backgroundPrice)>;

    static LookBookMenu* create(ChangeAvatarType tab, LookChanged onLookChanged, ItemChosen onItemChosen);

    MenuType getType() const override { return MenuType::LookBookMenu; }
};
