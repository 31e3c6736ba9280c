#pragma once

class CollectibleProfile;

/// Tells the server that a photo, clip or voice message has been opened in the gallery.
void reportGalleryView(int npcId, const CollectibleProfile& media, bool owned = true, bool hot = false);
