#pragma once

class BaseOfferController;

/// Sells a package for the dating show.
class DatingShowOfferController {
public:
    static BaseOfferController* create();
};
