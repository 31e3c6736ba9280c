/*
 * Shows the configured traits in a grid and toggles the tapped ones, with their ids kept in
 * pickedTraitIds_. Continue and skip both end in finish, and differ only in what they report to
 * analytics. The callback receives no ids, so the picks end with this screen.
 */
#include "avatar/first_time/FTUEPickTraitMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "avatar/traits/TraitController.h"
#include "avatar/traits/TraitProfile.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kPickedOpacity = 127;
constexpr float kBounceDuration = 0.1f;
constexpr float kBounceScale = 0.9f;

}  // namespace

FTUEPickTraitMenu* FTUEPickTraitMenu::create(Callback onTraitsDone) {
    return createObjectFunction<FTUEPickTraitMenu>(std::move(onTraitsDone));
}

bool FTUEPickTraitMenu::init(Callback onTraitsDone) {
    if (!initStep("FTUEPickTraitMenu.plist")) return false;
    onTraitsDone_ = std::move(onTraitsDone);
    setScrollableLayer();
    updateContinueButton();
    return true;
}

Handler FTUEPickTraitMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"skipClicked", &FTUEPickTraitMenu::skipClicked}});
}

std::vector<const TraitProfile*> FTUEPickTraitMenu::getFTUETraits() {
    std::vector<const TraitProfile*> traits;
    for (const Value& id : valueVectorForKey(Parameters::get().getParameters(), "FTUETraits")) {
        // An id without a profile is left out, so the list handed on holds no null.
        if (const auto* trait = GameProfile::get().getProfile(id.asInt(), tables::kTraits)) traits.push_back(trait);
    }
    return traits;
}

void FTUEPickTraitMenu::setScrollableLayer() {
    Menu& menu = node<Menu>("traitsMenu");
    TraitController::addTraitsList(getFTUETraits(), node("traitsNode"), menu,
                                   [this](MenuItem* cell) { pickTraitClicked(*cell); },
                                   {.makeScrollLayer = true, .columns = kColumns, .centred = true});
    if (menu.getChildrenCount() > 0) {
        // The icon of the last cell stands for all of them, so the icons are expected to share one
        // scale. With no cells the default of 1 stays.
        traitImageScale_ = menu.getChildren().back()->getChildByTag(TraitController::kIconTag)->getScale();
    }
}

void FTUEPickTraitMenu::updateContinueButton() {
    setContinueEnabled(!pickedTraitIds_.empty());
}

void FTUEPickTraitMenu::pickTraitClicked(const MenuItem& cell) {
    // Erasing nothing means that the trait was not picked yet, so this tap picks it. Otherwise the
    // erase has already undone the pick.
    const bool picked = std::erase(pickedTraitIds_, cell.getTag()) == 0;
    if (picked) pickedTraitIds_.push_back(cell.getTag());

    // Taken from the stored scale and not from the icon's present one, which may be in the middle
    // of a bounce. Repeated quick taps would otherwise shrink the icon further each time.
    const float pressedScale = traitImageScale_ * kBounceScale;
    Node& image = *cell.getChildByTag(TraitController::kIconTag);
    // A second tap may come while the first is still animating; two fades and two bounces must not
    // compete for the icon.
    image.stopAllActions();
    image.runAction(together(fadeTo(kBounceDuration, picked ? kPickedOpacity : kOpaque),
                             AnimationController::getBounceAction(kBounceDuration, kBounceDuration, traitImageScale_,
                                                                  pressedScale, pressedScale)));
    cell.getChildByTag(TraitController::kChosenMarkTag)->setVisible(picked);
    updateContinueButton();
}

void FTUEPickTraitMenu::continueClicked() {
    AnalyticsController::ftueNpcTraitsChosen(pickedTraitIds_);
    finish();
}

void FTUEPickTraitMenu::skipClicked() {
    AnalyticsController::buttonClicked("Skip NPC trait choice");
    finish();
}

void FTUEPickTraitMenu::finish() {
    // Called before the exit, so the next step opens while this one is still there.
    onTraitsDone_();
    exitMenu();
}
