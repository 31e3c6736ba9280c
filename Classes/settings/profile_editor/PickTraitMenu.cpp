/*
 * Fills a menu with the traits the player owns, disables those already chosen and posts the tapped
 * one with its slot. A cell's tag is the trait's id: the disabling loop finds cells by it and
 * traitTapped reads the pick from it.
 */
#include "settings/profile_editor/PickTraitMenu.h"

#include "Base/content/GameProfile.h"
#include "avatar/traits/TraitController.h"
#include "avatar/traits/TraitProfile.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

/// A trait that one of the slots holds already.
constexpr int kChosenOpacity = 170;

}  // namespace

PickTraitMenu* PickTraitMenu::create(int slot, ChosenTraits chosenTraitIds) {
    return createObjectFunction<PickTraitMenu>(slot, chosenTraitIds);
}

bool PickTraitMenu::init(int slot, ChosenTraits chosenTraitIds) {
    if (!initPicker("PickTrait.plist")) return false;
    slot_ = slot;
    chosenTraitIds_ = chosenTraitIds;
    setScrollableLayer();
    return true;
}

void PickTraitMenu::setScrollableLayer() {
    auto& menu = node<Menu>("traitsMenu");
    TraitController::addTraitsList(PlayerState::get().getPlayerTraits(), node("traitsNode"), menu,
                                   [this](MenuItem* cell) { traitTapped(*cell); }, {.makeScrollLayer = true});
    // A slot whose id has no profile is passed over, and so is a chosen trait with no cell in the
    // list, for which the cast gives null.
    for (const int id : chosenTraitIds_) {
        if (!GameProfile::get().getProfile(id, tables::kTraits)) continue;
        auto* cell = dynamic_cast<MenuItem*>(menu.getChildByTag(id));
        if (!cell) continue;
        cell->setOpacity(kChosenOpacity);
        cell->setEnabled(false);
    }
}

void PickTraitMenu::traitTapped(const MenuItem& cell) {
    pickedTraitId_ = cell.getTag();
    pick();
}

void PickTraitMenu::postPicked() {
    // Still -1 when the picker closes without a tap on a trait, as by the back key.
    if (pickedTraitId_ < 0) return;
    postNotification(kNotificationPickTraitExit, std::pair{slot_, pickedTraitId_});
}
