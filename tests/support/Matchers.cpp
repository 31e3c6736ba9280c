/*
 * Builds matchers for one entry of a map, comparing numbers by their value as doubles and anything
 * else by ==.
 */
#include "tests/support/Matchers.h"

namespace {

bool isNumber(const engine::Value& value) {
    return value.isScalar() && !value.isString() && value.getType() != engine::Value::Type::Boolean;
}

MATCHER_P(IsSameValueAs, expected, std::string(negation ? "is not " : "is ") + expected.describe()) {
    // Integer 20 matches 20.0 through the doubles; where just one side is a number, == decides.
    return isNumber(arg) && isNumber(expected) ? arg.asDouble() == expected.asDouble() : arg == expected;
}

}  // namespace

testing::Matcher<const engine::ValueMap&> HasField(std::string key, engine::Value expected) {
    return testing::Contains(testing::Pair(std::move(key), IsSameValueAs(std::move(expected))));
}

testing::Matcher<const engine::ValueMap&> HasField(std::string key) {
    return testing::Contains(testing::Key(std::move(key)));
}
