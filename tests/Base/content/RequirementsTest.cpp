/*
 * Checks how a map of requirements is judged against the state of the player. The helper parses
 * JSON text and passes it to a checker, by default the shared one. The first test puts known facts
 * into the shared state objects and runs a table of cases against them, and the second adds a
 * requirement to a checker of its own to show that the shared one does not learn of it.
 */
#include "Base/content/RequirementsChecker.h"
#include "Base/util/JsonHelpers.h"
#include "Base/util/TimeHelpers.h"
#include "npcs/state/ActiveConversationsState.h"
#include "platform/marketing/MarketingState.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/SessionState.h"
#include "store/purchase/InAppPurchaseManager.h"
#include "tests/support/GameTest.h"

namespace {

bool satisfied(std::string_view requirements, const RequirementsChecker& checker = RequirementsChecker::get()) {
    // value() throws on text that does not parse, so a typo in a case cannot pass as an empty map,
    // which would be satisfied.
    return checker.checkIfSatisfied(orvautils::json::toValueMap(requirements).value());
}

using Requirements = GameTest;

TEST_F(Requirements, EachKindComparesItsOwnFactAboutThePlayer) {
    start(returningPlayer());
    InAppPurchaseManager::get().geoLocationCode.reset();
    // A fact that is not known fails its requirement, even with the quantifier "none".
    EXPECT_FALSE(satisfied(R"({"daysAfterPurchase": {}})"));
    EXPECT_FALSE(satisfied(R"({"geoLocation": {"quantifier": "none"}})"));

    ActiveConversationsState::get().chaptersRead = 5;
    SessionState::get().sessionNumAll = 9;
    UserPurchaseState::get().totalMoneySpent = 15;
    // Three and a half days count as 3 whole days, and the spare half keeps the result steady
    // while the test runs.
    UserPurchaseState::get().lastPurchaseTime = engine::Clock::now() - 3.5 * kSecondsPerDay;
    MarketingState::get().campaignType = "spring_video";
    MarketingState::get().networkName = "organic";
    InAppPurchaseManager::get().geoLocationCode = "DE";

    // Without a comparison the fact must be at least the value, so 5 chapters fail against 6,
    // while 5.9 passes because it is cut to 5. Unknown kinds and entries that are not objects are
    // ignored, but an unknown comparison such as "=>" fails. One failing kind fails the whole map.
    // Text is compared with regard to case. The ltv is not the plain sum spent, since 15 passes
    // for 9 and fails for 10. An empty list of values fails, and an unknown quantifier does not.
    const std::pair<const char*, bool> cases[] = {
        {R"({})", true},
        {R"({"notAKind": {"value": false}, "enabled": {}, "chaptersRead": "not an object"})", true},
        {R"({"enabled": {"value": false}, "chaptersRead": {}})", false},
        {R"({"chaptersRead": {"value": 5.9}})", true},
        {R"({"chaptersRead": {"value": 6}})", false},
        {R"({"chaptersRead": {"value": 1, "comparison": "=>"}})", false},
        {R"({"sessions": {"value": 9, "comparison": "=="}})", true},
        {R"({"sessions": {"value": 9, "comparison": "<"}})", false},
        {R"({"daysPlayed": {"value": 100000}})", false},
        {R"({"daysAfterPurchase": {"value": 3, "comparison": "=="}})", true},
        {R"({"ltv": {"value": 9}})", true},
        {R"({"ltv": {"value": 10}})", false},
        {R"({"userCategories": {"values": []}})", false},
        {R"({"campaignType": {"value": "spring", "comparison": "startsWith"}})", true},
        {R"({"network": {"value": "Organic"}})", false},
        {R"({"language": {"value": "en"}, "network": {"value": "nic", "comparison": "endsWith"}})", true},
        {R"({"countryCode": {"values": []}})", false},
        {R"({"geoLocation": {"values": ["US", "DE"]}})", true},
        {R"({"geoLocation": {"values": ["US", "DE"], "quantifier": "none"}})", false},
        {R"({"geoLocation": {"values": ["US", "CA"], "quantifier": "all", "comparison": "!="}})", true},
        {R"({"geoLocation": {"values": ["US"], "quantifier": "most"}})", true},
    };
    for (const auto& [requirements, expected] : cases) EXPECT_EQ(satisfied(requirements), expected) << requirements;
}

TEST(OwnRequirements, AreKnownOnlyToTheCheckerThatAddedThem) {
    RequirementsChecker own;
    own.addNewRequirement("moonIsFull", [](const engine::ValueMap&) { return false; });
    EXPECT_FALSE(satisfied(R"({"moonIsFull": {}})", own));
    EXPECT_TRUE(satisfied(R"({"moonIsFull": {}})"));
    // Only the named kind is looked at, so the false "enabled" does not count. The map has no
    // entry for "moonIsFull", so its function, which would say false, does not decide either.
    EXPECT_TRUE(
        own.checkIfSpecificRequirementSatisfied({{"enabled", engine::ValueMap{{"value", false}}}}, "moonIsFull"));
}

}  // namespace
