#pragma once

#include <functional>
#include <string>

#include "Base/layout/QELLayer.h"

class CustomDateProfile;

/// The third step of a custom date, a panel over the map: for an open date its place and its two moods, one of them
/// perhaps the NPC's own pick, and a mark on a mood already played there; for a locked date how far the love points
/// have come. Closing it without a mood tells the map to bring its pins back.
class PickMoodMenu : public QELLayer {
public:
    using OnChosen = std::function<void(const std::string& mood, bool npcsChoice)>;

    /// Made only while the UI state holds the chosen date.
    static PickMoodMenu* create(OnChosen onChosen, bool animateEntrance);
    bool init(OnChosen onChosen, bool animateEntrance);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::PickMoodMenu; }
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override { setHeader(HeaderRightState::HideResources); }
    void onEnter() override;
    void exitMenu() override;
    float animatePopupDisappear() override;

private:
    static constexpr int kMoodsShown = 2;

    void setCollectedLovePointsAppearance();
    void setUnlockedAppearance();
    void setMoodAppearances(int npcId);
    void updateGoButton();
    void animateEntrance();
    void moodSelected(engine::MenuItem& button);
    void goClicked();
    int shownMoods() const;

    OnChosen onChosen_;
    const CustomDateProfile* date_ = nullptr;
    int selectedMood_ = -1;
    int npcsChoice_ = 0;
    bool moodChosen_ = false;
    bool animateEntrance_ = false;
    bool dateLocked_ = false;
};
