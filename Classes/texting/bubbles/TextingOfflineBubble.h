#pragma once

#include "texting/bubbles/TextingBubble.h"

/// The note at the end of a thread that the NPC has gone offline.
class TextingOfflineBubble : public TextingBubble {
public:
    static TextingOfflineBubble* create(std::string_view shortName);
    bool init(std::string_view shortName);
};
