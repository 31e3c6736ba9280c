#pragma once

#include <string>

#include "Base/values/ValueAccessors.h"

/// One question that the player answers for the AI characters, as the parameters' "playerProfileFields" configure it.
/// A view of the parameters' own map, which outlives every screen. The key "Name" stands for the player's own name.
class AIPlayerProfileFieldParameters {
public:
    static constexpr std::string_view kNameKey = "Name";

    explicit AIPlayerProfileFieldParameters(const engine::ValueMap& field) : field_(&field) {}

    std::string getKey() const { return stringForKey(*field_, "key"); }
    /// An English text key, translated where it is shown.
    std::string getName() const { return stringForKey(*field_, "name"); }
    std::string getPlaceholder() const { return stringForKey(*field_, "placeholder"); }
    bool isRequired() const { return boolForKey(*field_, "required"); }
    /// A regular expression that the whole answer must match; empty for any.
    std::string getInputRegexCheck() const { return stringForKey(*field_, "inputRegexCheck"); }
    std::string getInputWarningText() const { return stringForKey(*field_, "inputWarningText"); }

private:
    const engine::ValueMap* field_;
};
