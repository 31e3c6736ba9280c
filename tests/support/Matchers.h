#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/core/Value.h"
#include "tests/support/Printers.h"

/// Matches a value map that has this value under the key. A number matches whatever its kind; a text is never a number.
///
///     EXPECT_THAT(server.requests(RequestType::TextingMediaPurchased), ElementsAre(HasField("costGems", 20)));
testing::Matcher<const engine::ValueMap&> HasField(std::string key, engine::Value expected);

/// Matches a value map that has the key, whatever its value.
testing::Matcher<const engine::ValueMap&> HasField(std::string key);
