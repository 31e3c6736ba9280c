#pragma once

#include "matching/cards/MatchBaseCard.h"

/// The card at the end of a batch that invites the player to the fan gifts.
class MatchFanGiftsCard : public MatchBaseCard {
public:
    static MatchFanGiftsCard* create() { return engine::createObjectFunction<MatchFanGiftsCard>(); }
    bool init() { return initCard("MatchFanGiftsCard.plist", "fanGiftsCardNode"); }
};
