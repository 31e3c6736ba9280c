#pragma once

class BaseOfferController;

/// Sells a way into the custom-date event.
class CustomDateOfferController {
public:
    static BaseOfferController* create();
};
