#pragma once

/// Keeps the chat histories that are in memory.
class ChatStorageController {
public:
    static ChatStorageController& get();
};
