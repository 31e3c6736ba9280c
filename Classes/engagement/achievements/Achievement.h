#pragma once

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

class AchievementProfile;

/// How far the player has come with one achievement.
class Achievement : public Saved<engine::Ref> {
public:
    /// Null when the content has no such achievement.
    const AchievementProfile* getProfile() const;
    void resetAchievement();

    void listFields(FieldList& field) override;

    int achievementId = 0;
    int currentLevel = 0;
};
