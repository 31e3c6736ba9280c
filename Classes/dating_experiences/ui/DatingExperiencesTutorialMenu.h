#pragma once

#include <optional>

#include "Base/animation/ReattachableNode.h"
#include "settings/popups/BaseTutorialMenu.h"

class DatingExperienceCard;
class StoriesTabbedMenu;

/// Four pages over the stories screen that introduce the experiences. It lifts the row of sub-tabs over its dark
/// layer, and on its second page the first experience card too, and gives both back however it is closed.
class DatingExperiencesTutorialMenu : public BaseTutorialMenu {
public:
    static DatingExperiencesTutorialMenu* create(StoriesTabbedMenu& menu);

    DatingExperiencesTutorialMenu();
    ~DatingExperiencesTutorialMenu() override;
    bool init(StoriesTabbedMenu& menu);

    MenuType getType() const override { return MenuType::DatingExperiencesTutorialMenu; }

protected:
    int getNumberOfSteps() const override { return 4; }
    std::string getPlistName() const override { return "DatingExperiencesTutorialMenu.plist"; }
    std::string getTutorialAnalyticsName() const override { return "ExperiencesV2"; }
    void onNewScreenSet() override;

private:
    void setAppearance();
    void liftFirstCard();
    void restoreCard();
    void onClosed();

    engine::AutoManagedPtr<StoriesTabbedMenu> menu_;
    std::optional<ReattachableNode> tabBar_;
    std::optional<ReattachableNode> card_;
    float cardScale_ = 1;
};
