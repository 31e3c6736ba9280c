/*
 * Measures a label's text on a scratch copy without dimensions, so that nothing wraps it, and
 * narrows the original to the result.
 */
#include "dating_experiences/postcards/PostcardLabels.h"

#include <algorithm>

#include "engine/text/Label.h"

using namespace engine;

float naturalTextWidth(const Label& label) {
    TextStyle style = label.getStyle();
    style.dimensions = Size();
    const Label* measure = Label::create(DisplayText(label.getString()), style);
    return measure->getContentSize().width;
}

void fitLabelWidth(Label& label, float room) {
    // Text 80 wide in a room of 200 gives 80; text 300 wide gives 200.
    label.setDimensions(std::min(room, naturalTextWidth(label)), label.getContentSize().height);
}
