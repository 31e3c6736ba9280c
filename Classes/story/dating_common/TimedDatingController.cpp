/*
 * Carries out the parts of a timed date that are the same for every event. The conversation, the
 * NPC and the looks are not kept here but asked of the deriving feature each time, so they may be
 * absent and the methods test for that. Entering sets `active`, loads the place and hands over to
 * startConversation; pausing saves and then reports. At the end, stopDateStory gives back the menu
 * that clearConversationMenuAndScene later needs, and that second step resets `active` and drops
 * the conversation.
 */
#include "story/dating_common/TimedDatingController.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "avatar/closet/LookIdWithReward.h"
#include "avatar/looks/ChangeLookType.h"
#include "avatar/looks/CharacterHairstyleProfile.h"
#include "avatar/looks/CharacterOutfitProfile.h"
#include "avatar/looks/CharacterProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/state/NPCState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/SaveGameController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/scene/ConversationMenu.h"

int TimedDatingController::getReadingConversationId() const {
    const ConversationState* state = dateConversationState();
    return state ? state->conversationId : -1;
}

ConversationState* TimedDatingController::getStateForConversationId(int) const {
    return dateConversationState();
}

// Other ids pass through unchanged. With NPC 12 on the date, 99999 becomes 12 and 7 stays 7; with
// no NPC, 99999 itself comes back.
int TimedDatingController::getCharacterId(int writtenId) const {
    return writtenId == kDatePartnerId ? dateNPCId().value_or(writtenId) : writtenId;
}

void TimedDatingController::onReadingStoryEntered(int, int) {
    active = true;
    GameScene& scene = GameScene::get();
    // Hides the layer on screen before the place is loaded. The layer is asked for again
    // afterwards, because the story may start only when there is a place to show it in.
    if (GameLayer* shown = scene.getGameLayer()) shown->setVisible(false);

    const ConversationState* state = dateConversationState();
    const ConversationProfile* profile = state ? state->getProfile() : nullptr;
    // A place id above 0 in the saved state wins over the profile's, so a resumed date returns to
    // where it was. State 0 and profile 14 give 14; with neither, the place is 0.
    const int place = state && state->placeId > 0 ? state->placeId : profile ? profile->placeId : 0;
    scene.loadPlace(place, /*animated=*/false);
    if (scene.getGameLayer()) startConversation();
}

void TimedDatingController::prepareForConversationEnter(int, bool, ConversationState& state) {
    if (ConversationProfile* profile = state.getProfile()) profile->clearInstructions();
}

void TimedDatingController::pauseStory(bool exit, bool) {
    ConversationState* state = ConversationController::get().getCurrentConversationState();
    // pauseDate dereferences the engine when it hides the story, so a conversation without one
    // must not get that far.
    if (state && state->getEngine()) pauseDate(*state, exit);
}

void TimedDatingController::pauseDate(ConversationState& state, bool hide) {
    // Holds the conversation for the whole call, since leaving the menu may release it while the
    // reports below still need it.
    const engine::AutoManagedPtr<ConversationState> kept(&state);
    // Read once, before saving, so that both reports carry the same moment.
    const double time = QRSTime::currentTimeServer();
    SaveGameController::get().save();
    if (hide) {
        active = false;
        StoryEngine& story = *state.getEngine();
        // Without this, a tap that arrives late could still move the hidden story on.
        story.stopWaitingBeforeNext();
        if (ConversationMenu* menu = story.getMenu()) {
            menu->setVisible(false);
            menu->pause();
            menu->exitMenu();
        }
    }
    reportPaused(time, state);
    reportNPCInteracted(time);
}

ConversationMenu* TimedDatingController::stopDateStory() {
    ConversationState* state = dateConversationState();
    StoryEngine* story = state ? state->getEngine() : nullptr;
    if (!story) return nullptr;
    // A null result means that there was no engine to stop; in that case the scene has not been
    // told of an end either.
    ConversationMenu* menu = story->getMenu();
    story->clearInstructions();
    story->stopWaitingBeforeNext();
    GameScene::get().onConversationEnd();
    return menu;
}

void TimedDatingController::clearConversationMenuAndScene(ConversationMenu& menu) {
    menu.finish();
    GameScene::get().clearGameLayer();
    active = false;
    // The conversation goes last, after the menu and the place that were showing it.
    ConversationController::get().setConversationState(nullptr);
}

void TimedDatingController::reportNPCInteracted(double time) const {
    const auto npcId = dateNPCId();
    if (NPCState* npc = npcId ? NPCState::get(*npcId) : nullptr)
        ConversationController::get().NPCInteracted(*npc, time);
}

// Asks the sources in turn and returns the first answer that is not empty; the order decides which
// meaning wins when a key is known to several. Pronouns come first, so a story's note cannot
// replace them. Without an NPC the lookups get id 0.
std::string TimedDatingController::expandNotesForKey(const std::string& key) const {
    const int npcId = dateNPCId().value_or(0);
    if (std::string pronoun = StoryReadingController::expandGenderNotes(key, npcId); !pronoun.empty()) return pronoun;
    // A note that the story has made hides every other meaning of its name, even when it is empty.
    if (const Notes* notes = dateNotes()) {
        if (const auto found = notes->find(key); found != notes->end()) return found->second;
    }
    if (std::string own = expandFeatureNote(key); !own.empty()) return own;
    if (std::string other = StoryReadingController::expandNonStoryNotes(key); !other.empty()) return other;
    return StoryReadingController::expandNPCProfileNotes(key, npcId);
}

PlayerLook* TimedDatingController::getCharacterLook(const CharacterProfile& character) const {
    ConversationState* state = dateConversationState();
    PlayerLook* worn = state ? state->getCharacterLook(character.profileId) : nullptr;
    return worn ? worn : character.getLook();
}

std::vector<LookIdWithReward> TimedDatingController::getLooksForCloset(ChangeLookType type,
                                                                       std::vector<LookIdWithReward> offered) const {
    const auto isOwn = [](const LookIdWithReward& look) { return look.lookId == LookIdWithReward::kCurrentLook; };
    // The check avoids a second entry for the player's own hairstyle: {5, 8} gains an entry in
    // front, while a list that already holds kCurrentLook keeps its order. The list is a copy, so
    // the caller's own stays untouched.
    if (type == ChangeLookType::Hairstyle && std::ranges::none_of(offered, isOwn)) {
        offered.insert(offered.begin(), LookIdWithReward{});
    }
    return offered;
}

// Changes the look passed in and returns a pointer to that same object, not a new one. Clothes and
// hair are looked up separately, so one can be applied without the other.
PlayerLook* TimedDatingController::setAndGetPlayerLook(PlayerLook& look, bool includeHair) const {
    const GameProfile& content = GameProfile::get();
    if (const auto* outfit = content.getProfile(datePlayerOutfitId(), tables::kCharacterOutfits)) {
        if (const PlayerLook* clothes = outfit->getLook()) look.setClothesFrom(*clothes);
    }
    if (includeHair) {
        if (const auto* hairstyle = content.getProfile(datePlayerHairstyleId(), tables::kCharacterHairstyles)) {
            if (const PlayerLook* hair = hairstyle->getLook()) look.setHairFrom(*hair);
        }
    }
    return &look;
}

void TimedDatingController::setPlayerLook(ChangeLookType type, int lookId, bool sendToServer) {
    const PlayerState& player = PlayerState::get();
    if (type == ChangeLookType::Outfit) {
        // Stores the real id in place of kCurrentLook, so the date keeps this outfit even if the
        // player changes their own later. If the player wears 31, the date stores 31, while the
        // report below still sends kCurrentLook.
        storeDatePlayerLook(type, lookId == LookIdWithReward::kCurrentLook ? player.outfitProfileId : lookId);
    } else if (type == ChangeLookType::Hairstyle) {
        storeDatePlayerLook(type, lookId == LookIdWithReward::kCurrentLook ? player.hairstyleProfileId : lookId);
    }
    if (sendToServer) reportPlayerLookChanged(type, lookId);
}

ConversationState* TimedDatingController::dressDateCharacter(int characterId, const CharacterOutfitProfile& outfit) {
    ConversationState* state = dateConversationState();
    if (!state) return nullptr;
    // An outfit without a look changes nothing, yet the conversation is still returned, so null
    // means only that no date is being read.
    if (const PlayerLook* clothes = outfit.getLook()) state->setCharacterClothes(characterId, *clothes);
    return state;
}

ConversationState* TimedDatingController::setDateCharacterSkin(int characterId, const PlayerLook& skin) {
    ConversationState* state = dateConversationState();
    if (state) state->setCharacterSkin(characterId, skin);
    return state;
}
