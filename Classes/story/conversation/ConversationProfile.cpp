/*
 * Builds a chapter from its content record, loads its instructions on demand and works out which
 * download ids it needs. The instructions live in a cache that getInstructions() fills and
 * clearInstructions() empties, so collecting the ids can itself cause the file to be read. Ids
 * named by instructions are expanded into the items behind them, and the places and common art are
 * then added.
 */
#include "story/conversation/ConversationProfile.h"

#include "Base/content/GameProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/scene/GameScene.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterLookProfile.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/core/PropertyList.h"
#include "shell/state/PlayerState.h"
#include "story/conversation/ConversationDateProfile.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryInstructionFactory.h"
#include "story/engine/profiles/StoryInstructionProfile.h"

using namespace engine;

namespace {

constexpr int kSharedStoryArtId = 100;
constexpr int kSkeletonAndBodyIds[] = {64000, 64001, 64002, 23000};

/// A character, an outfit or a hairstyle stands for the items that it is made of.
void addItemsOf(int id, std::set<int>& ids) {
    const GameProfile& content = GameProfile::get();
    if (const CharacterProfile* character = content.getNPCOrCharacterWithId(id)) {
        const PlayerLook* worn = StoryReadingController::get().getNPCLook();
        // The look that the dating mode supplies takes precedence over the one in the content. The
        // character's own id is added besides its items, whereas an outfit or hairstyle
        // contributes its items alone.
        ids.merge((worn ? worn : character->getLook())->getAllItems());
        ids.insert(id);
        return;
    }
    for (const auto table :
         {tables::kCharacterOutfits.name, tables::kCharacterHairstyles.name, tables::kCharacterFullLook.name}) {
        if (const auto* record = static_cast<const CharacterLookProfile*>(content.getProfile(id, table))) {
            return ids.merge(record->getLook()->getAllItems());
        }
    }
    ids.insert(id);
}

}  // namespace

ConversationDateProfile::ConversationDateProfile(const ValueMap& record)
    : LocalizedProfile(record),
      title(stringForKey(record, "title")),
      description(stringForKey(record, "description")) {}

void ConversationDateProfile::setLocalizedText(const ValueMap& entry) {
    setLocalizedTextIfItExists(entry, title, "title");
    setLocalizedTextIfItExists(entry, description, "description");
}

ConversationProfile::ConversationProfile(const ValueMap& record)
    : LocalizedProfile(record),
      placeId(intForKey(record, "placeId", GameScene::kFallbackPlaceId)),
      startDelayMinutes(floatForKey(record, "startDelayMinutes")),
      lovePointsFromEmojiReactions(intForKey(record, "lovePointsFromEmojiReactions", -1)),
      dateId(intForKey(record, "dateId", -1)),
      greetingsMessage_(stringForKey(record, "greetingsMessage")) {}

ConversationProfile::~ConversationProfile() = default;

void ConversationProfile::setLocalizedText(const ValueMap& entry) {
    setLocalizedTextIfItExists(entry, greetingsMessage_, "greetingsMessage");
}

LocalizedText ConversationProfile::getGreetingsMessage() const {
    // The text was already put into the player's language by setLocalizedText(), so it must not be
    // translated again; only the player's name is filled in.
    auto greeting = LocalizedText::createWithoutTranslating(greetingsMessage_);
    PlayerState::get().replacePlayerName(greeting);
    return greeting;
}

const ConversationProfile::Instructions& ConversationProfile::getInstructions() const {
    // An empty list stands for "not loaded", so a file that yields no entries is read again at
    // each call.
    if (instructions_.empty()) {
        const Value file = loadPropertyList("instructions" + std::to_string(profileId) + ".plist");
        for (const Value& entry : file.asValueVector()) {
            instructions_.emplace_back(StoryInstructionFactory::createProfile(entry.asValueMap()));
        }
    }
    return instructions_;
}

// Elements of the list that getInstructions() returned earlier are no longer valid after this. The
// next call there reads the file anew.
void ConversationProfile::clearInstructions() {
    instructions_.clear();
}

void ConversationProfile::fillRequiredItems(std::set<int>& ids) const {
    fillInstructionsRequiredItems(ids);
    // The reader may have moved on from the opening place: a chapter that opens on place 12 and
    // was left on place 15 needs both.
    if (const auto* state = StoryReadingController::get().getStateForConversationId(profileId))
        ids.insert(state->placeId);
    ids.insert(placeId);
    ids.insert(std::begin(kSkeletonAndBodyIds), std::end(kSkeletonAndBodyIds));
    // Zero is no download id. It is erased last because any of the sources above may have brought
    // it in.
    ids.erase(0);
}

void ConversationProfile::fillInstructionsRequiredItems(std::set<int>& ids) const {
    // Gathering the ids in a set first means that each is expanded once, however many instructions
    // name it: {0, 7} and {7, 9} lead to one lookup for 7 and one for 9, as 0 is dropped.
    std::set<int> named;
    for (const StoryInstructionProfile* instruction : getInstructions()) {
        if (instruction) named.insert(instruction->downloadIds.begin(), instruction->downloadIds.end());
    }
    named.erase(0);
    ids.insert(kSharedStoryArtId);
    for (const int id : named) addItemsOf(id, ids);
}
