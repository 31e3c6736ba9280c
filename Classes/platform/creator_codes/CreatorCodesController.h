#pragma once

class CreatorCodesShopSection;

/// Lets the player support a creator by entering their code in the shop.
class CreatorCodesController {
public:
    static CreatorCodesController& get();

    void importParameters();

    bool isEnabled() const;
    CreatorCodesShopSection* createShopSection();
};
