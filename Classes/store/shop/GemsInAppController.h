#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"

/// The settings of the gem shop, the pictures that its featured package shows in turn, and its ways to free gems.
class GemsInAppController {
public:
    static GemsInAppController& get();
    static const engine::ValueMap& getShopRedesignParameters();

    void importParameters();
    void addDLCIds(std::set<int>& ids) const;
    void onGameStarted();

    /// Empty when there are no pictures.
    std::string getCurrentHighlightedPackageImage() const;
    void onHighlightedPackageImageShown();

    void showRewardedVideo();
    void showOfferWallOrSurvey();

private:
    std::vector<std::string> highlightedPackageImages_;
};
