/*
 * Draws a model between a background and a mask into a render texture and hands the result out as
 * a sprite or a file. The adjust methods place the nodes, renderAvatar draws them in a fixed
 * order, and uprightSprite turns the picture the right way up. The player's two files work as a
 * cache: they are made when absent and reused without a check of what they show, so
 * storePlayerAvatar has to delete both when the look changes. Textures are cached by path as well,
 * and must be dropped together with the file.
 */
#include "avatar/pictures/AvatarCreator.h"

#include <fmt/format.h>

#include "Base/content/GameProfile.h"
#include "Base/nodes/Masking.h"
#include "Base/nodes/NodeLayout.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/core/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "npcs/records/NPCProfile.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"

using namespace engine;

namespace {

constexpr std::string_view kCircleImage = "arcade_booster_back.webp";
constexpr std::string_view kProfileCardMask = "profile_card_mask.webp";
constexpr Size kCurrentLookSize{280, 280};

// A framing's zoom is the model's width over the picture's, and its head is a fraction of the picture's size.
constexpr float kCircleZoom = 1.25f;
constexpr Vec2 kCircleHead{0.475f, 0.5f};
constexpr float kMaleCircleZoom = 1.1f;
// These shifts are fixed distances, so they do not grow with the diameter.
constexpr Vec2 kMaleCircleShift{5, 10};
constexpr Vec2 kFemaleCircleShift{-5, 10};

constexpr float kPhotoZoom = 0.8f;
constexpr Vec2 kPhotoHead{0.475f, 0.6f};
/// The share of a photo's background that lies above the model.
constexpr float kPhotoHeadroom = 0.08f;

constexpr float kProfileZoom = 1.25f;
constexpr Vec2 kProfileModelCenter{0.5f, 0.27375f};

std::string writablePath(std::string_view fileName) {
    return FileUtils::get().getWritablePath().append(fileName);
}

bool isSaved(std::string_view fileName) {
    return FileUtils::get().isFileExist(writablePath(fileName));
}

// Both files are checked first, so that a missing one ends in an empty sprite.
Sprite* maskedPicture(std::string_view image, std::string_view mask, bool grayscale) {
    const FileUtils& files = FileUtils::get();
    if (!files.isFileExist(image) || !files.isFileExist(mask)) return Sprite::create();
    return createMaskedSprite(image, mask, grayscale);
}

Model* createPlayerModel() {
    const PlayerState& player = PlayerState::get();
    return Model::create(*player.currentPlayerLook, player.getPlayerGender());
}

// An unknown id gives null, which the callers take as a picture without a background.
Sprite* createBackground(int backgroundId) {
    const auto* background = GameProfile::get().getProfile(backgroundId, tables::kCharacterBackgrounds);
    return background ? Sprite::create(background->imageName) : nullptr;
}

// A node scales around its anchor and is positioned by it, so with the anchor on the head a
// framing can pin the head to a point and choose the zoom freely. Anchors are fractions of the
// content size: a head at (100, 450) in a model of 200 by 500 gives (0.5, 0.9).
void anchorAtHead(Model& model) {
    const Vec2 head = model.getCenterForSlot("head-neutral");
    const Size size = model.getContentSize();
    model.setAnchorPoint({head.x / size.width, head.y / size.height});
}

void centerIn(Node& node, Size size) {
    node.setAnchorPoint(anchor::kCenter);
    node.setPosition(size.center());
}

void makeMask(Sprite& sprite, Size size) {
    sprite.setBlendFunc(kBlendMask);
    centerIn(sprite, size);
}

Sprite* uprightSprite(const RenderTexture& picture) {
    Sprite* sprite = Sprite::createWithTexture(picture.getTexture());
    sprite->setFlippedY(true);
    return sprite;
}

Sprite* renderCircle(Model* model, float diameter, Sprite* background) {
    Sprite* mask = AvatarCreator::createCircleSprite(diameter);
    if (!model || !mask) return Sprite::create();

    AvatarCreator::adjustCircleModel(*model, diameter);
    AvatarCreator::adjustCircleMask(*mask, diameter);
    if (background) centerIn(*background, {diameter, diameter});
    return AvatarCreator::createCharacterAvatar(*model, *mask, background);
}

}  // namespace

// Ready pictures

Sprite* AvatarCreator::getNPCAvatar(const NPCProfile& npc, std::string_view mask, bool grayscale) {
    // Profile 12 with variant 3 is looked up as "12_profile_avatar_3.webp".
    return maskedPicture(fmt::format("{}_profile_avatar_{}.webp", npc.profileId, npc.variantId), mask, grayscale);
}

Sprite* AvatarCreator::getPlayerAvatar(std::string_view mask) {
    return maskedPicture(writablePath(kCurrentLookFile), mask, /*grayscale=*/false);
}

// Round portraits

Sprite* AvatarCreator::createCircleCharacterAvatar(const CharacterProfile& character, float diameter) {
    // The circle is needed as two sprites: this one stays an ordinary backdrop, while renderCircle
    // makes another and gives it the mask's blend mode.
    return renderCircle(Model::create(*character.getLook(), character.getGender()), diameter,
                        createCircleSprite(diameter));
}

Sprite* AvatarCreator::createCirclePlayerAvatar(float diameter) {
    return renderCircle(createPlayerModel(), diameter, nullptr);
}

void AvatarCreator::adjustCircleModel(Model& model, float diameter) {
    const bool isMale = model.getGender() == CharacterGender::Male;
    anchorAtHead(model);
    if (!isMale) model.setFlippedX(true);
    // With a diameter of 100 and a model 200 wide, the scale is 0.5 * 1.25 = 0.625, or 0.6875 for
    // a male model. The head lands at (47.5, 50) plus the shift, which is (42.5, 60), or (52.5,
    // 60) for a male model.
    model.setScale(diameter / model.getModelSize().width * kCircleZoom * (isMale ? kMaleCircleZoom : 1));
    model.setPosition(kCircleHead * diameter + (isMale ? kMaleCircleShift : kFemaleCircleShift));
}

Sprite* AvatarCreator::createCircleSprite(float diameter) {
    Sprite* circle = Sprite::create(kCircleImage);
    // Scaled by its width, so that the bounding box, from which createCharacterAvatar takes the
    // picture's size, is one diameter wide.
    if (circle) circle->setScale(diameter / circle->getContentSize().width);
    return circle;
}

void AvatarCreator::adjustCircleMask(Sprite& mask, float diameter) {
    makeMask(mask, {diameter, diameter});
}

// Rendering

Sprite* AvatarCreator::createCharacterAvatar(Model& model, Sprite& mask, Sprite* background) {
    // The bounding box counts the mask's scale, which the content size would leave out. The mask
    // must come with its blend mode and place already set.
    const Size size = mask.getBoundingBox().size;
    Sprite* avatar = uprightSprite(*renderAvatar(model, mask, size, background));
    centerIn(*avatar, size);
    return avatar;
}

RenderTexture* AvatarCreator::renderAvatar(Model& model, Sprite& mask, Size size, Sprite* background) {
    RenderTexture* picture = RenderTexture::create(size);
    // The order matters: the mask works on what is already in the picture, so the background and
    // the model have to be drawn before it.
    if (background) picture->render(*background);
    picture->render(model);

    // A hidden node would draw nothing, so a mask that the caller keeps hidden is shown for this
    // one draw.
    const bool wasVisible = mask.isVisible();
    mask.setVisible(true);
    picture->render(mask);
    mask.setVisible(wasVisible);
    return picture;
}

RenderTexture* AvatarCreator::renderAvatarWithoutMask(Model& model, Size size) {
    RenderTexture* picture = RenderTexture::create(size);
    picture->render(model);
    return picture;
}

// Photos

Sprite* AvatarCreator::createFTUEAvatar(Model& model, Sprite* background, Sprite& mask, Size size,
                                        std::string_view fileName) {
    // adjustFTUEModel changes these three, and they are put back once the picture is drawn. The
    // mask and the background keep their new placement.
    const float scale = model.getScale();
    const Vec2 anchorPoint = model.getAnchorPoint();
    const Vec2 position = model.getPosition();

    makeMask(mask, size);
    adjustFTUEModel(model, size);
    // The background is placed by the model's scale, anchor and position, so the model has to be
    // adjusted first.
    if (background) adjustFTUEBackground(*background, model);
    const RenderTexture& picture = *renderAvatar(model, mask, size, background);

    model.setScale(scale);
    model.setAnchorPoint(anchorPoint);
    model.setPosition(position);

    if (!fileName.empty()) {
        picture.saveToFile(fileName, Image::Alpha::Drop);
        // Or whoever asks for the file would get the picture that it held before.
        TextureCache::get().removeTextureForKey(writablePath(fileName));
    }

    Sprite* photo = uprightSprite(picture);
    photo->setAnchorPoint(anchor::kBottom);
    photo->setPosition(size.at(anchor::kBottom));
    return photo;
}

Sprite* AvatarCreator::createPhoto(Model& model, int backgroundId, Size size, std::string_view fileName) {
    // Without the mask nothing is rendered or saved.
    Sprite* mask = Sprite::create(kPhotoMask);
    return mask ? createFTUEAvatar(model, createBackground(backgroundId), *mask, size, fileName) : Sprite::create();
}

void AvatarCreator::adjustFTUEModel(Model& model, Size size) {
    anchorAtHead(model);
    // For a picture 280 wide and a model 350 wide the scale is 280 / 350 * 0.8 = 0.64.
    model.setScale(size.width / model.getModelSize().width * kPhotoZoom);
    model.setPosition(size.at(kPhotoHead));
}

void AvatarCreator::adjustFTUEBackground(Sprite& background, const Model& model) {
    const float scale = model.getScale();
    // Both heights are unscaled, and as background and model share one scale, it can be applied to
    // their sum. With model and background 1000 high, the anchor at 0.9 and a scale of 0.5, the
    // top edge sits (100 + 80) * 0.5 = 90 above the head's centre.
    const float aboveHead = (1 - model.getAnchorPoint().y) * model.getContentSize().height;
    const float headroom = kPhotoHeadroom * background.getContentSize().height;

    background.setScale(scale);
    background.setAnchorPoint(anchor::kTop);
    background.setPosition(model.getPosition() + Vec2(0, (aboveHead + headroom) * scale));
}

// The player's files

Sprite* AvatarCreator::createPlayerAvatar(Model& model, int backgroundId) {
    return createPhoto(model, backgroundId, kCurrentLookSize, kCurrentLookFile);
}

void AvatarCreator::createPlayerAvatarIfNecessary() {
    const CharacterBackgroundProfile* background = PlayerState::get().getBackgroundProfile();
    // An existing file is kept whatever look it shows. Without a background profile no picture is
    // made.
    if (isSaved(kCurrentLookFile) || !background) return;
    if (Model* model = createPlayerModel()) createPlayerAvatar(*model, background->profileId);
}

void AvatarCreator::deletePlayerImages() {
    for (const std::string_view fileName : {kCurrentLookFile, kProfilePictureFile}) {
        // Texture and file go together, because with only the file gone the path could still yield
        // the old picture. The profile picture comes back when setPlayerProfilePicture next needs
        // it.
        const std::string path = writablePath(fileName);
        TextureCache::get().removeTextureForKey(path);
        IosFunctions::removeFileOrDirectory(path);
    }
}

void AvatarCreator::storePlayerAvatar(const PlayerLook& look, int skinId, int hairstyleId, int outfitId,
                                      int backgroundId) {
    // The picture is rendered from the look passed in, as the player's state takes it over only in
    // the last call. That call also notifies listeners, so it must stay behind the deletion and
    // the rendering. If no model can be made, the look and the ids are still stored.
    deletePlayerImages();
    if (Model* model = Model::create(look, PlayerState::get().getPlayerGender())) {
        createPlayerAvatar(*model, backgroundId);
    }
    PlayerStateController::get().playerAvatarChanged(look, skinId, hairstyleId, outfitId, backgroundId);
}

void AvatarCreator::setPlayerProfilePicture(Sprite& sprite) {
    Texture* saved =
        isSaved(kProfilePictureFile) ? TextureCache::get().addImage(writablePath(kProfilePictureFile)) : nullptr;
    // The picture loaded from the file is upright and a freshly rendered one is not, so the flip
    // depends on which is shown. A new picture is rendered at the sprite's content size, which
    // must therefore be set before this call.
    sprite.setFlippedY(!saved);
    sprite.setTexture(saved ? saved : savePlayerProfilePicture(sprite.getContentSize()));
}

Texture* AvatarCreator::savePlayerProfilePicture(Size size) {
    Node* card = Node::create();
    card->setContentSize(size);

    // The children are added in drawing order, with the mask last. A part that cannot be made is
    // left out, and the rest is still saved.
    if (Sprite* background = createBackground(PlayerState::get().backgroundProfileId)) {
        scaleNodeToCoverSize(*background, size);
        centerIn(*background, size);
        card->addChild(background);
    }
    if (Model* player = createPlayerModel()) {
        const Size figure = player->getContentSize();
        // The figure is fitted into the card and then enlarged by a quarter. For a card of 300 by
        // 400 and a figure of 200 by 800 the smaller ratio is 0.5, so the scale is 0.625 and the
        // figure 500 high. Centred at 0.27375 * 400 = 109.5, it spans from -140.5 to 359.5, so its
        // lower part lies below the card.
        player->setScale(std::min(size.width / figure.width, size.height / figure.height) * kProfileZoom);
        player->setAnchorPoint(anchor::kCenter);
        player->setPosition(size.at(kProfileModelCenter));
        card->addChild(player);
    }
    if (Sprite* mask = Sprite::create(kProfileCardMask)) {
        makeMask(*mask, size);
        card->addChild(mask);
    }

    const RenderTexture* picture = card->renderToTextureAutoFit(colors::kTransparent);
    picture->saveToFile(kProfilePictureFile);
    return picture->getTexture();
}
