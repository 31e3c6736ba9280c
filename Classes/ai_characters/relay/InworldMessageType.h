#pragma once

/// The kinds of message on the relay's socket. A message and its answer share a kind.
enum class InworldMessageType {
    Error = 0,
    SessionInit = 1,
    Text = 2,
    InteractionEnd = 3,
    PreviousInteractions = 4,
    Emotions = 5,
    DeleteConversation = 6,
    Ping = 7,
    PlayerProfileUpdated = 8,
    Trigger = 9,
    PlayerChoices = 10,
};
