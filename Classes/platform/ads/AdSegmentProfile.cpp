/*
 * Turns one record of the parameters into an ad segment's settings, all in the constructor: caps
 * on ads, the requirements of the offer wall and surveys, and reward values.
 */
#include "platform/ads/AdSegmentProfile.h"

#include "Base/values/ValueAccessors.h"
#include "platform/ads/AdSegmentationController.h"

using namespace engine;

// A record without "interstitialCap" or "surveyCap" gets `kNoCap`. The requirements of the offer
// wall and the survey sit one level deeper, under "offerWall" and "survey", while the flag
// "offerwallAvailable", spelled with a small w, is read from the record itself.
AdSegmentProfile::AdSegmentProfile(const ValueMap& record)
    : Profile(record),
      name(stringForKey(record, "name")),
      requirements(valueMapForKey(record, "requirements")),
      interstitialCap(intForKey(record, "interstitialCap", kNoCap)),
      interstitialPlacementCaps(
          AdSegmentationController::readInterstitialCaps(valueMapForKey(record, "interstitialPlacementCaps"))),
      rewardVideoPlacementCaps(
          AdSegmentationController::readRewardVideoCaps(valueMapForKey(record, "rewardVideoPlacementCaps"))),
      surveyCap(intForKey(record, "surveyCap", kNoCap)),
      offerwallAvailable(boolForKey(record, "offerwallAvailable")),
      offerWallRequirements(valueMapForKey(valueMapForKey(record, "offerWall"), "requirements")),
      surveyRequirements(valueMapForKey(valueMapForKey(record, "survey"), "requirements")),
      iappVideoReward(intForKey(record, "iappVideoReward")),
      intimacyLevelUpRewardMultiplier(floatForKey(record, "intimacyLevelUpRewardMultiplier")),
      dailyRewards(valueVectorForKey(record, "dailyRewards")),
      weeklyRewards(valueVectorForKey(record, "weeklyRewards")) {}
