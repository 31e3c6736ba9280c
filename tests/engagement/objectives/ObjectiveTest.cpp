/*
 * Tests how an objective counts events, without any screen. A Counter is built from a piece of
 * JSON and either listens to notifications through addObservers() or has its filters asked
 * directly with checkWithFilterDict(). An event counts when its name matches trackingEvent and it
 * passes the text, number and parameter filters. The count is then measured against the current
 * level to give the need, the percentage and whether the objective is finished.
 */
#include "Base/events/ProgressEvents.h"
#include "Base/util/JsonHelpers.h"
#include "engagement/objectives/ObjectiveLevel.h"
#include "engagement/objectives/ObjectiveWithLevels.h"
#include "tests/Base/GroundFloorTest.h"

using engine::ValueMap, engine::ValueVector;

namespace {

ValueMap json(std::string_view text) {
    // value() expects the text to parse, so a slip in a test's JSON shows up here and not as an
    // empty profile.
    return orvautils::json::toValueMap(text).value();
}

using LevelsProfile = ObjectiveWithLevelsProfile<ObjectiveLevel>;

/// Counts "swipe" through the filters that a test gives, and remembers how often it was told of a change.
class Counter : public ObjectiveWithLevels<LevelsProfile> {
public:
    // The argument is a run of JSON fields without outer braces. It is set after a comma, so it
    // must not be empty.
    explicit Counter(std::string_view profile)
        : profile_(json(R"({"profileId": 1, "trackingEvent": "swipe", )" + std::string(profile) + "}")) {}

    // The base class calls this after an event has changed the objective, so a filtered or ignored
    // event leaves the number alone.
    void eventProcessedSuccesfully() override { ++changes; }
    // Points into this object, so the profile lives just as long as the counter.
    const LevelsProfile* getProfile() const override { return &profile_; }

    int changes = 0;

private:
    LevelsProfile profile_;
};

using Objectives = GroundFloorTest;

TEST_F(Objectives, AnAddingEventCountsEvenNothingAndAReplacingOneOnlyWhenLarger) {
    Counter counter(R"("levels": [{"amount": 10}])");
    counter.addObservers();
    // Adding 3 and then 0 gives a count of 3 but two changes, since an added 0 is still processed.
    // The third event would replace 3 with 3, which is not larger, so it is ignored.
    sendEventNotification("swipe", 3);
    sendEventNotification("swipe", 0);
    sendEventNotification("swipe", 3, {}, kNoNumberFilter, /*setValueIfLarger=*/true);
    EXPECT_EQ(counter.currentCount, 3);
    EXPECT_EQ(counter.changes, 2);

    sendEventNotification("swipe", 7, {}, kNoNumberFilter, /*setValueIfLarger=*/true);
    EXPECT_EQ(counter.currentCount, 7);
    EXPECT_EQ(counter.changes, 3);

    // None of these three may count: another event's name, the right name without any event data,
    // and the right event after the observers were removed.
    sendEventNotification("match", 5);
    postNotification("swipe");
    counter.removeObservers();
    sendEventNotification("swipe", 5);
    EXPECT_EQ(counter.currentCount, 7);
    EXPECT_EQ(counter.changes, 3);
}

TEST_F(Objectives, TheTextFilterIgnoresLetterCaseAndNeedsTheSendersFilter) {
    Counter counter(R"("eventFilter": "Right")");
    // An empty or missing filter on the sender's side fails as a wrong one does: once the profile
    // asks for a text, the event has to supply it.
    for (const auto& [event, passes] : {std::pair{R"({"eventFilter": "rIGHT"})", true},
                                        {R"({"eventFilter": "left"})", false},
                                        {R"({"eventFilter": ""})", false},
                                        {"{}", false}}) {
        EXPECT_EQ(counter.checkWithFilterDict(json(event)), passes) << event;
    }
}

TEST_F(Objectives, TheNumberFilterListsTheNumbersAndLetsAnEventWithoutOneThrough) {
    Counter counter(R"("eventFilterNum": [3, 5])");
    // Unlike the text filter, a missing number passes. A number that is given has to be in the
    // list, sign included.
    for (const auto& [event, passes] : {std::pair{R"({"eventNumberFilter": 5})", true},
                                        {R"({"eventNumberFilter": 4})", false},
                                        {R"({"eventNumberFilter": -3})", false},
                                        {"{}", true}}) {
        EXPECT_EQ(counter.checkWithFilterDict(json(event)), passes) << event;
    }
}

TEST_F(Objectives, ParameterFiltersCompareNumbersAtSinglePrecisionAndTextsAsTheyAre) {
    struct Case {
        const char* filter;
        ValueMap parameters;
        bool passes;
    };
    // The event's value is rounded to single precision. 2.5 survives that unchanged and equals
    // 2.5, but 0.1 becomes slightly larger, so it fails "==" and passes ">=". A number in quotes
    // still compares with a numeric parameter, an empty text is the start and end of any text, and
    // true is not taken for 1. An unknown comparison or a missing parameter fails.
    const Case cases[] = {
        {R"("value": 2.5, "comparison": "==")", {{"x", 2.5}}, true},
        {R"("value": 0.1, "comparison": "==")", {{"x", 0.1}}, false},
        {R"("value": 0.1, "comparison": ">=")", {{"x", 0.1}}, true},
        {R"("value": "3", "comparison": "<")", {{"x", 2}}, true},
        {R"("value": "3", "comparison": "<")", {{"x", 3u}}, false},
        {R"("value": 3, "comparison": "~")", {{"x", 3}}, false},
        {R"("value": "ab", "comparison": "startsWith")", {{"x", "abc"}}, true},
        {R"("value": "ab", "comparison": "==")", {{"x", "abc"}}, false},
        {R"("value": "", "comparison": "startsWith")", {{"x", "abc"}}, true},
        {R"("value": "", "comparison": "endsWith")", {{"x", "abc"}}, true},
        {R"("value": "abc", "comparison": "<")", {{"x", "abc"}}, false},
        {R"("value": 1, "comparison": "==")", {{"x", true}}, false},
        {R"("value": 1, "comparison": "==")", {{"y", 1}}, false},
        {R"("value": 1, "comparison": "==")", {}, false},
    };
    for (const Case& test : cases) {
        Counter counter(std::string(R"("eventFilters": {"x": {)") + test.filter + "}}");
        ValueMap event{{"eventAmount", 1}};
        // With no parameters the key is left out altogether, so the last case covers an event that
        // has no parameter map at all.
        if (!test.parameters.empty()) event["eventParameters"] = test.parameters;
        EXPECT_EQ(counter.checkWithFilterDict(event), test.passes) << test.filter;
    }
}

TEST_F(Objectives, ParametersGoThroughTheMapFormOfTheSender) {
    Counter counter(R"("eventFilters": {"npcId": {"value": 7, "comparison": "=="}})");
    counter.addObservers();
    // The filter lets just this event through: the second has another npcId and the third has
    // none, so the count is 2 and not 6.
    sendEventNotification("swipe", ValueMap{{"npcId", 7}}, 2);
    sendEventNotification("swipe", ValueMap{{"npcId", 8}}, 2);
    sendEventNotification("swipe", ValueMap(), 2);
    EXPECT_EQ(counter.currentCount, 2);
}

TEST_F(Objectives, LevelsSetTheNeedAndThePercentage) {
    Counter counter(R"("levels": [{"amount": 4, "rewardGems": 10}, {"amount": 8}])");
    EXPECT_EQ(counter.getProfile()->levels[0].rewardGems, 10);
    // At level 0 the need is 4, so 3 gives 75 percent. Going over is capped, 9 of 4 being 100, but
    // a negative count is not raised to 0: -2 of 4 gives -50.
    counter.currentCount = 3;
    EXPECT_EQ(counter.getNeeded(), 4);
    EXPECT_FLOAT_EQ(counter.getPercentage(), 75);
    counter.currentCount = 9;
    EXPECT_FLOAT_EQ(counter.getPercentage(), 100);
    counter.currentCount = -2;
    EXPECT_FLOAT_EQ(counter.getPercentage(), -50);

    // A level past the end of the list counts as finished, and the need stays at the last level's
    // 8 instead of reading outside the list.
    counter.currentLevel = 5;
    EXPECT_TRUE(counter.isFinished());
    EXPECT_EQ(counter.getNeeded(), 8);
    EXPECT_FLOAT_EQ(counter.getPercentage(), 100);

    // Without levels there is nothing left to reach, so it is finished from the start. The need
    // falls back to 1, not 0.
    Counter empty(R"("levels": [])");
    EXPECT_TRUE(empty.isFinished());
    EXPECT_EQ(empty.getNeeded(), 1);
}

}  // namespace
