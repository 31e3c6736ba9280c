#pragma once

/// The tabs of the main footer, from left to right.
enum class MainFooterTab {
    None = -1,  ///< No tab is selected while the player's profile is open.
    Shop = 0,
    Match = 1,
    Stories = 2,
    MiniGames = 3,  ///< Shown only while a mini-game event runs.
};
