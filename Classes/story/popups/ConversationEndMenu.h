#pragma once

#include "Base/layout/QELLayer.h"

class NPCProfile;
class NPCState;

/// Follows a chapter: it offers up to three matches who are online, or else sends the player back to swiping.
class ConversationEndMenu : public QELLayer {
public:
    static ConversationEndMenu* create(const NPCProfile& justRead);
    bool init(const NPCProfile& justRead);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::ConversationEndMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void exitMenu() override;

private:
    static std::string getFlavorMessage();

    void setAppearance(const NPCProfile& justRead);
    void showOffline(const NPCProfile& npc);
    void setNPCCells(int count);
    void setAvatarAppearance(const NPCState& npc, int cell);
    std::string nameInCell(std::string_view name, int cell) const;
    void npcSelected(engine::MenuItem& cell);
    void swipeToChatClicked();

    /// "Mini", "Small" or "Big": the layout has a set of nodes for each.
    std::string layoutVariant_;
};
