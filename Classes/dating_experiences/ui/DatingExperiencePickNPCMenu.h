#pragma once

#include <vector>

#include "npcs/picker/BasePickNPCMenu.h"

class NPCProfile;

/// The grid of matches from which the player picks the partner of a dating experience. A match whose intimacy is too
/// low is grey, and tapping it explains why.
class DatingExperiencePickNPCMenu : public BasePickNPCMenu {
public:
    struct Choice {
        int experienceId = 0;
        std::vector<NPCProfile*> npcs;
        OnPicked onPicked;
        Callback onClosed;
    };

    static DatingExperiencePickNPCMenu* create(Choice choice);
    bool init(Choice choice);

    /// Whether the NPC's intimacy reaches the experiences' threshold.
    bool isNPCLoveStatusSatisfied(int npcId) const;

    MenuType getType() const override { return MenuType::DatingExperiencePickNPCMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }

protected:
    int getNPCCount() const override { return static_cast<int>(npcs_.size()); }
    int getNPCId(int index) const override;
    std::string getNPCName(int index) const override;
    engine::Node* getNPCIcon(int npcId, float width) const override;
    bool isCellSelectable(int index) const override { return isNPCLoveStatusSatisfied(getNPCId(index)); }
    void onUnselectableCellTapped(int index) override;

private:
    static constexpr int kColumns = 3;

    /// A notch or a rounded corner takes its margin off the top and the bottom.
    void fitIntoSafeArea();
    /// Takes the room that the grid leaves empty under it out of the card.
    void closeUpAroundTheGrid(float scale, float extraHeight);
    /// Fewer matches than a row holds sit in the middle of it.
    void centreAShortRow(float scale);

    std::vector<NPCProfile*> npcs_;
    int threshold_ = 0;
};
