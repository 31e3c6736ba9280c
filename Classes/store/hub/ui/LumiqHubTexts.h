#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/Value.h"

class QELLayer;

/// Fills labels from a map of the web shop's texts, which are English keys: each pair names a key of the map and the
/// label that shows its translation. A missing key gives an empty label.
///
///     setLabelsFromTexts(*this, texts, {{"title", "titleLabel"}, {"buttonText", "confirmBtnLabel"}});
void setLabelsFromTexts(QELLayer& screen, const engine::ValueMap& texts,
                        std::initializer_list<std::pair<std::string_view, std::string_view>> keysToLabels);
