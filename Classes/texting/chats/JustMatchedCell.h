#pragma once

#include "Base/layout/QELLayer.h"

/// A new match in the row at the top of the chat list, with the time left to start the chat.
/// Its tag is the NPC's id. The list handles its touches, and takes it away when the match lapses.
class JustMatchedCell : public QELLayer {
public:
    /// `deadline` is a server time.
    static JustMatchedCell* create(int npcId, double deadline);
    bool init(int npcId, double deadline);

private:
    void setFrenzyAppearance();
    void updateTimer();

    double deadline_ = 0;
};
