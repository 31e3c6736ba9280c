#pragma once

#include <vector>

#include "story/meters/DateMeterMenu.h"

/// The end of a date: how far it got, and the ways to make it perfect after all. Closing it ends the date and takes
/// the story to the instruction for that outcome.
class EndDateMenu : public DateMeterMenu {
public:
    /// `nextInstructionIds` has one id for each stage that can be missed, and then one for a perfect date.
    static EndDateMenu* create(NPCState* npc, ConversationState* conversation, std::vector<int> nextInstructionIds,
                               Callback completion);
    bool init(NPCState* npc, ConversationState* conversation, std::vector<int> nextInstructionIds, Callback completion);

    Handler getHandleForSelector(std::string_view name) override;

private:
    void addObservers() override;
    void setAppearance() override;
    void onDatePointsChanged() override;

    void updateNodes();
    void layOutPanel(bool withAd);
    void buyDatePoints();
    void showAd();
    void closeMenu();
    void finishDate();
    void animateCollectGift(Callback callback);

    std::vector<int> nextInstructionIds_;
    int outcomeIndex_ = 0;
    int perfectDatePrice_ = 0;
    int chargedPrice_ = 0;
    bool giftBought_ = false;
    bool meterFull_ = false;
    Callback completionCallback_;
    engine::Size rewardFieldSize_;
    float hintLabelY_ = 0;
};
