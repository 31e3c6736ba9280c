#pragma once

#include "Base/layout/QELLayer.h"

class AICharactersNPCState;
class NPCProfile;
class NPCState;

/// One chat of the chat list: the NPC's picture in its love meter, the name, and the last thing that was said.
/// Its tag is the NPC's id. The list handles its touches.
class ActiveChatCell : public QELLayer {
public:
    static ActiveChatCell* create();
    bool init();

    void setActiveChatCellAppearance(const NPCState& npc);
    void setActiveAIChatCellAppearance(const AICharactersNPCState& character);

    // Parts of an NPC's cell, for when only they have changed
    void setFrenzyAppearance();
    void setLoveMeterAppearance(const NPCState& npc);
    void setActiveChatCellNotificatorAppearance(const NPCState& npc);

    bool isAvatarTouched(const engine::Touch& touch) const;

private:
    void setProfile(const NPCProfile& npc);
    void setLastMessageAppearance(const NPCState& npc);
    void showPreview(const NPCState& npc, bool chapterBegun);
};
