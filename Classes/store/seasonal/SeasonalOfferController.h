#pragma once

#include <string>
#include <string_view>

class BaseOfferController;
class BaseOfferProfile;
class SeasonalOfferProfile;

/// Posted when the sale ends.
inline constexpr std::string_view kNotificationSeasonalOfferEnded = "seasonalOfferEnded";

/// Runs the gem sale of a holiday.
class SeasonalOfferController {
public:
    static SeasonalOfferController& get();

    bool isActive() const;
    bool canOfferBeActivatedThisSession() const;
    void showPopup(std::string_view placement);

    static BaseOfferController* create();
    std::string getShopBackgroundImage() const;
    /// Null for a package that has no deal of its own, and gets the general extra.
    const SeasonalOfferProfile* getSeasonalOfferProfileForOfferId(int gemsOfferId) const;
    int getExtraGems(const BaseOfferProfile& offer) const;
    int getExtraPercent() const;
};
