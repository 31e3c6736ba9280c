#pragma once

#include <string_view>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

class CharacterProfile;
class Model;
class PlayerLook;
class NPCProfile;

/// Turns characters into pictures.
///
/// It renders a dressed model over a background and through a mask. The player's two pictures are kept as files, so
/// that screens can show her without a model; the NPCs' are drawn in advance, and only cut to shape here.
class AvatarCreator {
public:
    // In the writable folder.
    static constexpr std::string_view kCurrentLookFile = "playerAvatar/currentPlayerLook.png";
    static constexpr std::string_view kProfilePictureFile = "playerAvatar/profilePicture.png";

    static constexpr std::string_view kPhotoMask = "ftue_avatar_mask.webp";

    AvatarCreator() = delete;

    // Ready pictures, cut by a mask that is stretched over them. A missing file gives an empty sprite.

    static engine::Sprite* getNPCAvatar(const NPCProfile& npc, std::string_view mask, bool grayscale = false);
    static engine::Sprite* getPlayerAvatar(std::string_view mask);

    // Round portraits

    static engine::Sprite* createCircleCharacterAvatar(const CharacterProfile& character, float diameter);
    static engine::Sprite* createCirclePlayerAvatar(float diameter);
    static void adjustCircleModel(Model& model, float diameter);
    static engine::Sprite* createCircleSprite(float diameter);
    static void adjustCircleMask(engine::Sprite& mask, float diameter);

    // Rendering. The nodes are drawn where the caller has placed them, and a background may be null.

    /// As large as the mask.
    static engine::Sprite* createCharacterAvatar(Model& model, engine::Sprite& mask, engine::Sprite* background);
    static engine::RenderTexture* renderAvatar(Model& model, engine::Sprite& mask, engine::Size size,
                                               engine::Sprite* background);
    static engine::RenderTexture* renderAvatarWithoutMask(Model& model, engine::Size size);

    // Photos

    /// Saved too, unless the file name is empty. The model is left as it was.
    static engine::Sprite* createFTUEAvatar(Model& model, engine::Sprite* background, engine::Sprite& mask,
                                            engine::Size size, std::string_view fileName);
    /// The same before the background with that id, through the photo mask.
    static engine::Sprite* createPhoto(Model& model, int backgroundId, engine::Size size, std::string_view fileName);
    static void adjustFTUEModel(Model& model, engine::Size size);
    static void adjustFTUEBackground(engine::Sprite& background, const Model& model);

    // The player's files

    /// Writes the current-look picture.
    static engine::Sprite* createPlayerAvatar(Model& model, int backgroundId);
    static void createPlayerAvatarIfNecessary();
    static void deletePlayerImages();
    /// The player's avatar changed: throws the old pictures away, renders the current-look picture of the new look
    /// over the background, and stores the look and the four profile ids (which posts "playerAvatarChanged").
    static void storePlayerAvatar(const PlayerLook& look, int skinId, int hairstyleId, int outfitId, int backgroundId);

    /// Shows the profile picture in the sprite, rendering it first when its file is missing.
    static void setPlayerProfilePicture(engine::Sprite& sprite);
    /// The texture is upside down, as rendered ones are.
    static engine::Texture* savePlayerProfilePicture(engine::Size size);
};
