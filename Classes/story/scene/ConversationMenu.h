#pragma once

#include "Base/layout/QELLayer.h"

class PlayerLook;

/// The staged scene of a conversation: the characters on their place, with their bubbles, choices and meters.
class ConversationMenu : public QELLayer {
public:
    /// The menu of the running story engine, or null when no story runs.
    static ConversationMenu* get();

    /// Dresses the actor once the look's items are downloaded.
    void changeSkin(int actorIndex, const PlayerLook& look);
    void setRightHeaderState(HeaderRightState state);
};
