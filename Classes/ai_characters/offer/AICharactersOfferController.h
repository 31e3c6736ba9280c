#pragma once

class BaseOfferController;

/// Sells more messages to an AI character.
class AICharactersOfferController {
public:
    static BaseOfferController* create();
};
