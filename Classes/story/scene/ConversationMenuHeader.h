#pragma once

#include "Base/layout/QELLayer.h"

/// The centre of the HUD header while a staged scene is read. A tap on it brings the back button out.
class ConversationMenuHeader : public QELLayer {
public:
    static ConversationMenuHeader* create(engine::Size size);
    bool init(engine::Size size) { return initScreen("ConversationMenuHeader.plist", {.size = size}); }

    bool onTouchBegan(const engine::Touch& touch) override { return isTouchWithinNode(touch, rootNode()); }
    void onTouchEnded(const engine::Touch& touch) override;
};
