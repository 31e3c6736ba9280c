#pragma once

#include "engine/text/Label.h"

// Labels by font name, as layouts and screens give it: with or without its ".ttf".

namespace engine {

/// The name with its ".ttf".
std::string fontFileName(std::string_view fontName);

Label* createLabelTTF(const DisplayText& text, std::string_view fontName, float fontSize, Size dimensions = {},
                      TextHAlignment horizontal = TextHAlignment::Left, TextVAlignment vertical = TextVAlignment::Top);

/// A new label with the font, font size and alignments of another. Handy for measuring.
Label* cloneLabelTTF(const Label& label, const DisplayText& text, Size dimensions = {});

const std::string& getLabelTTFFontName(const Label& label);
float getLabelTTFFontSize(const Label& label);

void setLabelTTFFontName(Label& label, std::string_view fontName);
void setLabelTTFFontSize(Label& label, float fontSize);
void setLabelTTFFontNameAndSize(Label& label, std::string_view fontName, float fontSize);

}  // namespace engine
