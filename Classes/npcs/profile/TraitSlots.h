#pragma once

#include "engine/Forward.h"

class NPCProfile;
class QELLayer;
class TraitProfile;

// The row in which a screen shows the traits that an NPC looks for. Its layout is drawn for a full row.

inline constexpr int kTraitSlotCount = 3;

/// Null for an empty slot.
const TraitProfile* getTraitInSlot(const NPCProfile& npc, int slot);
/// Fills the slot's "label_%d" and "traitImage_%d". With `disabledVariant` a trait that the player lacks is grey.
void showTraitInSlot(QELLayer& screen, int slot, const TraitProfile& trait, bool disabledVariant);
/// Moves a slot's node so that a row of one or two traits is centred.
void centerTraitSlot(engine::Node& node, int slot, const NPCProfile& npc, float rowWidth);
