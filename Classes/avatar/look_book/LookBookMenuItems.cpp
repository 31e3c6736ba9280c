// What each tab of the look book offers, gathered once as the menu is made.

#include <algorithm>

#include "Base/values/ValueAccessors.h"
#include "avatar/look_book/LookBookMenu.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "shell/state/PlayerState.h"

using namespace engine;
using enum ChangeAvatarType;

namespace {

// The lists overlap: a date may dress the player in an everyday outfit or in one that the book sells, and the
// first-time flow's faces mostly list the same hairstyles. A tab shows each item once, where it first comes.
void appendOnce(std::vector<int>& ids, int id) {
    // The search runs through the whole list and a new id goes to the end, so adding 7 and then 5
    // to {5, 9} gives {5, 9, 7}.
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

// Takes containers whose elements convert to int. A single int still picks the overload above and
// a ValueVector the one below, because a non-template wins over an equally good template.
template <class Ids>
void appendOnce(std::vector<int>& ids, const Ids& more) {
    for (const int id : more) appendOnce(ids, id);
}

void appendOnce(std::vector<int>& ids, const ValueVector& values) {
    for (const Value& value : values) appendOnce(ids, value.asInt());
}

}  // namespace

// The order of the calls is the order of the items in a tab, since an id stays where it was first
// added. The current look comes last, so it adds an entry only when no other source lists what the
// player wears.
void LookBookMenu::buildOptionLists() {
    loadFTUEData();
    loadOfferBoughtData();
    loadDataUnlockedInFeatures();
    loadDateData();
    loadLookBookData();
    loadCurrentLook();
}

void LookBookMenu::loadFTUEData() {
    // Each entry of "skins" pairs a face with its own hairstyles, while clothes and backgrounds
    // are listed once for all faces.
    const ValueMap& looks = valueMapForKey(PlayerState::getParameters(), "ftueLooks");
    for (const Value& entry : valueVectorForKey(looks, "skins")) {
        const ValueMap& skin = entry.asValueMap();
        appendOnce(optionsOf(Hairstyle), valueVectorForKey(skin, "hairIds"));
        appendOnce(optionsOf(Skin), intForKey(skin, "skinId"));
    }
    appendOnce(optionsOf(Outfit), valueVectorForKey(looks, "clothes"));
    appendOnce(optionsOf(Background), valueVectorForKey(looks, "backgrounds"));
}

void LookBookMenu::loadOfferBoughtData() {
    appendOnce(optionsOf(Outfit), PlayerState::get().offerBoughtOutfitIdsFemale);
}

void LookBookMenu::loadDataUnlockedInFeatures() {
    appendOnce(optionsOf(Background), ActiveDatingExperienceStates::get().collectedPostcardBackgrounds);
}

void LookBookMenu::loadDateData() {
    const PlayerState& player = PlayerState::get();
    appendOnce(optionsOf(Hairstyle), player.lookBookDateHairstyles);
    appendOnce(optionsOf(Outfit), player.lookBookDateOutfits);
}

void LookBookMenu::loadLookBookData() {
    const ValueMap& looks = valueMapForKey(PlayerState::getParameters(), "looksForLookBook");
    appendOnce(optionsOf(Skin), valueVectorForKey(looks, "skins"));
    appendOnce(optionsOf(Hairstyle), valueVectorForKey(looks, "hairstyles"));
    appendOnce(optionsOf(Outfit), valueVectorForKey(looks, "clothes"));
    appendOnce(optionsOf(Background), valueVectorForKey(looks, "backgrounds"));
}

void LookBookMenu::loadCurrentLook() {
    const PlayerState& player = PlayerState::get();
    for (const auto& [tab, id] :
         {std::pair{Outfit, player.outfitProfileId}, std::pair{Hairstyle, player.hairstyleProfileId},
          std::pair{Skin, player.skinProfileId}, std::pair{Background, player.backgroundProfileId}}) {
        // An id of 0 stands for nothing worn, and adding it would put an entry without an item in
        // the tab.
        if (id != 0) appendOnce(optionsOf(tab), id);
    }
}

// Turns the worn ids into indexes, so the lists must be built before this runs and must keep their
// order afterwards. With ids {4, 9, 12} and 9 worn, the index is 1.
void LookBookMenu::selectCurrentLook() {
    const PlayerState& player = PlayerState::get();
    for (const auto& [tab, id] :
         {std::pair{Skin, player.skinProfileId}, std::pair{Hairstyle, player.hairstyleProfileId},
          std::pair{Outfit, player.outfitProfileId}, std::pair{Background, player.backgroundProfileId}}) {
        const std::vector<int>& ids = optionsOf(tab);
        const auto found = std::ranges::find(ids, id);
        // A tab whose id is 0 or not in its list keeps the index it already had.
        if (id != 0 && found != ids.end()) selectedIndexes_[tab] = static_cast<int>(found - ids.begin());
    }
}
