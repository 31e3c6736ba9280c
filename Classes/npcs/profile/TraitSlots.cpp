/*
 * Maps an NPC's list of traits onto the numbered slots of a layout, for the screens that show
 * them. getTraitInSlot() decides whether a slot is filled, and the other two fill and place it.
 */
#include "npcs/profile/TraitSlots.h"

#include "Base/content/GameProfile.h"
#include "Base/layout/QELLayer.h"
#include "Base/localization/LocalizedText.h"
#include "avatar/traits/TraitProfile.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"

using namespace engine;

const TraitProfile* getTraitInSlot(const NPCProfile& npc, int slot) {
    // Slots past the end of the list are normal, as an NPC may have fewer traits than the layout
    // has slots.
    if (slot < 0 || slot >= std::ssize(npc.traits)) return nullptr;
    return GameProfile::get().getProfile(npc.traits[slot], tables::kTraits);
}

void showTraitInSlot(QELLayer& screen, int slot, const TraitProfile& trait, bool disabledVariant) {
    screen.node<Label>("label_%d", slot).setString(LocalizedText::createWithoutTranslating(trait.traitName));
    const Sprite* icon = trait.getTraitImage(disabledVariant, /*big=*/false);
    // Without an icon the name is still set, and the picture stays as it was.
    if (!icon) return;
    Sprite& image = screen.node<Sprite>("traitImage_%d", slot);
    image.setTexture(icon->getTexture());
    image.setProgramState(icon->getProgramState());
}

void centerTraitSlot(Node& node, int slot, const NPCProfile& npc, float rowWidth) {
    // In a row 600 wide, a single trait sits at 300 and two sit at 180 and 420. With other counts
    // the layout's positions stay.
    if (npc.traits.size() == 1) node.setPositionX(rowWidth / 2);
    if (npc.traits.size() == 2) node.setPositionX(rowWidth * (slot == 0 ? 0.3f : 0.7f));
}
