#pragma once

#include "Base/layout/QELLayer.h"

/// The staged scene of a conversation: the characters on their place, with their bubbles, choices and meters.
class ConversationMenu : public QELLayer {
public:
    /// The menu of the running story engine, or null when no story runs.
    static ConversationMenu* get();
};
