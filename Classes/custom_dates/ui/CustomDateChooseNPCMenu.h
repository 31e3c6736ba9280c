#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

class NPCState;

/// The first step of a custom date: the player's matches as cards, those close enough to be dated first. The others
/// are grey and locked, and a tap on one says which relationship status is needed. A button leads back to matching.
class CustomDateChooseNPCMenu : public QELLayer {
public:
    using OnChosen = std::function<void(int npcId)>;

    static CustomDateChooseNPCMenu* create(OnChosen onChosen, int statusLevelThreshold);
    bool init(OnChosen onChosen, int statusLevelThreshold);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::CustomDateChooseNPCMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderMenuState::CustomDate, HeaderRightState::HideResources); }
    void onExit() override;

private:
    void setAppearance();
    void createNPCCell(const NPCState& npc, int side, float top);
    std::string nextDescription(const NPCState& npc);
    void npcSelected(engine::MenuItem& button);
    void keepSwipingClicked();
    void npcClicked(int npcId);
    void onListTapped(const engine::Touch& touch);

    OnChosen onChosen_;
    int statusLevelThreshold_ = 0;
    std::size_t descriptionIndex_ = 0;
};
