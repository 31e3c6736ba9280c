/*
 * Defines four tabs of the matching screen: swiping, trending, frenzy and AI characters. Each
 * controller hands its type, images and names to MatchTabController, and its overrides build the
 * tab's page. Where a tab needs it, they also answer whether to show a notificator, whether a tap
 * may open the tab and whether a tutorial is due. Those answers come from the feature controllers
 * reached through get(), so they follow the state at the moment of the call.
 */
#include "matching/tabs/MatchTabControllers.h"

#include "Base/hud/tabs/BaseTabbedMenu.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/matching/AICharactersMatchMenu.h"
#include "ai_characters/tab/AIDeselectedTabBarIcon.h"
#include "engine/actions/Actions.h"
#include "matching/swipe/MatchMenu.h"
#include "matching/trending/TrendingProfilesController.h"
#include "matching/trending/TrendingProfilesMenu.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/frenzy/ui/FrenzyNPCsMenu.h"

using namespace engine;

namespace {

constexpr int kBubbleTag = 3100;
constexpr int kBubbleZOrder = 10;
constexpr Vec2 kBubbleOffset{0, 22};
constexpr float kBubbleFadeInDuration = 0.3f;
constexpr float kBubbleStay = 3;
constexpr float kBubbleFadeOutDuration = 0.5f;

}  // namespace

// Swiping

BatchMatchTabController::BatchMatchTabController()
    : MatchTabController({MatchTabType::Swiping, "cv_tab_icon_main.webp", "cv_tab_icon_main_selected.webp", "Logo.webp",
                          "Swiping", "SwipingTab"}) {}

QELLayer* BatchMatchTabController::createTabMenu(bool /*animated*/,
                                                 const BaseTabbedMenuTabParameters* parameters) const {
    // The cast gives null for missing parameters as well as for another type, and in both cases
    // MatchMenu is created with true. It takes BatchMatchTabParameters with checkPendingCrushes
    // off to pass false.
    const auto* batch = dynamic_cast<const BatchMatchTabParameters*>(parameters);
    return MatchMenu::create(!batch || batch->checkPendingCrushes);
}

// Trending

TrendingMatchTabController::TrendingMatchTabController()
    : MatchTabController({MatchTabType::Trending, "cv_tab_icon_trending.webp", "cv_tab_icon_trending_selected.webp",
                          "title_trending.webp", "Trending", "TrendingTab"}) {}

QELLayer* TrendingMatchTabController::createTabMenu(bool animated, const BaseTabbedMenuTabParameters*) const {
    QELLayer* page = TrendingProfilesMenu::create(animated, MatchCardLocation::Trending);
    // Reported after the page is created, so the page is built on the controller's state from
    // before this call.
    TrendingProfilesController::get().onTrendingProfilesMenuOpened();
    return page;
}

bool TrendingMatchTabController::shouldShowNotificator() const {
    return TrendingProfilesController::get().shouldShowNotificator();
}

bool TrendingMatchTabController::handleTabSelection(BaseTabbedMenu& menu, bool forced, int /*index*/) const {
    TrendingProfilesController& trending = TrendingProfilesController::get();
    // A forced selection does not stop for the tutorial. Otherwise a due tutorial takes the place
    // of the selection: it is shown over the menu and the result is false.
    if (forced || !trending.shouldShowTutorial()) return true;
    trending.showTutorialMenu(menu);
    return false;
}

// Frenzy

FrenzyMatchTabController::FrenzyMatchTabController()
    : MatchTabController({MatchTabType::Frenzy, "cv_tab_icon_frenzy.webp", "cv_tab_icon_frenzy_selected.webp",
                          "title_frenzy.webp", "Discount", "DiscountTab"}) {}

QELLayer* FrenzyMatchTabController::createTabMenu(bool animated, const BaseTabbedMenuTabParameters*) const {
    QELLayer* page = FrenzyNPCsMenu::create(animated, MatchCardLocation::Discount);
    // As with trending, the page is made before the controller hears of the opening.
    FrenzyOfferController::get().onFrenzyTabOpened();
    return page;
}

bool FrenzyMatchTabController::shouldShowNotificator() const {
    return FrenzyOfferController::get().shouldShowFrenzyTabNotificator();
}

void FrenzyMatchTabController::createOnTabbedMenuEnteredTutorialIfNeeded(BaseTabbedMenu& menu) const {
    FrenzyOfferController& frenzy = FrenzyOfferController::get();
    // Once the controller reports the tutorial as seen, entering the menu no longer brings it up.
    if (!frenzy.isFrenzyNPCsTabStepByStepTutorialSeen()) frenzy.showFrenzyNPCsTabStepByStepTutorial(menu);
}

// AI characters

AICharactersMatchTabController::AICharactersMatchTabController()
    : MatchTabController({MatchTabType::AICharacters, "cv_tab_icon_ai_chat.webp", "cv_tab_icon_ai_chat_selected.webp",
                          "title_endless_chat.webp", "AI", "AITab"}) {}

QELLayer* AICharactersMatchTabController::createTabMenu(bool animated, const BaseTabbedMenuTabParameters*) const {
    return AICharactersMatchMenu::create(animated);
}

bool AICharactersMatchTabController::shouldShowNotificator() const {
    return AICharactersController::get().determineIfTabBarIconShouldAnimate();
}

Node* AICharactersMatchTabController::getTabDeselectedIconNode() const {
    // updateDeselectedIcon looks for this type again when it is handed the icon, so the two have
    // to change together.
    return AIDeselectedTabBarIcon::create();
}

bool AICharactersMatchTabController::updateDeselectedIcon(Node& icon, bool due, bool animated) const {
    // An icon of another class is left as it is, and the result is true all the same.
    if (auto* livingIcon = dynamic_cast<AIDeselectedTabBarIcon*>(&icon)) livingIcon->updateAnimation(due, animated);
    return true;
}

bool AICharactersMatchTabController::handleTabSelection(BaseTabbedMenu& menu, bool /*forced*/, int index) const {
    // The forced flag is ignored here, so even a forced selection gets the bubble and false when
    // no character can be matched.
    if (AICharactersController::get().hasAnyMatchableCharacter()) return true;
    showStayTunedMessageOnTappedTab(menu, index);
    return false;
}

void AICharactersMatchTabController::createOnTabbedMenuEnteredTutorialIfNeeded(BaseTabbedMenu& menu) const {
    AICharactersController& characters = AICharactersController::get();
    if (characters.shouldShowTutorial()) characters.showTutorialMenu(menu);
}

void AICharactersMatchTabController::showStayTunedMessageOnTappedTab(BaseTabbedMenu& menu, int index) {
    // The tag allows one bubble at a time: while it is up, further taps add nothing, whatever
    // their index.
    if (menu.getChildByTag(kBubbleTag)) return;
    QELLayer* bubble = QELLayer::create("StayTunedBubble.plist");
    if (!bubble) return;
    bubble->setContentSize({});
    // The bubble takes no touches itself, so it does not get in the way of the tabs.
    bubble->setTouchEnabled(false);
    // Lets the fades below reach the bubble's child nodes as well; otherwise its contents would
    // keep their own opacity.
    bubble->setCascadeOpacityEnabled(true);
    bubble->attachLayout();
    // The icon's place comes in world coordinates but the bubble becomes a child of menu, hence
    // the conversion. The offset then lifts it 22 scaled units above that point.
    bubble->setPosition(menu.convertToNodeSpace(menu.getTabIconWorldPosition(index)) + QELLayer::scaled(kBubbleOffset));
    bubble->setOpacity(0);
    // The bubble lasts 0.3 + 3 + 0.5 = 3.8 seconds and then removes itself, which frees the tag
    // for the next tap. The fade in starts from the opacity of 0 set just before.
    bubble->runAction(
        sequence(fadeIn(kBubbleFadeInDuration), delay(kBubbleStay), fadeOut(kBubbleFadeOutDuration), removeSelf()));
    menu.addChild(bubble, kBubbleZOrder, kBubbleTag);
}
