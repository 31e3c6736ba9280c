/*
 * Creates, copies and changes labels by font name, keeping no state and working through Label's
 * public methods. Names are completed on the way in, so a font set here reads back with its
 * ending.
 */
#include "engine/text/LabelTTF.h"

namespace engine {

std::string fontFileName(std::string_view fontName) {
    // A name that already ends in ".ttf" stays as it is, which lets cloneLabelTTF pass on a
    // complete name. The comparison is case-sensitive.
    return std::string(fontName).append(fontName.ends_with(".ttf") ? "" : ".ttf");
}

Label* createLabelTTF(const DisplayText& text, std::string_view fontName, float fontSize, Size dimensions,
                      TextHAlignment horizontal, TextVAlignment vertical) {
    return Label::create(text, {fontFileName(fontName), fontSize, dimensions, horizontal, vertical});
}

Label* cloneLabelTTF(const Label& label, const DisplayText& text, Size dimensions) {
    // Colour, effects, overflow and a bitmap font are not carried over, so measurements of the
    // copy leave them out.
    return createLabelTTF(text, label.getFontName(), label.getFontSize(), dimensions, label.getHorizontalAlignment(),
                          label.getVerticalAlignment());
}

const std::string& getLabelTTFFontName(const Label& label) {
    return label.getFontName();
}

float getLabelTTFFontSize(const Label& label) {
    return label.getFontSize();
}

void setLabelTTFFontName(Label& label, std::string_view fontName) {
    label.setFontName(fontFileName(fontName));
}

void setLabelTTFFontSize(Label& label, float fontSize) {
    label.setFontSize(fontSize);
}

void setLabelTTFFontNameAndSize(Label& label, std::string_view fontName, float fontSize) {
    setLabelTTFFontName(label, fontName);
    setLabelTTFFontSize(label, fontSize);
}

}  // namespace engine
