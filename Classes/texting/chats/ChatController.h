#pragma once

#include "engine/core/Ref.h"

/// Orders the chat list and runs its timers.
class ChatController : public engine::Ref {
public:
    static ChatController& get();

    void onEnterForeground();
};
