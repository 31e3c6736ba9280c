#pragma once

#include <string_view>
#include <vector>

class QELLayer;
class SeasonalOfferProfile;

/// Fills the rows of seasonal packages that the sale's popup and its quick purchase share, and reports them shown.
///
/// For the package at index i the layout has "amountNode_%d" holding "amountIcon_%d" and "amount_%d" (the gems with
/// the extra), "oldAmountLabel_i" (without it), "headerLabel_%d" (its text with "[amount]" standing for the extra per
/// cent), "priceLabel_i" and "buyButton_i", all inside "packageCell_%d"; rows beyond the packages are hidden. The
/// screen's "headerLabel" and "timerLabel" take the colours, and the timer counts down to the sale's end.
namespace SeasonalPackageRows {

/// `headerColorKey` names the colour of "headerLabel" in the sale's "UI" parameters.
void setAppearance(QELLayer& screen, const std::vector<const SeasonalOfferProfile*>& offers,
                   std::string_view headerColorKey);
void reportOfferShownAnalytics(const std::vector<const SeasonalOfferProfile*>& offers, std::string_view placement);

}  // namespace SeasonalPackageRows
