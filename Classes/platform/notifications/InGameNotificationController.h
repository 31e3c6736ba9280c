#pragma once

#include <string_view>

class Achievement;
class NPCProfile;
class NPCState;
class TraitProfile;

/// Queues the banners that slide in over the game.
class InGameNotificationController {
public:
    static InGameNotificationController& get();

    void importParameters();
    void storyNotificationShown();
    void onMatchOnline(const NPCState& npc);

    void onAspirationMissed(const NPCProfile& npc);

    void removeStoryNotificationForNPC(int npcId);

    // The dating experiences
    void onNextDatingExperienceAvailable();
    void onDatingExperienceConversationAvailable();
    /// Seconds after the last interaction before the player is reminded of an experience in progress.
    int getDatingExperienceInactivityDelay() const;
    void datingExperienceInactivity();
    // The dating show
    /// The banner of a chapter that has opened.
    void datingShowConversationUnlocked(int chapterIndex);
    void datingShowTaskCompleted();

    /// The banner of a custom date that love points have opened; `automatic` when they opened the event as well.
    void newCustomDateUnlocked(bool automatic);

    /// The banner of a level reached, whose reward waits on the achievements screen.
    void onAchievementLevelCompleted(const Achievement& achievement);
    /// The banner of a trait that an achievement granted.
    void onTraitUnlocked(const TraitProfile& trait);
    /// The banner that a free fan-gifts game is waiting.
    void onFanGiftsAvailable();
    /// The daily reward waits in the shop; the banner turns the rotating icon of that name.
    void onDailyRewardCollectable(std::string_view rotatingIconName);
};
