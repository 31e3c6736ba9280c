/*
 * Supplies the NPC card grid with the discounted NPCs and adds a seasonal logo, a countdown and an
 * info button to it. The grid's base class asks for the profiles and handles the selectors not
 * named here. The info button opens the tutorial over the match menu that is the current tab.
 */
#include "store/frenzy/ui/FrenzyNPCsMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/frenzy/ui/FrenzyInfoTutorialMenu.h"
#include "store/frenzy/ui/FrenzySeasonalArt.h"

using namespace engine;

FrenzyNPCsMenu* FrenzyNPCsMenu::create(bool animateOnEnter, MatchCardLocation location) {
    return createObjectFunction<FrenzyNPCsMenu>(animateOnEnter, location);
}

std::vector<const NPCProfile*> FrenzyNPCsMenu::getDisplayedNPCProfiles() const {
    std::vector<const NPCProfile*> npcs;
    for (const int id : FrenzyOfferController::get().getFrenzyTabDiscountedNPCIds()) {
        // An id without a profile is left out and the order of the rest is kept: 3, 8 and 5 with
        // no profile for 8 give the cards 3 and 5.
        if (const NPCProfile* npc = GameProfile::get().getProfile(id, tables::kNPCs)) npcs.push_back(npc);
    }
    return npcs;
}

void FrenzyNPCsMenu::setAppearance() {
    BaseNPCCardsGridLayoutMenu::setAppearance();
    // An empty name means that no seasonal decorations are active, and the logo of the layout
    // stays.
    if (const std::string logo = seasonalFrenzyArt("_frenzy_quick_purchase_title.webp"); !logo.empty()) {
        node<Sprite>("featureLogo").setTexture(logo);
    }
    AnimationController::scheduleTimer(node<Label>("timerLabel"),
                                       [] { return FrenzyOfferController::get().getTimeUntilEnd(); });
}

Handler FrenzyNPCsMenu::getHandleForSelector(std::string_view name) {
    // The base handler is the fallback, without which the grid's own buttons would no longer be
    // found.
    return select(name, {{"infoClicked", &FrenzyNPCsMenu::infoClicked}},
                  BaseNPCCardsGridLayoutMenu::getHandleForSelector(name));
}

void FrenzyNPCsMenu::infoClicked() {
    // Null when the current tab is not the match menu, and create then returns null as well.
    auto* menu = dynamic_cast<MatchTabbedMenu*>(MainMenuFooter::get().getCurrentTabMenu());
    HudLayer::get().showMenu(FrenzyInfoTutorialMenu::create(menu), Show::Queued, Duplicate::Refuse);
    AnalyticsController::menuOpened("FrenzyInfo");
}
