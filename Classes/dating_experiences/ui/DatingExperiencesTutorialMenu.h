#pragma once

#include "engine/core/AutoManagedPtr.h"
#include "settings/popups/TabBarTutorialMenu.h"

class DatingExperienceCard;
class StoriesTabbedMenu;

/// Four pages over the stories screen that introduce the experiences. It lifts the row of sub-tabs over its dark
/// layer, points at the experiences' sub-tab and, on its second page, lifts the first experience card too.
class DatingExperiencesTutorialMenu : public TabBarTutorialMenu {
public:
    static DatingExperiencesTutorialMenu* create(StoriesTabbedMenu& menu);
    bool init(StoriesTabbedMenu& menu);

    MenuType getType() const override { return MenuType::DatingExperiencesTutorialMenu; }

protected:
    int getNumberOfSteps() const override { return 4; }
    std::string getPlistName() const override { return "DatingExperiencesTutorialMenu.plist"; }
    std::string getTutorialAnalyticsName() const override { return "ExperiencesV2"; }
    void onNewScreenSet() override;
    void onTutorialClosed() override;

private:
    void liftFirstCard();
    void putBackCard();

    StoriesTabbedMenu& stories() const;

    engine::AutoManagedPtr<DatingExperienceCard> card_;
};
