#pragma once

/// What is special about an NPC, which decides the art of its card.
enum class NPCCategory {
    AILegacy = 0,  ///< An AI character that stands for a regular NPC.
    AINew = 1,
    Premium = 2,
    TimeLimited = 3,
    NewStoryline = 4,
    NewChapter = 5,
    Hot = 6,
    Seasonal = 7,
    Regular = 8,
};
