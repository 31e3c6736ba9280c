#pragma once

#include "matching/cards/MatchBaseCard.h"

/// The card in the swipe deck that announces the next dating show.
class DatingShowMatchCard : public MatchBaseCard {
public:
    static DatingShowMatchCard* create();
};
