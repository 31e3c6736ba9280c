#pragma once

/// The button in the header's left corner.
enum class ReturnButtonType {
    PlayerProfile = 0,
    Back = 1,
    Exit = 2,
    None = 3,
    Keep = 4,  ///< Whatever is shown stays.
};

/// What fills the centre of the header: a title picture, a feature's own header, or nothing.
enum class HeaderMenuState {
    AICharacterTexting = 0,
    Achievements = 1,
    Conversation = 3,
    CustomDate = 4,
    DatingShow = 5,
    Empty = 6,
    DatingExperiences = 7,
    Wallet = 8,
    MemoryGame = 9,
    Games = 10,
    Settings = 11,
    Texting = 12,
    Traits = 13,
};

/// Whether the header's right side shows the gem balance.
enum class HeaderRightState {
    ShowGems = 0,
    HideResources = 1,
};
