#pragma once

#include "story/scene/ConversationMenu.h"

class StoryInstructionProfileDialogueLineTexting;

/// A conversation shown as a text thread.
class TextingMenu : public ConversationMenu {
public:
    /// The open thread, or null. With `includeEnded`, a thread whose conversation has ended counts too.
    static TextingMenu* get(bool includeEnded);
    /// How many seconds the NPC types before this line appears.
    float getBubbleTypingSpeed(const StoryInstructionProfileDialogueLineTexting& line) const;
};
