/*
 * Supplies the tabs of the stories screen. Each controller class ties one sub-tab type to the menu
 * it creates, its icons, its header title and its analytics names. createTabControllers hands the
 * controllers to the base class, chats first, and adds the experiences only while that feature
 * runs, so the screen may have a single tab. Entering the screen ends with a notification to
 * whoever is listening.
 */
#include "texting/chats/StoriesTabbedMenu.h"

#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/ui/DatingExperiencesMenu.h"
#include "settings/profile/PlayerProfileController.h"
#include "texting/chats/ChatMenu.h"

namespace {

class ChatsTabController : public StoriesTabbedMenu::TabController {
public:
    StoriesTabType getTabType() const override { return StoriesTabType::Chats; }
    QELLayer* createTabMenu(bool, const BaseTabbedMenuTabParameters*) const override { return ChatMenu::create(); }

    std::string getDeselectedIconFileName() const override { return "chat_tab_icon_main.webp"; }
    std::string getSelectedIconFileName() const override { return "chat_tab_icon_main_selected.webp"; }
    std::string getHeaderTitleImageFileName() const override { return "title_chats.webp"; }
    std::string getAnalyticsTabName() const override { return "Chats"; }
    std::string getAnalyticsTabButtonName() const override { return "ChatsTab"; }
    bool shouldShowNotificator() const override { return false; }
};

class DatingExperiencesTabController : public StoriesTabbedMenu::TabController {
public:
    StoriesTabType getTabType() const override { return StoriesTabType::Experiences; }
    QELLayer* createTabMenu(bool, const BaseTabbedMenuTabParameters*) const override {
        return DatingExperiencesMenu::create();
    }

    std::string getDeselectedIconFileName() const override { return "experience_tab_icon_main.webp"; }
    std::string getSelectedIconFileName() const override { return "experience_tab_icon_main_selected.webp"; }
    std::string getHeaderTitleImageFileName() const override { return "61000_title_experiences.webp"; }
    std::string getAnalyticsTabName() const override { return "Experiences"; }
    std::string getAnalyticsTabButtonName() const override { return "ExperiencesTab"; }
    bool shouldShowNotificator() const override {
        // The chat tab's answer is fixed, while this one is asked of the controller on each call.
        return DatingExperiencesController::get().shouldShowTabNotificator();
    }

    void createOnTabbedMenuEnteredTutorialIfNeeded(BaseTabbedMenu& menu) const override {
        auto& experiences = DatingExperiencesController::get();
        // Once the tutorial has been seen this does nothing, so entering the screen again does not
        // repeat it.
        if (!experiences.wasFeatureIntroTutorialSeen()) experiences.showFeatureIntroTutorial(menu);
    }
};

}  // namespace

StoriesTabbedMenu* StoriesTabbedMenu::create(const StoriesTabParameters* parameters) {
    return engine::createObjectFunction<StoriesTabbedMenu>(parameters);
}

void StoriesTabbedMenu::createTabControllers() {
    addTab(std::make_unique<ChatsTabController>());
    // The feature is checked when the tabs are built, so one that starts or ends later changes
    // nothing until this runs again.
    if (DatingExperiencesController::get().isFeatureRunning())
        addTab(std::make_unique<DatingExperiencesTabController>());
}

ReturnButtonType StoriesTabbedMenu::getReturnButtonType() const {
    const bool hasProfileButton = PlayerProfileController::get().isProfileMenuReworkEnabled();
    // While the profile menu rework is off, the screen has no return button at all.
    return hasProfileButton ? ReturnButtonType::PlayerProfile : ReturnButtonType::None;
}

void StoriesTabbedMenu::onEnter() {
    // The base class goes first, so that observers of the notification meet a menu that has
    // already entered.
    BaseTabbedMenu::onEnter();
    postNotification("storiesTabbedMenuEntered");
}
