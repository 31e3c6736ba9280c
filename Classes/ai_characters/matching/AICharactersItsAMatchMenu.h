#pragma once

#include "matching/popups/BaseItsAMatchMenu.h"

class AICharactersProfile;

/// The match popup of an AI character: it opens the free chat, and for a former match it offers to keep the old chat
/// for gems or to start over.
class AICharactersItsAMatchMenu : public BaseItsAMatchMenu {
public:
    static AICharactersItsAMatchMenu* create(const AICharactersProfile& character);

protected:
    bool doesChatHistoryExist() const override;
    void startChat() override;
    void loseChat() override;
    void keepChat() override;
};
