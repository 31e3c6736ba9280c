// The download items that must be on the device before the game starts.

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/localization/LanguageProfile.h"
#include "Base/localization/LocalizationController.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "avatar/traits/TraitProfile.h"
#include "engagement/achievements/AchievementProfile.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/sound/WwiseWrapper.h"
#include "shell/loading/Loader.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"

using namespace engine;

namespace {

constexpr int kFemaleSkeletonItem = 64000;
constexpr int kCurvyFemaleSkeletonItem = 64001;
constexpr int kMaleSkeletonItem = 64002;
constexpr int kBlankBodyItem = 23000;
constexpr int kLoadingImageItem = 101;
constexpr int kLocalizedListsItem = 102;

void addIds(std::set<int>& items, const ValueVector& ids) {
    for (const Value& id : ids) items.insert(id.asInt());
}

// A null item adds nothing, so callers can pass on the result of a look-up unchecked. An item that
// exists adds its own ids.
void addLookItem(std::set<int>& items, const CharacterLookProfile* item) {
    if (item) item->addDLCIds(items);
}

}  // namespace

// Several sources add to one set, so an id that more than one of them names is listed once. The
// six fixed ids go in whatever the content, the player or the language.
std::set<int> Loader::getAllRequiredItems() {
    const GameProfile& content = GameProfile::get();
    std::set<int> items{kFemaleSkeletonItem, kCurvyFemaleSkeletonItem, kMaleSkeletonItem,
                        kBlankBodyItem,      kLoadingImageItem,        kLocalizedListsItem};

    for (const NPCProfile* npc : content.getProfiles(tables::kNPCs)) {
        items.insert(npc->profileId);
        // The NPC's own id is needed even without conversations. Skipping here also keeps front()
        // below from being called on an empty list.
        if (npc->conversations.empty()) continue;
        const NPCState* state = NPCState::get(npc->profileId);
        // Only one conversation per NPC is added: the one its state names or, without a state, the
        // first in the profile. With conversations 501 and 502, no state gives 501, and a state at
        // 502 gives 502 alone.
        items.insert(state ? state->getConversationId() : npc->conversations.front());
    }
    for (const TraitProfile* trait : content.getProfiles(tables::kTraits)) items.insert(trait->profileId);
    for (const AchievementProfile* achievement : content.getProfiles(tables::kAchievements)) {
        if (achievement->enabled && achievement->achievementType != AchievementType::CustomDate) {
            items.insert(achievement->profileId);
        }
    }

    PlayerState::get().addDLCIds(items);
    addFTUEFullLookItems(items);
    addEmojis(items);
    addUnboughtPremiumOutfits(items);

    // An id of 0 or less counts as no background music, and then the closet music is left out as
    // well.
    if (const int music = WwiseWrapper::getBackgroundMusicId(); music > 0) {
        items.insert({music, WwiseWrapper::getCustomDateClosetMusicId()});
    }
    if (const auto* language = LocalizationController::get().getLanguageProfile()) items.insert(language->profileId);
    GameState::get().addDLCIds(items);
    return items;
}

// Gathers from two places in the player parameters: complete looks under "looks", and single
// choices under "ftueLooks". Hair, skins and outfits are looked up so that each profile adds its
// own ids, while background ids go in as they stand.
void Loader::addFTUEFullLookItems(std::set<int>& items) {
    const GameProfile& content = GameProfile::get();
    const ValueMap& player = PlayerState::getParameters();

    for (const Value& entry : valueVectorForKey(player, "looks")) {
        const ValueMap& look = entry.asValueMap();
        addLookItem(items, content.getCharacterHairstylesWithId(intForKey(look, "hairstyleId")));
        addLookItem(items, content.getCharacterSkinWithId(intForKey(look, "skinId")));
        addLookItem(items, content.getCharacterOutfitWithId(intForKey(look, "outfitId")));
        items.insert(intForKey(look, "backgroundId"));
    }

    const ValueMap& choices = valueMapForKey(player, "ftueLooks");
    for (const Value& entry : valueVectorForKey(choices, "skins")) {
        const ValueMap& skin = entry.asValueMap();
        // Hair is listed per skin, so the hairstyles of every skin are gathered. One that two
        // skins share still goes in once.
        for (const Value& hairId : valueVectorForKey(skin, "hairIds")) {
            addLookItem(items, content.getCharacterHairstylesWithId(hairId.asInt()));
        }
        addLookItem(items, content.getCharacterSkinWithId(intForKey(skin, "skinId")));
    }
    for (const Value& outfitId : valueVectorForKey(choices, "clothes")) {
        addLookItem(items, content.getCharacterOutfitWithId(outfitId.asInt()));
    }
    addIds(items, valueVectorForKey(choices, "backgrounds"));
}

void Loader::addEmojis(std::set<int>& items) {
    addIds(items, valueVectorForKey(Parameters::get().getSection("emojiReactions"), "emojis"));
}

void Loader::addUnboughtPremiumOutfits(std::set<int>& items) {
    for (int outfitId : PlayerStateController::get().getUnboughtPremiumLookBookOutfits()) items.insert(outfitId);
}
