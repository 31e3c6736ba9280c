/*
 * Turns date points into a stage, a gauge reading and the distance to a perfect date. Everything
 * rests on the "stages" list of the "dateMeter" parameters, which `getStages` rebuilds at each
 * call, so no state is kept here. The searches take the first stage that fits, and therefore need
 * the limits in ascending order.
 */
#include "story/meters/DateMeterController.h"

#include <algorithm>
#include <array>

#include "Base/content/Parameters.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

/// What the gauge reads at no points, and at the limit of each stage.
constexpr std::array<float, 4> kAnchors{0, 15, 35, 50};
// The floor of `getPercentage`, returned for no points and also when there are no stages.
constexpr float kLeastPercentage = 0.001f;

}  // namespace

bool DateMeterController::endsDatesOnTheMeter() {
    return boolForKey(Parameters::get().getParameters(), "datePolishEndRewardEnabled") && !TextingMenu::get(false);
}

const ValueMap& DateMeterController::getParameters() const {
    return Parameters::get().getSection("dateMeter");
}

std::vector<DateStage> DateMeterController::getStages() const {
    std::vector<DateStage> stages;
    for (const Value& value : valueVectorForKey(getParameters(), "stages")) {
        const ValueMap& stage = value.asValueMap();
        // The size is read before the stage is added, so the indices run 0, 1, 2 in the order of
        // the content.
        stages.push_back({.index = static_cast<int>(stages.size()),
                          .pointLimit = floatForKey(stage, "pointLimit"),
                          .newText = stringForKey(stage, "newText"),
                          .text = stringForKey(stage, "text"),
                          .perfectDatePriceGems = intForKey(stage, "perfectDatePriceGems")});
    }
    return stages;
}

std::optional<DateStage> DateMeterController::getMissedStage(float points) const {
    for (DateStage& stage : getStages()) {
        // Points equal to a limit have reached that stage. The list is this call's own copy, so
        // the stage can be moved out of it.
        if (points < stage.pointLimit) return std::move(stage);
    }
    return std::nullopt;
}

// Each stage fills its own stretch between two anchors in proportion. With limits of 30, 60 and
// 100, 45 points fill the first stage, which gives 15, and half of the second, which gives 15 +
// 0.5 * 20 = 25.
float DateMeterController::getPercentage(float points) const {
    float percentage = 0;
    float previousLimit = 0;
    for (const DateStage& stage : getStages()) {
        // Stops once the points lie within the stages already counted. The second test keeps
        // `kAnchors[stage.index + 1]` within the array: a fourth stage, index 3, would read past
        // its end.
        if (points <= previousLimit || stage.index + 1 >= std::ssize(kAnchors)) break;
        // Two equal limits cannot divide by zero, because points above the earlier limit then take
        // the share 1.
        const float share =
            points >= stage.pointLimit ? 1 : (points - previousLimit) / (stage.pointLimit - previousLimit);
        percentage = kAnchors[stage.index] + share * (kAnchors[stage.index + 1] - kAnchors[stage.index]);
        previousLimit = stage.pointLimit;
    }
    return std::max(percentage, kLeastPercentage);
}

// Takes gauge percentages, not points, in either order. The lower end is excluded and the upper
// included: 10 to 20 crosses 15, but 15 to 20 does not. A leap from 10 to 40 answers 15, the first
// of the two it crosses.
float DateMeterController::calculateTreshold(float a, float b) const {
    for (const DateStage& stage : getStages()) {
        const float anchor = getPercentage(stage.pointLimit);
        if (std::min(a, b) < anchor && anchor <= std::max(a, b)) return anchor;
    }
    return kNoTreshold;
}

// The index of the missed stage equals the number of stages before it, all of them reached. With
// limits of 30, 60 and 100, 60 points give level 2.
int DateMeterController::getCurrentSuccessLevel(float points) const {
    const auto missed = getMissedStage(points);
    return missed ? missed->index : static_cast<int>(getStages().size());
}

// Negative once the points exceed the last limit. Without stages the limit counts as 0.
float DateMeterController::getDiffForLovePoint(float points) const {
    const auto stages = getStages();
    return (stages.empty() ? 0 : stages.back().pointLimit) - points;
}
