#pragma once

#include "matching/popups/BaseItsAMatchMenu.h"

/// The match popup of an NPC with a story.
class ItsAMatchMenu : public BaseItsAMatchMenu {
public:
    static ItsAMatchMenu* create(const NPCProfile& npc);

protected:
    bool doesChatHistoryExist() const override;
    void startChat() override;
    void loseChat() override;
    void keepChat() override;
};
