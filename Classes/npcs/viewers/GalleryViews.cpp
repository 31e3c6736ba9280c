/*
 * Reports an opened gallery item to QRSPlayer, turning the owned flag into text and filling in the
 * fixed labels.
 */
#include "npcs/viewers/GalleryViews.h"

#include "Base/server/requests/QRSPlayer.h"
#include "npcs/records/CollectibleProfile.h"

void reportGalleryView(int npcId, const CollectibleProfile& media, bool owned, bool hot) {
    QRSPlayer::get().mediaViewed(npcId, media.profileId, media.getTypeName(), owned ? "Owned" : "Unowned", "Gallery",
                                 "Opened", hot);
}
