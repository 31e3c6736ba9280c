#pragma once

#include <string>
#include <string_view>

/// The name of a Frenzy picture of the seasonal decorations that show: their id followed by the suffix, such as
/// "12_frenzy_title_text.webp". Empty while none show, and then the layout's own picture stays.
std::string seasonalFrenzyArt(std::string_view suffix);
