/*
 * Puts a short name into a ready-made layout, and gives up before touching the label if the layout
 * fails to load.
 */
#include "texting/bubbles/TextingOfflineBubble.h"

TextingOfflineBubble* TextingOfflineBubble::create(std::string_view shortName) {
    return engine::createObjectFunction<TextingOfflineBubble>(shortName);
}

bool TextingOfflineBubble::init(std::string_view shortName) {
    if (!initBubble("TextingOfflineBubble.plist")) return false;
    setLabel("offlineBubbleShortName", shortName);
    return true;
}
