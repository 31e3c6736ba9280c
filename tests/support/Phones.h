#pragma once

#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/Geometry.h"

/// A phone's screen and the game's language, for a test that looks at a screen on both phones that the game is drawn
/// for, in English and in Spanish, whose words run longest.
using PhoneAndLanguage = std::tuple<engine::Size, std::string>;

inline auto everyPhoneAndLanguage() {
    return testing::Combine(testing::Values(engine::Size(828, 1792), engine::Size(750, 1334)),
                            testing::Values(std::string("en"), std::string("es")));
}

/// "Tall", "Short_Spanish" and the like.
inline std::string phoneAndLanguageName(const testing::TestParamInfo<PhoneAndLanguage>& info) {
    return std::string(std::get<0>(info.param).height > 1500 ? "Tall" : "Short") +
           (std::get<1>(info.param) == "en" ? "" : "_Spanish");
}
