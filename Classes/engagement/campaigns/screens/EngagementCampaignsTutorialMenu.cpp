#include "engagement/campaigns/screens/EngagementCampaignsTutorialMenu.h"

#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/campaigns/screens/EngagementCampaignsProgressIcon.h"
#include "engine/scene/Menu.h"

EngagementCampaignsTutorialMenu* EngagementCampaignsTutorialMenu::create(EngagementCampaignsProgressIcon& icon) {
    return engine::createObjectFunction<EngagementCampaignsTutorialMenu>(icon);
}

EngagementCampaignsTutorialMenu::EngagementCampaignsTutorialMenu() = default;
EngagementCampaignsTutorialMenu::~EngagementCampaignsTutorialMenu() = default;

bool EngagementCampaignsTutorialMenu::init(EngagementCampaignsProgressIcon& icon) {
    if (!BaseTutorialMenu::init()) return false;
    backKeyAction = BackKeyAction::Ignore;
    icon_ = &icon;
    icon.node<engine::Menu>("menu").setEnabled(false);
    iconReattacher_.emplace(icon);
    closedCallback = [this] { onClosed(); };
    return true;
}

void EngagementCampaignsTutorialMenu::onEnter() {
    BaseTutorialMenu::onEnter();
    // Only now is the page where it shows, so that the icon can keep its place on screen.
    if (iconReattacher_->isLifted()) return;
    iconReattacher_->lift(rootNode(), &node("tapIconHighlightCenter"));
    // Lifted, it shows above the page, whatever the menus beneath would have it do; its exit adds them again. (Taking
    // it off the screen ends them too, but the game scene may not be on stage yet.)
    icon_->removeAllObservers();
    engine::Node& holder = icon_->node("iconNodeHolder");
    holder.stopAllActions();
    holder.setVisible(true);
    holder.setOpacity(255);
}

void EngagementCampaignsTutorialMenu::onClosed() {
    icon_->node<engine::Menu>("menu").setEnabled(true);
    iconReattacher_.reset();
    // Leaving the screen with the tutorial ended the icon's observers.
    icon_->addObservers();
    icon_->updateVisibilityAndTouchability();
    EngagementCampaignsController::get().setFeatureIntroTutorialSeen();
}
