#pragma once

namespace engine {
class Label;
}

/// The width that the label's text takes on one line, at its font's full size.
float naturalTextWidth(const engine::Label& label);
/// Narrows the label to its text, but never beyond `room`.
void fitLabelWidth(engine::Label& label, float room);
