#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Base/localization/LocalizedText.h"
#include "Base/saving/Saved.h"
#include "Base/threads/ThreadJobScheduler.h"
#include "engine/core/AutoManagedPtr.h"
#include "npcs/records/CollectibleType.h"

class ConversationProfile;
class IntimacyLevel;
class LoveMeterProfile;
class NPCProfile;
class PlayerLook;
enum class ChangeLookType;
enum class RewardType;
enum class TextingMessageType;

// The events of an NPC's state, posted on the main thread.

/// Carries the NPCState.
inline constexpr std::string_view kNotificationNPCOnlineStatusUpdated = "npcOnlineStatusUpdated";
/// Carries the NPC's id, an int. Not posted while a story is on screen.
inline constexpr std::string_view kNotificationNPCLoveMeterUpdated = "npcLoveMeterUpdated";
/// Carries an IntimacyReward.
inline constexpr std::string_view kNotificationIntimacyLevelRewardReached = "intimacyLevelRewardReached";
/// Carries a further gain, an int, which is 0: the points are already counted.
inline constexpr std::string_view kNotificationLovePointsChanged = "lovePointsChanged";
/// Carries the collectible's id, an int.
inline constexpr std::string_view kNotificationCollectibleBought = "collectibleBought";
/// Carries a SeenCollectible.
inline constexpr std::string_view kNotificationCollectibleSeen = "collectibleSeen";

/// What the chat list shows under an NPC's name.
struct ChatPreview {
    LocalizedText text;
    int count = 0;
};

/// The data of "intimacyLevelRewardReached".
struct IntimacyReward {
    int gems = 0;
    /// 0 when no scene was unlocked.
    int bonusSceneId = 0;
};

/// The data of "collectibleSeen".
struct SeenCollectible {
    int npcId;
    int collectibleId;
};

/// The player's relationship with one NPC: where the story stands, how full the love meter is, what has been bought,
/// and when the NPC is next online. It outlasts an unmatch, so that a rematch goes on where the two left off.
///
/// All times are server times.
class NPCState : public Saved<engine::Ref>, public ThreadJobScheduler {
public:
    static NPCState* create(const NPCProfile& npc);
    /// The state of a matched NPC, or null. With `includeUnmatched`, that of a former match too.
    static NPCState* get(int npcId, bool includeUnmatched = false);

    NPCState() = default;
    explicit NPCState(const NPCProfile& npc);

    int getNPCId() const;
    /// Hands the relationship to a counterpart.
    void changeProfile(int npcId);
    void onNPCUnmatched();
    /// Forgets the story. Love points, purchases and collectibles stay.
    void removeHistory();

    void listFields(FieldList& field) override;

    // Chapters
    int getConversationIndex() const { return conversationIndex_; }
    int getConversationId() const { return conversationId_; }
    void setConversationId(int id) { conversationId_ = id; }
    /// Returns to the story's own chapter, as after a bonus scene.
    void setCurrentConversationId() { conversationId_ = getConversationIdForIndex(conversationIndex_); }
    /// The current id for an index out of range; -1 when the NPC has no chapters.
    int getConversationIdForIndex(int index) const;
    const ConversationProfile* getConversationProfile() const;
    int conversationsRead() const;
    bool anyConversationLeft() const;
    /// Moves on to the next chapter, and takes the NPC offline until it is due.
    void finishConversation(double now);
    void checkChapterReadStreak(double now);
    /// Jumps to that chapter, with the NPC online.
    void debugPrepareNextConversation(int conversationId, double now);

    // Online status. A change is posted as "npcOnlineStatusUpdated", with this state.
    bool isNPCOnline() const { return onlineStatus && anyConversationLeft(); }
    /// Seconds; -1 when the NPC is online or has no chapter left.
    double getTimeUntilOnline() const;
    void setOnlineStatus(bool online, double now);
    /// Brings the NPC online now if the next chapter is due, and otherwise when it is.
    void scheduleOnlineStatusUpdate();
    void forceOnlineUpdate(int price, bool free);

    // Love meter
    int getIntimacyLevelIndex() const { return intimacyLevelIndex; }
    const IntimacyLevel& getIntimacyLevel() const;
    /// With `announce`, a gain that completes no level is posted as "lovePointsChanged".
    void addLovePoints(int points, bool announce);
    bool willLevelUpIntimacy(int points) const;
    int getLovePointsNeededForLevelUp() const;
    int getCollectedIntimacyStatusesCount() const;
    void checkIntimacyLevelUp();
    void checkIntimacyReward(bool announce);
    void sendNotificationsForUpdatedLovePoints(bool announce);
    void onLovePointsHeartsAnimationFinished() { sendNotificationsForUpdatedLovePoints(/*announce=*/true); }

    // Purchases
    const std::set<int>& getBoughtItems() const { return boughtItems_; }
    void addToBoughtItems(int itemId) { boughtItems_.insert(itemId); }
    const std::set<int>& getBoughtChoices() const { return boughtChoices_; }
    void addToPremiumChoices(int choiceId) { boughtChoices_.insert(choiceId); }
    void addGemsSpent(int gems);

    // Collectibles
    bool isCollectibleBought(int id) const { return boughtCollectibles_.contains(id); }
    bool isCollectibleSeen(int id) const { return !unseenCollectibles_.contains(id); }
    /// Whether it is on offer. Photos and clips are from the start, the others once the story has shown them.
    bool isCollectibleDiscovered(int id, CollectibleKind kind) const;
    /// Marks it unseen and, unless `skipDiscovered`, discovered. False when it was discovered before.
    bool addToDiscoveredCollectibles(int id, bool skipDiscovered);
    /// Posts "collectibleBought" with the id.
    void addToBoughtCollectibles(int id);
    void collectibleSeen(int id);
    int getBoughtCount(CollectibleType type) const;
    int getBoughtCollectiblesTypeCount(RewardType type) const;
    int getUnseenCount(CollectibleType type) const;
    bool hasUnseenCollectibles() const { return !unseenCollectibles_.empty(); }
    float getProfileCompletedPercentage() const;
    bool isAspirationMissedOnADate() const;
    void addDLCIds(std::set<int>& ids) const;

    // Looks
    /// The NPC as dressed in the current chapter.
    PlayerLook* getLook() const;
    /// What the player has put on for the current chapter; null when nothing.
    PlayerLook* getPlayerLook() const { return playerLook_; }
    void setPlayerLook(ChangeLookType type, int lookId);
    void removePlayerLook() { playerLook_.reset(); }

    // Messages that came while the player was away
    void onMissedMessage(std::string_view text);
    void onMissedMessageMedia(TextingMessageType type);
    /// With `forceNext`, always the first line of the next chapter.
    ChatPreview getNewMessages(bool forceNext) const;
    /// What the NPC writes at the start of the next chapter, before the player's turn.
    ChatPreview getNextConversationMessages(bool firstOnly) const;

    /// Never null in a state that ActiveNPCsState holds.
    const NPCProfile* npcProfile = nullptr;
    const LoveMeterProfile* loveMeterProfile = nullptr;
    /// The main NPC of the group of counterparts; -1 when there is no group.
    int mainNPCId = -1;

    /// What the story has noted down, to bring it up later.
    std::map<std::string, std::string, std::less<>> notes;
    bool onlineStatus = true;
    double timestampForNextConversation = 0;
    double lastInteractTimestamp = 0;

    /// The points within the current level.
    int lovePoints = 0;
    int intimacyLevelIndex = 0;
    /// The last line of dialogue that gave love points.
    int lastDialogueLineId = -1;
    int gemsSpent = 0;

    std::string lastMessage;
    int numberOfNextMessages = 0;
    std::string firstMissedMessage;
    TextingMessageType firstMissedMessageType{};

    bool firstDate = true;
    std::set<int> aspirationsMissedOnADate;
    std::map<CollectibleType, bool> collectiblesRewardCollected;
    bool readingBonusScene = false;
    std::set<int> finishedBonusSceneIds;

private:
    void linkProfiles(int npcId);
    void restartStory();
    bool isAtLastIntimacyLevel() const;
    void collectNextLevel(IntimacyReward& earned);
    void addUnseenCollectibleToTypeSet(int id);
    void increaseBoughtCountForCollectible(int id);
    void noteMissedMessage(std::string_view text, TextingMessageType type);

    /// Asking for it cuts it down to the chapters that there are, which another language may have fewer of.
    mutable int conversationsRead_ = -1;
    int conversationIndex_ = -1;
    int conversationId_ = -1;
    int chapterReadStreak_ = 0;
    double streakStart_ = 0;

    /// The highest completed level whose reward has been given.
    int lastCollectedLevel_ = -1;
    // Earned and not yet announced.
    int pendingIntimacyGems_ = 0;
    int pendingBonusSceneId_ = 0;

    std::set<int> boughtItems_;
    std::set<int> boughtChoices_;
    std::set<int> boughtCollectibles_;
    /// Shown by the story and not bought yet.
    std::set<int> discoveredCollectibles_;
    /// Not shown by the gallery yet.
    std::set<int> unseenCollectibles_;
    // Derived from the sets above, and not saved.
    std::map<CollectibleType, std::set<int>> unseenByType_;
    std::map<CollectibleType, int> boughtCountByType_;

    engine::AutoManagedPtr<PlayerLook> playerLook_;
};
