#pragma once

/// Jumps to an instruction of the open conversation.
class ConversationNavigationController {
public:
    /// Always null: the game never makes one.
    static ConversationNavigationController* get();
};
