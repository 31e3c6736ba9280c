#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

/// A progress event, posted by whichever screen ends a date with the meter full.
inline constexpr std::string_view kNotificationPerfectDateAchieved = "perfectDateAchieved";

/// A degree of success of a date.
struct DateStage {
    /// Its place among the stages.
    int index;
    float pointLimit;
    // While the points are below the limit: what the two endings of a date say, and what the missing points cost.
    std::string newText;
    std::string text;
    int perfectDatePriceGems;
};

/// The arithmetic of the date meter. The gauge is half a dial, so a perfect date reads 50 percent.
class DateMeterController : public engine::Ref {
public:
    /// What `calculateTreshold` answers when no stage is crossed.
    static constexpr float kNoTreshold = -1;

    static DateMeterController& get();
    /// Whether a date ends on the meter, which plays the ending itself, rather than in the end-of-date menu. It does
    /// where the content turns that on and no text thread is open.
    static bool endsDatesOnTheMeter();

    const engine::ValueMap& getParameters() const;
    /// In ascending order, and three at most.
    std::vector<DateStage> getStages() const;
    /// The first stage that the points fall short of; nothing for a perfect date.
    std::optional<DateStage> getMissedStage(float points) const;

    float getPercentage(float points) const;
    /// The percentage of the first stage that lies between two others.
    float calculateTreshold(float a, float b) const;
    /// How many stages have been reached.
    int getCurrentSuccessLevel(float points) const;
    /// The points that a perfect date still needs.
    float getDiffForLovePoint(float points) const;
    bool isPerfectDate(float points) const { return !getMissedStage(points); }
};
