#pragma once

/// A category of the gallery, each with a reward for completing it. The numbers are saved and sent to the server.
enum class CollectibleType { Photo = 0, Video = 1, Audio = 2, Aspiration = 3 };

/// What a collectible's record says it is. The numbers are those of the texting messages, not of the categories.
enum class CollectibleKind { Image = 1, Audio = 2, Video = 3, Aspiration = 4 };

/// How far the player has come with one collectible.
enum class CollectibleStage {
    Undiscovered = 0,
    Discovered = 1,  ///< It can be bought.
    Bought = 2,
    Unavailable = 3,
};
