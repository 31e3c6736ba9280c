#pragma once

/// Whether a bonus scene can be played now, and if not, why.
enum class BonusSceneStatus {
    Locked = 0,
    NPCOnline = 1,  ///< A chapter is waiting, and comes first.
    OtherConversationInProgress = 2,
    Available = 3,
    InProgress = 4,
    Finished = 5,
};
