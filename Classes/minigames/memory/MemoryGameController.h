#pragma once

#include "engine/core/Ref.h"

/// Runs the daily game of finding pairs against the clock.
class MemoryGameController : public engine::Ref {
public:
    static MemoryGameController& get();

    void importParameters();
    void onGameStarted();
    void onEnterForeground(bool atGameStart);

    /// The mini-games tab should wear its badge.
    bool showNotificator = false;

    void onConversationFinished();
};
