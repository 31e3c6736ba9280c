#pragma once

#include "Base/layout/QELLayer.h"

class ConversationState;
class NPCState;

/// A developer's screen for the running conversation: it sets love points and jumps to other chapters.
class ConversationDebugMenu : public QELLayer {
public:
    static ConversationDebugMenu* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::ConversationDebugMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void backButtonPressedHandler() override { removeFromParent(); }

private:
    /// The open conversation while it is on a date, or null.
    static ConversationState* getDate();

    void refresh();
    void noteSavedClicked();
    void noteSatisfiedClicked();
    void modifyNoteClicked();
    void reduceLovePoints() { setPendingChange(pendingChange_ - 1); }
    void increaseLovePoints() { setPendingChange(pendingChange_ + 1); }
    void increaseLoveLevel();
    void setPendingChange(int points);
    void setLovePoints();
    void openConversationButtonClicked();
    void skipToConversation(int conversationId);

    NPCState* npcState_ = nullptr;
    engine::EditBox* conversationField_ = nullptr;
    int pendingChange_ = 0;
};
