#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/Forward.h"

// Fitting labels to their texts, and setting them in a row with icons. A node's width here is that of its bounding box.

/// The width that the label's text takes on one line. The label itself is not disturbed.
float getLabelTextWidth(const engine::Label& label);

/// Writes the amount to the right of its icon and sizes the label's parent to the pair, shrinking the parent when that
/// is wider than the screen. A second label, if any, repeats the amount just right of the parent.
void setRewardLabel(int amount, engine::Label& label, engine::Label* secondLabel, engine::Node& icon);

/// Centres the row "text, icon, amount" in `totalWidth`, narrowing the text when the row would not fit.
void adjustTextWithIconAndAmount(engine::Label& textLabel, engine::Node& icon, engine::Label& amountLabel, int amount,
                                 float totalWidth);

// These three put the second item after the first and end the container there. A container anchored at its middle
// thus centres the pair.

void centerIconAndLabel(engine::Node& container, engine::Node& icon, engine::Label& label, float spacing,
                        bool iconFirst);
void centerTwoLabels(engine::Node& container, engine::Label& first, engine::Label& second, float spacing);
/// The second node's present x counts as extra spacing, so each call moves it further.
void centerTwoNodes(engine::Node& container, engine::Node& first, engine::Node& second, float spacing);

/// Sets the pieces side by side, `gap` apart, and centres the row in their parent, which holds them all; a row wider
/// than the parent shrinks to fit it. A label counts as wide as its text, which starts at the label's left edge: so a
/// text that grows later, such as a countdown's, grows into the room after it rather than shrinking.
void centerRow(std::initializer_list<engine::Node*> pieces, float gap);

/// Shifts a node and the label after it to the middle of the label's parent, narrowing a label that sticks out.
void centerNodeAndLabel(engine::Node& node, engine::Label& label);

/// Fits the label to its text and stretches the line over `crossedText`, with which that text ends.
void setAmountLabelWithCrossEnd(std::string_view crossedText, engine::Label& label, engine::Node& crossLine);

void replaceTextInLabel(engine::Label& label, std::string_view search, std::string_view replacement, bool all = false);
