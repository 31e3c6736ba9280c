/*
 * Shows the running discount with up to three NPCs, and on leaving takes the player to the match
 * tab. Init fills the layout from the controller, while entering adds the observer and reports the
 * popup. The OK button and the Frenzy UI refresh both end in exitMenu, which runs its body only
 * once. It closes the popup, opens the match tab and then lets the Frenzy tab's controller start
 * its tutorial if one is needed.
 */
#include "store/frenzy/ui/FreeFrenzyEventPopup.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

namespace {

constexpr int kSlots = 3;
// A hotness at or above this number lights all the marks of a slot.
constexpr int kHotnessMarks = 3;

}  // namespace

FreeFrenzyEventPopup* FreeFrenzyEventPopup::create(FrenzyOfferController& frenzy) {
    return createObjectFunction<FreeFrenzyEventPopup>(frenzy);
}

bool FreeFrenzyEventPopup::init(FrenzyOfferController& frenzy) {
    if (!initPopup("FreeFrenzyEventPopup.plist", {.exit = Exit::AtOnce})) return false;
    backKeyAction = BackKeyAction::Ignore;
    frenzy_ = &frenzy;
    setAppearance();
    return true;
}

void FreeFrenzyEventPopup::setAppearance() {
    setLabel("percentLabel", LocalizedText::createFromInteger(frenzy_->getDiscountPercent(), "", "%"));
    AnimationController::scheduleTimer(node<Label>("timeLabel"),
                                       [] { return FrenzyOfferController::get().getTimeUntilEnd(); });

    // A slot without an NPC to show is left out.
    const std::vector<int> ids = frenzy_->getFrenzyTabDiscountedNPCIds();
    // Ids without a profile are dropped before the slots are filled, so the gaps close up. Of the
    // ids 7, 9 and 4 with no profile for 9, slots 0 and 1 show 7 and 4, and slot 2 is hidden. Of
    // more than three profiles, the first three show.
    std::vector<const NPCProfile*> npcs;
    for (const int id : ids) {
        if (const NPCProfile* npc = GameProfile::get().getProfile(id, tables::kNPCs)) npcs.push_back(npc);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const NPCProfile* npc = slot < std::ssize(npcs) ? npcs[slot] : nullptr;
        node("characterSlot_%d", slot).setVisible(npc);
        if (!npc) continue;
        for (int mark = 0; mark < kHotnessMarks; ++mark) {
            // Marks count from 0, so a hotness of 2 shows marks 0 and 1 and hides mark 2.
            node("hot_indicator_" + std::to_string(slot) + "_" + std::to_string(mark)).setVisible(npc->hotness > mark);
        }
        node<Sprite>("characterProfilePicture_%d", slot).setTexture(npc->getProfilePictureFileName());
        node<Label>("characterName_%d", slot).setString(LocalizedText::createWithoutTranslating(npc->name));
        node<Label>("characterDescription_%d", slot).setString(LocalizedText::createWithoutTranslating(npc->quote));
    }
}

void FreeFrenzyEventPopup::onEnter() {
    QELLayer::onEnter();
    addObservers();
    AnalyticsController::popupShown("FrenzyActive");
}

void FreeFrenzyEventPopup::addObservers() {
    addObserver(kNotificationFrenzyUIRefresh, &FreeFrenzyEventPopup::exitMenu);
}

Handler FreeFrenzyEventPopup::getHandleForSelector(std::string_view name) {
    return select(name, {{"okButtonClicked", &FreeFrenzyEventPopup::exitMenu}});
}

void FreeFrenzyEventPopup::exitMenu() {
    // A second call, such as a refresh arriving after the OK, must neither close the popup again
    // nor open the tab again.
    if (std::exchange(leaving_, true)) return;
    AnalyticsController::buttonClicked("Frenzy");
    exitMenuWithCallback({});

    // Handed to openTab by address, so it has to live until that call returns.
    const MatchTabParameters parameters(std::nullopt, std::make_unique<BatchMatchTabParameters>(false));
    MainMenuFooter& footer = MainMenuFooter::get();
    footer.openTab(MainFooterTab::Match, /*sendAnalytics=*/false, MenuOpenCause{}, /*animated=*/true, &parameters);
    // Looked up after openTab, since before it the current tab may be another one. If the match
    // menu is not the current one, or it has no Frenzy tab, the tutorial is skipped.
    auto* matchMenu = dynamic_cast<MatchTabbedMenu*>(footer.getCurrentTabMenu());
    if (!matchMenu) return;
    if (const std::optional<int> tab = matchMenu->findTab(MatchTabType::Frenzy)) {
        matchMenu->getTabController(*tab).createOnTabbedMenuEnteredTutorialIfNeeded(*matchMenu);
    }
}

void FreeFrenzyEventPopup::setHeaderState() {
    setHeader(HeaderMenuState::Empty, HeaderRightState::ShowGems);
}
