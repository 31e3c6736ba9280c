#pragma once

/// The queue that an experience is in. The queues are always visited in this order.
enum class DatingExperienceProgressState {
    Upcoming = 0,  ///< Its start time is still to come.
    InProgress = 1,
    Available = 2,
    Completed = 3,
};

inline constexpr DatingExperienceProgressState kDatingExperienceProgressStates[] = {
    DatingExperienceProgressState::Upcoming, DatingExperienceProgressState::InProgress,
    DatingExperienceProgressState::Available, DatingExperienceProgressState::Completed};
