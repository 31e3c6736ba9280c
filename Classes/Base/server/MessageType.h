#pragma once

/// The kind of a frame on the game server's socket.
enum class MessageType {
    /// To the server: one request about the socket itself.
    Control = 1,
    /// To the server: a list of numbered requests.
    Game = 2,
    /// From the server, unasked.
    Push = 3,
    /// From the server, under the id of the request that it answers.
    Reply = 4,
};
