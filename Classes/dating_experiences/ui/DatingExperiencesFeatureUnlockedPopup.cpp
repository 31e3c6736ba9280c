/*
 * Announces that the experiences have been unlocked and leads the player to them. Its one button
 * and the general exit share exitMenu, so every way of closing it through that method also opens
 * the stories tab and, if the experiences' sub-tab is found there, offers its tutorial.
 */
#include "dating_experiences/ui/DatingExperiencesFeatureUnlockedPopup.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "platform/analytics/AnalyticsController.h"
#include "texting/chats/StoriesTabbedMenu.h"

DatingExperiencesFeatureUnlockedPopup* DatingExperiencesFeatureUnlockedPopup::create() {
    return engine::createObjectFunction<DatingExperiencesFeatureUnlockedPopup>();
}

bool DatingExperiencesFeatureUnlockedPopup::init() {
    // The built-in entrance is off, because onEnter plays its own.
    return initPopup("DatingExperiencesFeatureUnlockedPopup.plist", {.entrance = Entrance::None});
}

void DatingExperiencesFeatureUnlockedPopup::onEnter() {
    QELLayer::onEnter();
    AnimationController::animatePopupAppear(rootNode(), 0.3f);
    AnalyticsController::popupShown("ExperiencesUnlocked");
}

Handler DatingExperiencesFeatureUnlockedPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"okButtonClicked", &DatingExperiencesFeatureUnlockedPopup::exitMenu}});
}

void DatingExperiencesFeatureUnlockedPopup::exitMenu() {
    // Opening the tab closes every open screen, this one among them.
    if (closing_) return;
    // Set before the tab opens, since that calls this method again while the first call is still
    // running.
    closing_ = true;
    AnalyticsController::buttonClicked("Experiences");
    exitMenuWithCallback({});
    MainMenuFooter& footer = MainMenuFooter::get();
    footer.openTab(MainFooterTab::Stories, false, MenuOpenCause::Direct, true);
    // Read only after openTab, so that it is the newly opened menu. The cast gives null if another
    // kind of menu is current, and then there is no tutorial to start.
    auto* stories = dynamic_cast<StoriesTabbedMenu*>(footer.getCurrentTabMenu());
    if (!stories) return;
    if (const auto tab = stories->findTab(StoriesTabType::Experiences))
        stories->getTabController(*tab).createOnTabbedMenuEnteredTutorialIfNeeded(*stories);
}
