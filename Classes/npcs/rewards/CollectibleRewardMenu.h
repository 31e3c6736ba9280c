#pragma once

#include "Base/layout/QELLayer.h"
#include "store/rewards/RewardData.h"

/// Shows the reward for completing a category of the gallery, and hands it over once the category is complete.
///
/// The reward becomes pending only as `onCollect` records it as collected. Any sooner, and a player who looked at it
/// and quit would be paid at the next start, and could still collect it afterwards.
class CollectibleRewardMenu : public QELLayer {
public:
    /// The title and the description are English, and translated here.
    static CollectibleRewardMenu* create(const RewardData& reward, std::string_view title, std::string_view description,
                                         int collected, int total, Callback onCollect);
    bool init(const RewardData& reward, std::string_view title, std::string_view description, int collected, int total,
              Callback onCollect);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::CollectibleRewardMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }
    void onTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;

private:
    void collectButtonClicked();
    void closeButtonClicked();

    RewardData reward_;
    Callback onCollect_;
    bool complete_ = false;
};
