#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace engine {
class Label;
}

// The colours that an offer's parameters may give the labels of its popup, each a text "r, g, b" under its own key.

/// Gives the label the colour under the key, fully opaque; a missing key leaves the layout's colour.
void tintOfferLabel(engine::Label& label, const engine::ValueMap& colours, std::string_view key);
/// Gives the label a shadow of the colour under the key (white without it), where its own shadow falls, unblurred.
void shadeOfferLabel(engine::Label& label, const engine::ValueMap& colours, std::string_view key);
