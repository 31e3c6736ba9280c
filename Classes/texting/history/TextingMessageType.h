#pragma once

/// What a message of a thread holds. The numbers are saved and sent to the server.
enum class TextingMessageType {
    Text = 0,
    Photo = 1,
    Audio = 2,
    Video = 3,
};
