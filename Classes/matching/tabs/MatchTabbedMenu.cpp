/*
 * Builds the match screen's row of sub-tabs, drops in its logo and reacts when a limited discount
 * ends. The swipe tab is added unconditionally, the other three only if their features allow it at
 * that moment, so a change of state shows up only after a rebuild. On entry the menu starts
 * listening for the end of the discount. That event leads to a popup, and closing the popup has
 * the footer open the match tab again if the Frenzy page is still selected.
 */
#include "matching/tabs/MatchTabbedMenu.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "ai_characters/characters/AICharactersController.h"
#include "engine/actions/Actions.h"
#include "matching/tabs/MatchTabControllers.h"
#include "matching/trending/TrendingProfilesController.h"
#include "settings/popups/SmallGenericPopup.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

namespace {

/// The logo's drop is counted in beats.
constexpr float kBeat = 0.08f;
// Multiplies the logo's height during the fall; the first bounce then squashes it from 1.3 to
// 0.79.
constexpr float kFallingStretch = 1.3f;

/// The discount's page must not outlast it.
void rebuildIfOnFrenzyTab() {
    MainMenuFooter& footer = MainMenuFooter::get();
    // The menu is looked up again because the player may have moved on while the popup was open.
    // The cast gives null for another footer tab, and then nothing is rebuilt.
    const auto* menu = dynamic_cast<MatchTabbedMenu*>(footer.getCurrentTabMenu());
    if (menu && menu->getSelectedTabType() == MatchTabType::Frenzy) {
        footer.openTab(MainFooterTab::Match, /*sendAnalytics=*/false, MenuOpenCause::Direct, /*animated=*/false);
    }
}

}  // namespace

MatchTabbedMenu* MatchTabbedMenu::create(const MatchTabParameters* parameters) {
    return createObjectFunction<MatchTabbedMenu>(parameters);
}

void MatchTabbedMenu::createTabControllers() {
    addTab(std::make_unique<BatchMatchTabController>());

    const TrendingProfilesController& trending = TrendingProfilesController::get();
    if (trending.enabled && trending.isDaysPlayedRequirementMet())
        addTab(std::make_unique<TrendingMatchTabController>());

    const FrenzyOfferController& frenzy = FrenzyOfferController::get();
    if (frenzy.isActive() && frenzy.isDiscountAvailableForSpecificNPCs()) {
        addTab(std::make_unique<FrenzyMatchTabController>());
    }
    if (AICharactersController::get().enabled) addTab(std::make_unique<AICharactersMatchTabController>());
}

void MatchTabbedMenu::setHeaderState() {
    BaseTabbedMenu::setHeaderState();
    // An empty deck shows the gems, and goes on doing so after a popup.
    if (QELLayer* page = getCurrentTabMenu()) page->setHeaderState();
}

void MatchTabbedMenu::onEnter() {
    BaseTabbedMenu::onEnter();
    const FrenzyOfferController& frenzy = FrenzyOfferController::get();
    if (frenzy.enabled && frenzy.isDiscountAvailableForSpecificNPCs()) {
        addObserver(kNotificationFrenzyDiscountEnded, &MatchTabbedMenu::onFrenzyDiscountEnded);
    }
    if (getSelectedTabType() == MatchTabType::Swiping) animateLogoAppear();
}

void MatchTabbedMenu::animateLogoAppear() {
    Node& logo = node("headerTitleHolder");
    if (logo.getChildren().empty()) return;
    // Position and scale are read before they are changed below, since each bounce is measured
    // from them.
    const Vec2 rest = logo.getPosition();
    const float scale = logo.getScale();
    // Moves to an offset from the resting place while stretching only the height. With (-25, 3,
    // 0.79, 2) the logo sinks 25 scaled units below rest in 0.24 s and is squashed to 79% in 0.16
    // s. The last bounce uses offset 0 and stretch 1, which restores the exact starting values.
    const auto bounce = [&](float height, float moveBeats, float stretch, float stretchBeats) {
        return together(moveTo(moveBeats * kBeat, rest + Vec2(0, scaled(height))),
                        scaleTo(stretchBeats * kBeat, scale, scale * stretch));
    };

    logo.setPositionY(rest.y + 2 * logo.getBoundingBox().size.height);
    logo.setScaleY(scale * kFallingStretch);
    logo.runAction(
        sequence(show(), delay(3 * kBeat), bounce(-25, 3, 0.79f, 2), bounce(11, 2, 1.1f, 2), bounce(0, 1, 1, 1)));
}

void MatchTabbedMenu::onFrenzyDiscountEnded() {
    // While a discount is still active the observer stays registered, so a later end is still
    // announced. Past this check it is removed, and the popup appears once per registration.
    if (FrenzyOfferController::get().isDiscountActive()) return;
    removeObserver(kNotificationFrenzyDiscountEnded);

    auto* popup = SmallGenericPopup::create(
        {}, LocalizedText::createAndTranslate("Discount Frenzy has ended! Keep your eyes out for the next one!"),
        LocalizedText::createAndTranslate("Ok"));
    if (!popup) return;
    // A free function that captures no menu, so it stays valid even if this menu is gone when the
    // popup closes.
    popup->closedCallback = rebuildIfOnFrenzyTab;
    HudLayer::get().showPopup(popup, Show::AtOnce, Duplicate::Allow);
}
