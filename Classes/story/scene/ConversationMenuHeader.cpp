/*
 * Creates the header layer and reports a finished touch to the shared HUD header controller,
 * wherever the touch ends.
 */
#include "story/scene/ConversationMenuHeader.h"

#include "Base/hud/header/HudHeaderStateController.h"

ConversationMenuHeader* ConversationMenuHeader::create(engine::Size size) {
    return engine::createObjectFunction<ConversationMenuHeader>(size);
}

void ConversationMenuHeader::onTouchEnded(const engine::Touch&) {
    HudHeaderStateController::get().onHudHeaderTapped();
}
