#pragma once

#include "Base/layout/QELLayer.h"

/// Asks a player who has matched an NPC again whether to keep their old chat, for gems, or to start over.
class RestoreChatMenu : public QELLayer {
public:
    static RestoreChatMenu* create(int npcId);
    bool init(int npcId);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::RestoreChatMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderRightState::ShowGems); }

private:
    void keepChat();
    void loseChat();
    void onNPCUnmatched(int npcId);

    int npcId_ = 0;
    int gemCost_ = 0;
};
