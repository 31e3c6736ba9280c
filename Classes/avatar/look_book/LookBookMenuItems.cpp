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

void append(std::vector<int>& ids, const ValueVector& values) {
    for (const Value& value : values) ids.push_back(value.asInt());
}

void appendOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

void LookBookMenu::buildOptionLists() {
    loadFTUEData();
    loadOfferBoughtData();
    loadDataUnlockedInFeatures();
    loadDateData();
    loadLookBookData();
    loadCurrentLook();
}

void LookBookMenu::loadFTUEData() {
    const ValueMap& looks = valueMapForKey(PlayerState::getParameters(), "ftueLooks");
    for (const Value& entry : valueVectorForKey(looks, "skins")) {
        const ValueMap& skin = entry.asValueMap();
        // Each face of the first-time flow lists the hairstyles that suit it, and most list the same ones: the tab
        // shows each once.
        for (const Value& hairstyle : valueVectorForKey(skin, "hairIds"))
            appendOnce(optionsOf(Hairstyle), hairstyle.asInt());
        appendOnce(optionsOf(Skin), intForKey(skin, "skinId"));
    }
    append(optionsOf(Outfit), valueVectorForKey(looks, "clothes"));
    append(optionsOf(Background), valueVectorForKey(looks, "backgrounds"));
}

void LookBookMenu::loadOfferBoughtData() {
    for (const int id : PlayerState::get().offerBoughtOutfitIdsFemale) optionsOf(Outfit).push_back(id);
}

void LookBookMenu::loadDataUnlockedInFeatures() {
    for (const int id : ActiveDatingExperienceStates::get().collectedPostcardBackgrounds) {
        optionsOf(Background).push_back(id);
    }
}

void LookBookMenu::loadDateData() {
    const PlayerState& player = PlayerState::get();
    optionsOf(Hairstyle).insert(optionsOf(Hairstyle).end(), player.lookBookDateHairstyles.begin(),
                                player.lookBookDateHairstyles.end());
    optionsOf(Outfit).insert(optionsOf(Outfit).end(), player.lookBookDateOutfits.begin(),
                             player.lookBookDateOutfits.end());
}

void LookBookMenu::loadLookBookData() {
    const ValueMap& looks = valueMapForKey(PlayerState::getParameters(), "looksForLookBook");
    append(optionsOf(Skin), valueVectorForKey(looks, "skins"));
    append(optionsOf(Hairstyle), valueVectorForKey(looks, "hairstyles"));
    append(optionsOf(Outfit), valueVectorForKey(looks, "clothes"));
    append(optionsOf(Background), valueVectorForKey(looks, "backgrounds"));
}

void LookBookMenu::loadCurrentLook() {
    const PlayerState& player = PlayerState::get();
    for (const auto& [tab, id] :
         {std::pair{Outfit, player.outfitProfileId}, std::pair{Hairstyle, player.hairstyleProfileId},
          std::pair{Skin, player.skinProfileId}, std::pair{Background, player.backgroundProfileId}}) {
        if (id != 0) appendOnce(optionsOf(tab), id);
    }
}

void LookBookMenu::selectCurrentLook() {
    const PlayerState& player = PlayerState::get();
    for (const auto& [tab, id] :
         {std::pair{Skin, player.skinProfileId}, std::pair{Hairstyle, player.hairstyleProfileId},
          std::pair{Outfit, player.outfitProfileId}, std::pair{Background, player.backgroundProfileId}}) {
        const std::vector<int>& ids = optionsOf(tab);
        const auto found = std::ranges::find(ids, id);
        if (id != 0 && found != ids.end()) selectedIndexes_[tab] = static_cast<int>(found - ids.begin());
    }
}
