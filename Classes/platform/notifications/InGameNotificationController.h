#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "Base/events/ObserverEventHandler.h"
#include "Base/threads/InGameTimeCallbackScheduler.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Value.h"

class Achievement;
class InGameNotificationMenu;
class LocalizedText;
class NPCProfile;
class NPCState;
class QELLayer;
class TraitProfile;
enum class TextingMessageType;

/// Where a chat-exit notification about a photo, a voice message or a video finds its texts and icon.
struct NotificationMediaData {
    const char* indexKey = "";
    std::string messagesKey;
    std::string smallIcon;
};

/// Shows the banners that slide in over the game, one at a time, and keeps the others waiting in order.
///
/// A banner appears only where it is welcome: after the welcome bundle, outside a dating feature's chapter that
/// forbids it, and over a screen that allows banners (inside a texting chapter only the chapter banners). Banners
/// about an NPC's story are paced: one per cooldown, and inside a conversation only past its threshold.
class InGameNotificationController : public InGameTimeCallbackScheduler, public ObserverEventHandler {
public:
    static InGameNotificationController& get();

    void importParameters();

    // The banner texts of the parameters
    static engine::ValueMap getNotificationMap(std::string_view key);
    static engine::ValueVector getNotificationVector(std::string_view key);
    /// The caller keeps the index inside the list.
    static engine::ValueMap getNotificationMapAtIndex(std::string_view key, int index);
    /// The record of the list under `listKey` at the rotating index stored under `indexKey`, which moves on.
    static engine::ValueMap getNextMessage(const engine::ValueMap& map, const char* indexKey, std::string_view listKey);
    static std::optional<NotificationMediaData> getNotificationMediaData(TextingMessageType type);
    static bool shouldVibrate(std::string_view trigger);
    /// The NPC's round avatar, sized for a banner's icon.
    static QELLayer* getAvatarNode(const NPCProfile& npc, bool forNotification);

    // The queue
    /// With `fromQueue` the banner is the head of the waiting queue: true when it may leave it.
    bool showOrQueueNotification(InGameNotificationMenu* banner, bool fromQueue);
    void showQueuedOrAutoCloseActiveNotification();
    bool isInAllowedMenu(const InGameNotificationMenu& banner) const;
    bool storyNotificationCooldownEnded() const;
    bool isTextingThresholdPassed() const;
    void storyNotificationShown();
    void showDelayedNotification();
    void removeStoryNotificationForNPC(int npcId);

    // The kinds
    void onMatchOnline(const NPCState& npc);
    void onAspirationMissed(const NPCProfile& npc);
    /// The daily reward waits in the shop; the banner turns the rotating icon of that name.
    void onDailyRewardCollectable(std::string_view rotatingIconName);
    /// The banner of a level reached, whose reward waits on the achievements screen.
    void onAchievementLevelCompleted(const Achievement& achievement);
    /// The banner of a trait that an achievement granted.
    void onTraitUnlocked(const TraitProfile& trait);
    /// The banner that a free fan-gifts game is waiting.
    void onFanGiftsAvailable();
    void onNextDatingExperienceAvailable();
    void onDatingExperienceConversationAvailable();
    /// Seconds after the last interaction before the player is reminded of an experience in progress.
    int getDatingExperienceInactivityDelay() const;
    void datingExperienceInactivity();
    /// The banner of a custom date that love points have opened; `automatic` when they opened the event as well.
    void newCustomDateUnlocked(bool automatic);
    /// The banner of a dating-show chapter that has opened.
    void datingShowConversationUnlocked(int chapterIndex);
    void datingShowTaskCompleted();
    InGameNotificationMenu* createAndShowNPCNotification(const NPCProfile& npc, std::string_view analyticsName,
                                                         LocalizedText title, const LocalizedText& text, bool vibrate,
                                                         std::string_view mediaIcon);

    // What tests look at
    InGameNotificationMenu* getActiveNotification() const { return activeNotification; }
    std::size_t getPendingCount() const { return pendingNotifications.size(); }
    std::size_t getDelayedCount() const { return delayedStoryNotifications.size(); }

private:
    void onQELLayerEnter(QELLayer* layer);
    void onQELLayerExit(QELLayer* layer);
    void scheduleTextingThresholdCallback();
    /// Whether the banner on screen should close: where banners may not come, or under the player's profile.
    bool isUnwelcome(const InGameNotificationMenu& banner) const;
    void closeActiveNotificationIfUnwelcome();
    void show(InGameNotificationMenu& banner);

    std::deque<engine::AutoManagedPtr<InGameNotificationMenu>> pendingNotifications;
    std::deque<engine::AutoManagedPtr<InGameNotificationMenu>> delayedStoryNotifications;
    InGameNotificationMenu* activeNotification = nullptr;
    double lastStoryNotificationTime = 0;
    double storyNotificationDelay = 0;
};
