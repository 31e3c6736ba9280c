/*
 * Fills the popup's layout with one trait's icon, name and description, and closes it when a touch
 * ends outside the root node.
 */
#include "avatar/traits/TraitInfoPopup.h"

#include "avatar/traits/TraitProfile.h"
#include "engine/render/Sprite.h"

using namespace engine;

TraitInfoPopup* TraitInfoPopup::create(const TraitProfile& trait) {
    return createObjectFunction<TraitInfoPopup>(trait);
}

bool TraitInfoPopup::init(const TraitProfile& trait) {
    if (!initPopup("TraitInfoPopup.plist", {.entrance = Entrance::None, .exit = Exit::AtOnce})) return false;

    // The sprite only lends its texture to the layout's node. A trait that the player lacks shows
    // in grey.
    if (const Sprite* image = trait.getTraitImage(/*disabledVariant=*/true, /*big=*/true)) {
        node<Sprite>("traitImage").setTexture(image->getTexture());
    }
    setLabel("traitName", trait.traitName);
    setLabel("traitDescription", trait.traitDescription);
    return true;
}

void TraitInfoPopup::onTouchEnded(const Touch& touch) {
    if (!isTouchWithinNode(touch, rootNode())) exitMenu();
}
