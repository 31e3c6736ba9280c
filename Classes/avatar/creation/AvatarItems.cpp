/*
 * Merges the looks of the skin, hairstyle and outfit records, in that order, into one new look;
 * the background takes no part.
 */
#include "avatar/creation/AvatarItems.h"

#include "Base/content/GameProfile.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "avatar/looks/PlayerLook.h"

PlayerLook* AvatarItems::createLook() const {
    const GameProfile& content = GameProfile::get();
    PlayerLook* look = PlayerLook::create();
    for (const CharacterLookProfile* item :
         {content.getCharacterSkinWithId(skinId), content.getCharacterHairstylesWithId(hairstyleId),
          content.getCharacterOutfitWithId(outfitId)}) {
        // An id without a record is passed over, and the look lacks that part.
        if (item) look->addLook(*item->getLook());
    }
    return look;
}
