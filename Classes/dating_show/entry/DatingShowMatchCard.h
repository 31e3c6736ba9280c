#pragma once

#include "matching/cards/MatchBaseCard.h"

/// The card in the swipe deck that announces the next dating show.
class DatingShowMatchCard : public MatchBaseCard {
public:
    /// Null when the layout cannot be loaded.
    static DatingShowMatchCard* create() { return engine::createObjectFunction<DatingShowMatchCard>(); }
    bool init() { return initCard("DatingShowMatchCard.plist", "datingShowCardNode"); }
};
