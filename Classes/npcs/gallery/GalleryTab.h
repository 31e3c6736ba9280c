#pragma once

/// The tabs of an NPC's gallery. The first four have the numbers of their CollectibleType.
enum class GalleryTab {
    Photos = 0,
    Videos = 1,
    Audios = 2,
    Aspirations = 3,
    PersonalInfo = 4,
    BonusScenes = 5,
    Dates = 6,
};
