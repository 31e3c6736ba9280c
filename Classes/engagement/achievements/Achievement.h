#pragma once

#include "Base/saving/Saved.h"
#include "engagement/achievements/AchievementProfile.h"
#include "engagement/objectives/ObjectiveWithLevels.h"

struct RewardData;

/// An achievement's count moved towards the level worked on. Carries its id, an int.
inline constexpr std::string_view kNotificationAchievementUpdated = "achievementUpdated";

/// How far the player has come with one achievement. The saved game that the server sends holds one for every
/// achievement of the content; the game never makes one itself.
///
/// Reaching a level's count announces it once (`levelCompletedHandled`); collecting it (`AchievementController::
/// collectReward`) pays the level and moves on to the next.
class Achievement : public Saved<ObjectiveWithLevels<AchievementProfile>> {
public:
    /// Null when the content has no such achievement.
    const AchievementProfile* getProfile() const override;
    /// The gems of the level worked on, or of the last one once all are done.
    RewardData getRewardData() const;
    AchievementType getAchievementType() const;
    /// Starts the count over, for a custom date's new event.
    void resetAchievement();

    void eventProcessedSuccesfully() override;
    /// Moves past the level just collected, and stops counting after the last.
    virtual void levelUp();

    void listFields(FieldList& field) override;

    int achievementId = 0;
    bool levelCompletedHandled = false;
};
