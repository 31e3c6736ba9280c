#pragma once

#include "Base/layout/QELLayer.h"

class NPCProfile;

/// What the player can do next, once a chapter is over.
class ConversationEndMenu : public QELLayer {
public:
    static ConversationEndMenu* create(const NPCProfile& npc);
};
