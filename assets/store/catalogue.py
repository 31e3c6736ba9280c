"""What the store sells for money."""
from assets.kit import *

HOUR, DAY = 3600, 86400


def product(number, product_id, name, dollars):
    records("inAppProducts", [{"profileId": 90000 + number, "productId": product_id, "productName": name,
                               "priceInDollars": dollars, "localPriceWithCurrency": f"${dollars}"}])
    return 90000 + number


def package(number, gems, dollars, kind="gems"):
    records("basicGemsOffers", [{"profileId": 91000 + number, "gain": gems,
                                 "inAppProductProfileId": product(number, f"{kind}_{gems}", f"{gems} gems", dollars)}])
    return 91000 + number


GEMS_100, GEMS_35, GEMS_220 = package(1, 100, 4.99), package(2, 35, 1.99), package(3, 220, 9.99)
GEMS_480, GEMS_1300, GEMS_3000 = package(4, 480, 19.99), package(5, 1300, 49.99), package(6, 3000, 99.99)
FEATURED = package(7, 350, 14.99)
STARTER_PACK, LAST_CHANCE = package(8, 120, 1.99, "starter"), package(9, 150, 1.99, "one_time")
# The Frenzy's pass starts its discount when it is bought; the web shop sells the same gems for less.
FRENZY_PASS = package(10, 60, 2.99, "frenzy")
HUB_220, HUB_480 = package(11, 260, 9.99, "hub"), package(12, 580, 19.99, "hub")
product(101, "premium_npc", "Premium match", 2.99)

records("inAppSegments", [{
    "profileId": 92001,
    "basicShopOffers": [{"gemsOfferId": GEMS_35}, {"gemsOfferId": GEMS_100, "extraText": "+14% extra", "popular": True},
                        {"gemsOfferId": GEMS_220, "extraText": "+25% extra", "lumiqHubGemsOfferId": HUB_220},
                        {"gemsOfferId": GEMS_480, "extraText": "+36% extra", "lumiqHubGemsOfferId": HUB_480},
                        {"gemsOfferId": GEMS_1300, "extraText": "+47% extra"},
                        {"gemsOfferId": GEMS_3000, "extraText": "+70% extra", "best": True}],
    "featuredShopOffer": {"gemsOfferId": FEATURED, "extraText": "Date night bundle"},
    "quickPurchaseOfferId": GEMS_100,
    "popcornQuickPurchaseOfferIds": [GEMS_35, GEMS_100, GEMS_220],
}])

records("firstPurchaseOffers", [
    {"profileId": 93001, "enabled": True, "gemsOfferId": STARTER_PACK, "originalPriceGemsOfferId": GEMS_100,
     "durationSeconds": 2 * HOUR, "maxPopupsPerOccurrence": 2, "popupCooldownSeconds": HOUR,
     "offerButtonText": "Get the pack"},
    {"profileId": 93002, "enabled": True, "gemsOfferId": LAST_CHANCE, "originalPriceGemsOfferId": GEMS_100,
     "durationSeconds": HOUR, "presentation": "oneTime", "offerButtonText": "Yes, please",
     "oneTimeTitleText": "Just this once", "oneTimeSubtitleText": "A little something, from us to you.",
     "oneTimeConfirmationHeaderText": "Before you go", "oneTimeConfirmationTitleText": "Let this one get away?",
     "oneTimeConfirmationSubtitleText": "Close this, and the offer won't come back.",
     "oneTimeConfirmationButtonText": "Show me again"},
])

# The sample's timed offers run in December 2025: after the tests' day, before any real one, and both on the 20th, the
# returning player's day of every event.
SEASON_START, FRENZY_START = 1766102400, 1766188800  # 19 and 20 December 2025
SEASONAL_PACKAGES = [94001, 94002, 94003]
WINTER = {"popupAmountLabelsColor": "43,23,64", "popupCellHeaderLabelColor": "255,255,255",
          "popupHeaderLabelColor": "255,255,255", "quickPurchaseHeaderLabelColor": "43,23,64",
          "popupTimerLabelColor": "255,247,244"}

parameters({"IAP": {
    "seasonalOffer": {
        "enabled": True, "startTimestamp": SEASON_START, "endTimestamp": SEASON_START + 7 * DAY, "extraPercentage": 20,
        "segments": [{"requirements": {}, "profileIds": SEASONAL_PACKAGES}], "UI": WINTER,
        "shopRedesignBannerImage": "56000_banner_character.webp", "shopRedesignBannerTextImage": "56000_banner_text.webp",
        "shopRedesignOfferCellBackground": "56000_banner_background.webp",
        "shopRedesignShopBackground": "56000_shop_background.webp", "shopRedesignTimerBackground": "56000_banner_timer.webp",
        "shopRedesignBannerBackgroundLeft": "56000_banner_left.webp",
        "shopRedesignBannerBackgroundRight": "56000_banner_right.webp",
        "shopRedesignTimerLabelColor": "255,247,244", "shopRedesignMoreLabelColor": "43,23,64",
        "shopRedesignOnlyOnceLabelColor": "255,247,244"},
    # The free discount, for three NPCs; "activatingProfileId": FRENZY_PASS sells it for the pass instead. The event lasts
    # as long as its discount, so that the Frenzy tab's countdown to the event's end is the discount's too.
    "frenzyParameters": {
        "enabled": True, "startTimestamp": FRENZY_START, "endTimestamp": FRENZY_START + 2 * DAY, "daysPlayedRequirement": 2,
        "discountDurationInHours": 48, "discountPercent": 30, "npcTutorialLeadsToFrenzyTab": False,
        "notificatorShowDelayHours": 12, "discountAvailableOnlyForNpcIds": [1009, 1005, 1010]},
    "segments": [{"segmentProfileId": 92001}],
    "firstPurchaseOffer": {"enabled": True, "maxDsiExclusive": 14, "defaultProfileId": 93001,
                           "occurrences": [{}, {"profileId": 93002, "delayFromPreviousSeconds": 2 * DAY}]},
    "shopRedesign": {"highlightedPackageImages": [f"110_featured_{name}.webp" for name in ("Sam", "Mei", "Idris")]},
}})

# The web shop. Its button, banner and promotion show by default, and its daily popup does not, so that neither takes
# over a first visit to the shop; the 4.99 package, which the tour buys, has no web-shop twin.
parameters({"lumiqHub": {"dailyRewardEnabled": False, "urlFetchTimeout": 8}})
