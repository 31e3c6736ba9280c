/*
 * Holds the core of a relationship with one NPC: the content it is tied to, the chapter the story
 * stands at, how it is saved, and what the two wear. A new state gets its profiles in the
 * constructor, while a loaded one starts without them and finds them again through the saved id in
 * listFields. The current conversation id is derived from an index into the NPC's chapters. The
 * chapter methods read npcProfile without a check, so it must be set before they are called.
 */
#include "npcs/state/NPCState.h"

#include "Base/content/GameProfile.h"
#include "Base/saving/FieldList.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "avatar/looks/PlayerLook.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "shell/content/ContentController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/meters/LoveMeterProfile.h"
#include "texting/history/ChatStorageController.h"

namespace {

const FactoryRegister<NPCState> registration("NPCState");

constexpr int kNoConversation = -1;

}  // namespace

NPCState* NPCState::create(const NPCProfile& npc) {
    return engine::makeAutoreleased<NPCState>(npc);
}

NPCState* NPCState::get(int npcId, bool includeUnmatched) {
    return ActiveNPCsState::get().getNPCState(npcId, includeUnmatched);
}

NPCState::NPCState(const NPCProfile& npc)
    : npcProfile(&npc),
      loveMeterProfile(GameProfile::get().getProfile(npc.loveMeterId, tables::kLoveMeters)),
      mainNPCId(ContentController::get().getMainNPCIdForNPC(npc.profileId).value_or(-1)) {
    // Comes last because it looks up the first chapter through npcProfile.
    restartStory();
}

int NPCState::getNPCId() const {
    return npcProfile->profileId;
}

// An id that the content lacks leaves the present profile in place. Only the profile pointer
// changes here; the chapter index, the conversation id and the love meter stay as they were.
void NPCState::changeProfile(int npcId) {
    if (const NPCProfile* counterpart = GameProfile::get().getNPCWithId(npcId)) npcProfile = counterpart;
}

void NPCState::onNPCUnmatched() {
    unscheduleAllThreadJobs();
}

// One list serves both saving and loading, so a new field needs a single line here. The quoted
// names are the keys of the saved data, and several differ from the members they stand for.
void NPCState::listFields(FieldList& field) {
    int npcId = npcProfile ? getNPCId() : 0;
    field("npcId", npcId);
    field("readingBonusScene", readingBonusScene);
    field("conversationIndex", conversationIndex_);
    field("conversationId", conversationId_);
    field("notes", notes);
    field("numberOfConversationsRead", conversationsRead_);
    field("boughtItems", boughtItems_);
    field("boughtChoices", boughtChoices_);
    field("boughtCollectibles", boughtCollectibles_);
    field("discoveredCollectibles", discoveredCollectibles_);
    field("unseenCollectibles", unseenCollectibles_);
    field("lovePoints", lovePoints);
    field("intimacyLevelIndex", intimacyLevelIndex);
    field("lastCollectedLevel", lastCollectedLevel_);
    field("lastMessage", lastMessage);
    field("timestampForNextConversation", timestampForNextConversation);
    field("onlineStatus", onlineStatus);
    field("collectiblesRewardCollected", collectiblesRewardCollected);
    field("lastInteractTimestamp", lastInteractTimestamp);
    field("lastDialogueLineId", lastDialogueLineId);
    field("firstDate", firstDate);
    field("gemsSpent", gemsSpent);
    field("currentChapterReadinADayStreak", chapterReadStreak_);
    field("startChapterReadTimestamp", streakStart_);
    field("aspirationsMissedOnADate", aspirationsMissedOnADate);
    field("numberOfNextMessages", numberOfNextMessages);
    field("mainNPCId", mainNPCId);
    field("finishedBonusSceneIds", finishedBonusSceneIds);
    field.unlessEmpty("playerLook", playerLook_);

    // Everything below rebuilds what is not saved. The bought counts are added to and not reset
    // first, so they come out right only when a state is read once, into a fresh object.
    if (!field.isReading()) return;
    linkProfiles(npcId);
    for (const int id : boughtCollectibles_) increaseBoughtCountForCollectible(id);
    for (const int id : unseenCollectibles_) addUnseenCollectibleToTypeSet(id);
}

// An id without content leaves npcProfile null, and the love meter is then not looked up.
void NPCState::linkProfiles(int npcId) {
    npcProfile = GameProfile::get().getNPCWithId(npcId);
    if (npcProfile) loveMeterProfile = GameProfile::get().getProfile(npcProfile->loveMeterId, tables::kLoveMeters);
}

// Chapters

int NPCState::getConversationIdForIndex(int index) const {
    // For chapters {11, 12, 13}, index 1 gives 12, or 11 if the content has no conversation 12.
    // Index 3 gives the current id unchanged, so a finished story stays on the conversation it
    // had.
    const std::vector<int>& chapters = npcProfile->conversations;
    if (chapters.empty()) return kNoConversation;
    if (index < 0 || index >= npcProfile->getConversationsSize()) return conversationId_;
    const int id = chapters[static_cast<std::size_t>(index)];
    return GameProfile::get().getProfile(id, tables::kConversations) ? id : chapters.front();
}

const ConversationProfile* NPCState::getConversationProfile() const {
    return GameProfile::get().getProfile(conversationId_, tables::kConversations);
}

int NPCState::conversationsRead() const {
    const int chapters = npcProfile->getConversationsSize();
    // A negative count is taken as everything read. With 10 chapters, both -1 and a saved 12
    // become 10, and the corrected value is kept for the next save.
    if (conversationsRead_ < 0 || conversationsRead_ > chapters) conversationsRead_ = chapters;
    return conversationsRead_;
}

bool NPCState::anyConversationLeft() const {
    // Works on the uncorrected count: -1 and a count above the number of chapters both mean that
    // none is left, which agrees with conversationsRead().
    return conversationsRead_ >= 0 && conversationsRead_ < npcProfile->getConversationsSize();
}

void NPCState::restartStory() {
    conversationsRead_ = 0;
    conversationIndex_ = 0;
    // The index must be reset before this, since the id is worked out from it. An NPC without
    // chapters gets -1.
    setCurrentConversationId();
}

void NPCState::removeHistory() {
    for (const int id : npcProfile->conversations) {
        // Only chapters that have an active conversation state need removing.
        if (ActiveConversationsState::get().getConversationState(id)) {
            RegularDatingController::get().removeConversation(id);
        }
    }
    BonusScenesController::get().removeConversations(*npcProfile);
    restartStory();
    notes.clear();
    lastInteractTimestamp = 0;
    ChatStorageController::get().removeChatHistory(getNPCId());
}

// Looks

PlayerLook* NPCState::getLook() const {
    // A chapter in progress may dress the NPC differently, so its look comes before the one in the
    // profile. Without an active conversation, or without a look for this NPC in it, the profile
    // decides.
    ConversationState* chapter = ActiveConversationsState::get().getConversationState(conversationId_);
    PlayerLook* look = chapter ? chapter->getCharacterLook(getNPCId()) : nullptr;
    return look ? look : npcProfile->getLook();
}

void NPCState::setPlayerLook(ChangeLookType type, int lookId) {
    // An unknown look must be turned away before playerLook_ is created, as a player look that
    // exists counts as something put on.
    if (!GameProfile::get().getLookProfileForId(type, lookId)) return;
    const PlayerLook* chosen = GameProfile::get().getLookForId(type, lookId);
    if (!playerLook_) playerLook_ = PlayerLook::create();
    // Each kind copies only its own part, so an outfit chosen first is still there after a
    // hairstyle is chosen.
    if (type == ChangeLookType::Outfit) playerLook_->setClothesFrom(*chosen);
    if (type == ChangeLookType::Hairstyle) playerLook_->setHairFrom(*chosen);
}
