/*
 * Names the layout file, nodes and mask that PictureCell needs to show a photo, and routes the
 * layout's "buyClicked" to the purchase; PictureCell does the rest.
 */
#include "npcs/cells/PhotoCell.h"

#include "npcs/records/PhotoProfile.h"

PhotoCell* PhotoCell::create(const PhotoProfile& photo, bool seen) {
    return engine::createObjectFunction<PhotoCell>(photo, seen);
}

bool PhotoCell::init(const PhotoProfile& photo, bool seen) {
    return initPictureCell({"PhotoCell.plist", "photoPlaceholder", "photoBackground", "buyNode", PhotoProfile::kMask},
                           photo, seen);
}

Handler PhotoCell::getHandleForSelector(std::string_view name) {
    return select(name, {{"buyClicked", &PhotoCell::buyClicked}});
}
