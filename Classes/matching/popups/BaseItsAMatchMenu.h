#pragma once

#include "Base/layout/QELLayer.h"

class NPCProfile;

/// Celebrates a match, and offers to start the chat or, with a former match, to keep or lose the old one.
///
/// A subclass says what those three mean. None of them closes the popup: the chat that they open takes over.
class BaseItsAMatchMenu : public QELLayer {
public:
    bool init(const NPCProfile& npc);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::BaseItsAMatchMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override;
    void onEnter() override;
    void exitMenu() override;

protected:
    virtual bool doesChatHistoryExist() const = 0;
    virtual void startChat() = 0;
    virtual void loseChat() = 0;
    virtual void keepChat() = 0;

    const NPCProfile* profile_ = nullptr;
    /// 0 when there is no chat to keep.
    int keepChatGemCost_ = 0;

private:
    void setAppearance();
    void setAvatar();
    void setButtons();
    void animateEnter();
    void addParticles();
    void backToMatching();

    bool chatHistoryExists_ = false;
    /// A player's very first match may lead into its chat without asking.
    bool autoStartChat_ = false;
};
