#pragma once

class NPCProfile;
class NPCState;

/// The NPC whose profile is open, whom everything in the gallery is about. Ask only while there is one.
namespace openProfile {

const NPCProfile& npc();
int npcId();
/// Null for an AI character.
NPCState* state();

}  // namespace openProfile
