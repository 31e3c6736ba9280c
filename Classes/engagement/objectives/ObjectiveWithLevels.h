#pragma once

#include <algorithm>
#include <vector>

#include "Base/values/ValueAccessors.h"
#include "engagement/objectives/Objective.h"
#include "engagement/objectives/ObjectiveProfile.h"

/// The content of an objective that runs through the list of levels under "levels", each read into a `Level`.
template <class Level>
class ObjectiveWithLevelsProfile : public ObjectiveProfile {
public:
    explicit ObjectiveWithLevelsProfile(const engine::ValueMap& record) : ObjectiveProfile(record) {
        for (const engine::Value& level : valueVectorForKey(record, "levels")) {
            levels.emplace_back(level.isMap() ? level.asValueMap() : engine::ValueMap());
        }
    }

    std::vector<Level> levels;
};

/// An objective that works on one level after another. `currentLevel` is the number of levels completed; once it
/// reaches the number of levels the objective is finished, and a profile without levels is finished from the start.
template <class Profile>
class ObjectiveWithLevels : public Objective {
public:
    const Profile* getProfile() const override = 0;

    /// The amount of the level worked on; past the last, the last one's; without levels, 1.
    int getNeeded() const override {
        const Profile* profile = getProfile();
        if (!profile || profile->levels.empty()) return 1;
        const auto count = static_cast<int>(profile->levels.size());
        return profile->levels[static_cast<std::size_t>(std::clamp(currentLevel, 0, count - 1))].amount;
    }

    bool isFinished() const override {
        const Profile* profile = getProfile();
        return currentLevel >= (profile ? static_cast<int>(profile->levels.size()) : 0);
    }

    int currentLevel = 0;
};
