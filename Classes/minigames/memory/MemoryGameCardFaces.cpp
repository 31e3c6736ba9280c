// The pictures on the front of the cards, and the character's entrance that the board and the tap-to-start screen
// share. A picture lies twice on a card: in grey, and in colour above it, so that a found pair can fade to grey.

#include "Base/animation/AnimationController.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/Masking.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/ShaderEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/memory/ui/MemoryGameMenu.h"

using namespace engine;

namespace {

// Lays a layer over the middle of the card, above those added before it. A null layer, from a
// picture that couldn't be created, is left out. The coloured picture gets the tag by which it can
// be found among the card's children; the grey one goes untagged.
void addCentred(Node& front, Node* layer, bool coloured) {
    if (!layer) return;
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(front.getContentSize().width / 2, front.getContentSize().height / 2);
    if (coloured) layer->setTag(MemoryGameMenu::kColouredPictureTag);
    front.addChild(layer);
}

Sprite* deviceScaled(std::string_view image) {
    Sprite* sprite = Sprite::create(image);
    if (sprite) sprite->setScale(QELDeviceInfo::getDeviceScale());
    return sprite;
}

}  // namespace

// Rebuilds the front from nothing, so a card can be given a new face at any time. The order of the
// calls is the order of the layers: shadow, grey picture, coloured picture, outline. Swapping the
// two pictures would leave the grey one covering the coloured one.
void MemoryGameController::setCardForegroundSpriteToNPC(Node& front, int npcId, int variant) const {
    front.removeAllChildren();
    addShadow(front);
    addNPCSprite(front, npcId, variant, /*grey=*/true);
    addNPCSprite(front, npcId, variant, /*grey=*/false);
    addOutline(front);
}

// The gem has no shadow or outline, only its two pictures.
void MemoryGameController::setCardForegroundSpriteToGem(Node& front) const {
    front.removeAllChildren();
    addGemSprite(front, /*grey=*/true);
    addGemSprite(front, /*grey=*/false);
}

void MemoryGameController::setCardForegroundSpriteToOutfit(Node& front, int outfitId) const {
    front.removeAllChildren();
    addShadow(front);
    addOutfitSprite(front, outfitId, /*grey=*/true);
    addOutfitSprite(front, outfitId, /*grey=*/false);
    addOutline(front);
}

void MemoryGameController::addShadow(Node& front) const {
    addCentred(front, deviceScaled("memory_card_front_shadow.webp"), false);
}

void MemoryGameController::addOutline(Node& front) const {
    addCentred(front, deviceScaled("memory_card_front_outline.webp"), false);
}

void MemoryGameController::addNPCSprite(Node& front, int npcId, int variant, bool grey) const {
    // NPC 12 in variant 0 uses "12_profile_avatar_0.webp".
    const std::string image = std::to_string(npcId) + "_profile_avatar_" + std::to_string(variant) + ".webp";
    Sprite* avatar = createMaskedSprite(image, "memory_card_image_mask.webp", grey);
    if (!avatar) return;
    // The avatar is fitted to the card's size, unlike the shadow, outline and gem, which use the
    // device's scale.
    scaleNodeToMatchSize(*avatar, front.getContentSize());
    addCentred(front, avatar, !grey);
}

void MemoryGameController::addGemSprite(Node& front, bool grey) const {
    Sprite* gem = deviceScaled("memory_card_gem.webp");
    if (gem && grey) toggleGrayscaleShader(*gem, true);
    addCentred(front, gem, !grey);
}

// Cuts the outfit's thumbnail to the mask and fits it to the card's width. If the thumbnail, the
// mask or the masked result is missing, nothing is added. The mask is created only when there is a
// thumbnail, so a mask in hand means that both can be used.
void MemoryGameController::addOutfitSprite(Node& front, int outfitId, bool grey) const {
    Sprite* thumb = getOutfitThumb(outfitId);
    Sprite* mask = thumb ? Sprite::create("memory_card_outfit_mask.webp") : nullptr;
    Sprite* outfit = mask ? maskToSpriteWhite(*thumb, *mask) : nullptr;
    if (!outfit) return;
    const float width = front.getContentSize().width;
    // Only the width decides the scale: an outfit 400 wide on a card 200 wide is drawn at 0.5,
    // whatever its height.
    outfit->setScale(width / outfit->getContentSize().width);
    if (grey) toggleGrayscaleShader(*outfit, true);
    // The outfit hangs from its top edge and so doesn't go through addCentred(); the tag has to be
    // set here.
    if (!grey) outfit->setTag(MemoryGameMenu::kColouredPictureTag);
    outfit->setAnchorPoint({0.5f, 1});
    // The top edge lies as high above the card's bottom as the card is wide, 200 on a card 200
    // wide, and the picture reaches down from there.
    outfit->setPosition(width / 2, width);
    front.addChild(outfit);
}

// Both animations start together, so t2 counts from the start of the slide and not from its end.
// The bubble is at rest after t2 + t3 + t4.
void MemoryGameController::animateCharacterNode(Node& character, Node& bubble, float t1, float t2, float t3, float t4) {
    character.setOpacity(0);
    character.runAction(
        together(AnimationController::getAnimateAppearFrom(MoveDirection::Left, character, t1), fadeIn(t1)));
    // The scale is read before it is set to 0, as it is the size to return to. A bubble at 0.8
    // grows to 0.88 and settles at 0.8.
    const float scale = bubble.getScale();
    bubble.setScale(0);
    bubble.runAction(sequence(delay(t2), scaleTo(t3, 1.1f * scale), scaleTo(t4, scale)));
}
