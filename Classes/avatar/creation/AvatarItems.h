#pragma once

class PlayerLook;

/// The four records that an avatar is made of.
struct AvatarItems {
    int skinId = 0;
    int hairstyleId = 0;
    int outfitId = 0;
    int backgroundId = 0;

    /// A new look of the skin, the hairstyle and the outfit.
    PlayerLook* createLook() const;
};
