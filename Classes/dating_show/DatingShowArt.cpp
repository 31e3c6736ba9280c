/*
 * Gives the show's screens contestant portraits and chapter backgrounds, each sized to fit its
 * holder or the window.
 */
#include "dating_show/DatingShowArt.h"

#include "Base/content/GameProfile.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/pictures/AvatarCreator.h"
#include "dating_show/DatingShowController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

Sprite* addContestantPortrait(Node& holder, int characterId) {
    const CharacterProfile* character = GameProfile::get().getCharacterWithId(characterId);
    // Callers must accept null, both for an unknown character and for a portrait that could not be
    // made.
    if (!character) return nullptr;
    const Size size = holder.getContentSize();
    Sprite* portrait = AvatarCreator::createCircleCharacterAvatar(*character, size.width);
    if (!portrait) return nullptr;
    portrait->setPosition({size.width / 2, size.height / 2});
    holder.addChild(portrait);
    return portrait;
}

void setChapterBackground(Sprite& background, std::string_view fileName) {
    if (!background.setTexture(fileName))
        background.setTexture(DatingShowController::get().getFallbackLoadingBackgroundName());
    // Read after the texture is set, because the art decides the size. Art 667 high in a window of
    // 1334 gets the scale 2, and a height of 0 is skipped to avoid dividing by it.
    const float height = background.getContentSize().height;
    if (height > 0) background.setScale(Director::get().getWinSize().height / height);
}
