#pragma once

/// What a reply or a push from the game server holds. These numbers are a series of their own: a reply seldom carries
/// the number of the request that it answers.
enum class ResponseType {
    /// A bare acknowledgement, or a timeout made by the client.
    None = 0,

    // The session itself
    ServerTime = 100,
    SessionInit = 101,
    FirstCommunication = 102,
    UdidChanged = 105,
    AdvertisingIdChanged = 106,
    LanguageChanged = 108,
    TimeZoneChanged = 109,
    StoreCountryChanged = 112,
    DeviceCountryChanged = 113,
    ConnectedToQueues = 300,
    OpenedOnOtherDevice = 601,
    ConnectionLost = 701,
    Rejected = 999,

    // What a login brings
    Username = 201,
    SavedGame = 250,
    Profiles = 251,
    ConversationHistory = 252,
    UiSaveGame = 253,
    AbTest = 257,

    // Features
    CrossplayUsernames = 254,
    SaveRestored = 255,
    Resources = 258,
    TrendingProfiles = 263,
    LumiqHubPurchases = 264,
    AiConversationStarted = 265,
    CreatorCodeChecked = 267,
    LumiqHubBasketUrl = 270,
    OfferWallReward = 503,
    SurveyPayout = 504,
    AccountDeleted = 600,
};

/// The statuses that the client interprets. The server may send any other number; all of those are failures.
enum class ResponseStatus {
    Success = 0,
    VersionUnsupported = 2,
    /// The status was a list or a map.
    Unreadable = 4,
    /// Made by the client when no answer came.
    TimedOut = 6,
    Rejected = 8,
    UsernameReassigned = 9,
    UpdateRequired = 115,
};
