#pragma once

#include <string_view>

/// Runs the gem sale of a holiday.
class SeasonalOfferController {
public:
    static SeasonalOfferController& get();

    bool isActive() const;
    bool canOfferBeActivatedThisSession() const;
    void showPopup(std::string_view placement);
};
