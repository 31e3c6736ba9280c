#pragma once

#include "engine/core/Value.h"

/// The stored bubbles of one NPC's chapters.
class ChatMessages {
public:
    /// Stores the chapter files that the server sent at login, and records their hashes. Runs on the loading worker.
    static void loadForQRS(const engine::ValueMap& histories);
};
