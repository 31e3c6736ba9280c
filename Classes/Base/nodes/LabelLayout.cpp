/*
 * Fits labels to their texts and sets them beside icons, amounts and other nodes. A text's width
 * comes from measuring a clone, so the label on screen is not disturbed; the result then goes into
 * label dimensions, positions and container widths. Placing works from bounding boxes, which
 * include a node's scale. Whatever changes a label's text, dimensions or scale must therefore come
 * before the step that reads its width.
 */
#include "Base/nodes/LabelLayout.h"

#include <algorithm>

#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace {

/// The room that a reward row leaves free on screen, in widths of its icon.
constexpr float kRewardMargin = 0.25f;
// The line through a text is 4% longer than the text: 104 for a text 100 wide.
constexpr float kCrossLineOverhang = 1.04f;
/// The room between a text and the icon after it, in widths of the icon.
constexpr float kIconGap = 0.25f;

float widthOf(const Node& node) {
    return node.getBoundingBox().size.width;
}

// Measures a clone that carries the given text. The text goes in untranslated, since it is what a
// label already shows or is about to show.
float measure(const Label& label, std::string_view text, Size dimensions = {}) {
    return widthOf(*cloneLabelTTF(label, LocalizedText::createWithoutTranslating(std::string(text)), dimensions));
}

void setDimensionWidth(Label& label, float width) {
    label.setDimensions(width, label.getDimensions().height);
}

void fitToText(Label& label) {
    setDimensionWidth(label, getLabelTextWidth(label));
}

// Width 0 lets the box follow the new number instead of an earlier, fixed width. Callers rely on
// this when they read the label's box as the width of the amount.
void showAmount(Label& label, int amount, float height) {
    label.setString(LocalizedText::createEmpty());
    label.setDimensions(0, height);
    label.setString(LocalizedText::createFromInteger(amount));
}

// Both positions are taken as left edges, so the nodes need a horizontal anchor of 0. With the
// first at 10 and 30 wide, a gap of 5 puts the second at 45.
void placeAfter(const Node& first, Node& second, float gap) {
    second.setPositionX(first.getPositionX() + widthOf(first) + gap);
}

void endAfter(const Node& last, Node& container, float gap) {
    setContentWidth(container, last.getPositionX() + widthOf(last) + gap);
}

/// The width that a piece of a row takes: a label's text, or the whole of anything else.
float rowWidthOf(const Node& piece) {
    // The text is measured without the label's scale, which is multiplied in here; a bounding box
    // has it already.
    const auto* label = dynamic_cast<const Label*>(&piece);
    return label ? getLabelTextWidth(*label) * label->getScaleX() : widthOf(piece);
}

}  // namespace

float getLabelTextWidth(const Label& label) {
    return measure(label, label.getString(), {0, label.getDimensions().height});
}

void setRewardLabel(int amount, Label& label, Label* secondLabel, Node& icon) {
    // Read once, up front, because the second label is given the first one's height.
    const float height = label.getDimensions().height;
    showAmount(label, amount, height);

    Node& row = *label.getParent();
    const float rowWidth = widthOf(label) + widthOf(icon);
    setContentWidth(row, rowWidth);
    // The two anchors face outward, so the pair fills the row exactly: an icon of 40 and an amount
    // of 60 take 0 to 40 and 40 to 100 in a row of 100.
    label.setAnchorPoint(anchor::kRight);
    label.setPositionX(rowWidth);
    icon.setAnchorPoint(anchor::kLeft);
    icon.setPositionX(0);

    const float margin = kRewardMargin * widthOf(icon);
    const float screenWidth = QELDeviceInfo::getDeviceSize().width;
    // The scale applies to margin and row together. With a margin of 10, a row of 390 and a screen
    // of 320 it is 320 / 400 = 0.8, which makes the row 312 wide and leaves 8 free.
    if (margin + widthOf(row) > screenWidth) row.setScale(screenWidth / (margin + rowWidth));

    if (!secondLabel) return;
    showAmount(*secondLabel, amount, height);
    // Read after the scaling, since the box shrinks with the row. The edge is in the space of the
    // row's parent, so the second label has to be placed in that space too.
    secondLabel->setPositionX(row.getBoundingBox().maxX());
}

void adjustTextWithIconAndAmount(Label& textLabel, Node& icon, Label& amountLabel, int amount, float totalWidth) {
    showAmount(amountLabel, amount, amountLabel.getDimensions().height);

    const float gap = kIconGap * widthOf(icon);
    const float used = widthOf(amountLabel) + widthOf(icon) + gap;
    const float natural = getLabelTextWidth(textLabel) * textLabel.getScaleX();
    const float textWidth = natural < 0 ? 0 : std::min(totalWidth - used, natural);
    setLabelTTFFontSize(textLabel, getLabelTTFFontSize(amountLabel));
    // Dimensions are unscaled, whereas textWidth is the width as seen in the row.
    setDimensionWidth(textLabel, textWidth / textLabel.getScaleX());

    // Each piece is placed by its left edge, whatever its anchor.
    const auto placeAt = [](Node& piece, float left, float width) {
        piece.setPositionX(left + piece.getAnchorPoint().x * width);
    };
    // With a total of 300, an amount of 50, an icon of 40 and a gap of 10, a text of 120 leaves 80
    // over. The text then runs from 40 to 160, the icon from 170 to 210 and the amount from 210 to
    // 260.
    const float left = (totalWidth - used - textWidth) / 2;
    placeAt(textLabel, left, textWidth);
    placeAt(icon, left + textWidth + gap, widthOf(icon));
    placeAt(amountLabel, left + textWidth + gap + widthOf(icon), widthOf(amountLabel));
}

void centerIconAndLabel(Node& container, Node& icon, Label& label, float spacing, bool iconFirst) {
    const Vec2 iconAnchor = icon.getAnchorPoint();
    const Vec2 labelAnchor = label.getAnchorPoint();
    // Left anchors for the time of the placing, because placeAfter and endAfter count from left
    // edges. The vertical anchors stay as they are.
    icon.setAnchorPoint({0, iconAnchor.y});
    label.setAnchorPoint({0, labelAnchor.y});
    fitToText(label);

    Node& first = iconFirst ? icon : label;
    Node& second = iconFirst ? label : icon;
    placeAfter(first, second, spacing);
    endAfter(second, container, spacing);

    // Gives the anchors back without moving anything; a plain setAnchorPoint would shift each
    // piece by its anchor's share of its width.
    changeAnchorPoint(icon, iconAnchor);
    changeAnchorPoint(label, labelAnchor);
}

void centerTwoLabels(Node& container, Label& first, Label& second, float spacing) {
    // Fitting comes first because the second label's place and the container's end depend on the
    // fitted widths.
    fitToText(first);
    fitToText(second);
    placeAfter(first, second, spacing);
    endAfter(second, container, spacing);
}

void centerTwoNodes(Node& container, Node& first, Node& second, float spacing) {
    placeAfter(first, second, second.getPositionX() + spacing);
    endAfter(second, container, spacing);
}

void centerRow(std::initializer_list<Node*> pieces, float gap) {
    // The first piece supplies the parent below, and a size of 0 minus 1 would wrap round.
    if (pieces.size() == 0) return;
    float total = gap * static_cast<float>(pieces.size() - 1);
    for (Node* piece : pieces) {
        if (auto* label = dynamic_cast<Label*>(piece)) {
            label->setHorizontalAlignment(TextHAlignment::Left);
            const float text = getLabelTextWidth(*label);
            // Widens a box that is too narrow for its text but keeps a wider one, so that the text
            // has room to grow.
            if (label->getDimensions().width < text) setDimensionWidth(*label, text);
        }
        total += rowWidthOf(*piece);
    }

    const float room = (*pieces.begin())->getParent()->getContentSize().width;
    const float shrink = total > room ? room / total : 1;
    // In a room of 300, pieces of 100 and 80 with a gap of 20 total 200 and start at 50 and 170. A
    // total of 400 gives a shrink of 0.75, and the row fills the room from 0.
    float left = (room - total * shrink) / 2;
    for (Node* piece : pieces) {
        if (shrink < 1) piece->setScale(piece->getScaleX() * shrink, piece->getScaleY() * shrink);
        // The anchor refers to the whole box, but the next piece follows the text. A label with a
        // box of 120, a text of 80 and a middle anchor stands at left + 60, while left advances by
        // 80 plus the gap.
        piece->setPositionX(left + piece->getAnchorPoint().x * widthOf(*piece));
        left += rowWidthOf(*piece) + gap * shrink;
    }
}

void centerNodeAndLabel(Node& node, Label& label) {
    const float room = label.getParent()->getContentSize().width;
    const float right = label.getPositionX() + widthOf(label);
    // The label's x is taken as its left edge. In a room of 200, a label at 50 that is 180 wide is
    // cut to 150 and nothing moves; one that ends at 160 moves right by 20, together with the
    // node.
    if (right > room) return setDimensionWidth(label, room - label.getPositionX());

    moveNodeByOffset(node, (room - right) / 2, 0);
    moveNodeByOffset(label, (room - right) / 2, 0);
}

void setAmountLabelWithCrossEnd(std::string_view crossedText, Label& label, Node& crossLine) {
    const float width = measure(label, label.getString());
    setDimensionWidth(label, width);

    const float crossed = measure(label, crossedText);
    const float lineWidth = crossLine.getContentSize().width;
    // The crossed text is the tail of the label. With 100 for the whole and 40 for the tail, the
    // middle of the line goes to 80, counted from the label's left edge.
    crossLine.setPositionX(width - crossed / 2);
    // Worked out from the unscaled length, so a repeated call does not add to the earlier stretch.
    // A line without length would divide by zero.
    if (lineWidth > 0) crossLine.setScaleX(crossed / lineWidth * kCrossLineOverhang);
}

// The dimensions stay as they were, so a label that was fitted to its old text has to be fitted
// again.
void replaceTextInLabel(Label& label, std::string_view search, std::string_view replacement, bool all) {
    auto text = LocalizedText::createWithoutTranslating(label.getString());
    text.replace(search, replacement, all);
    label.setString(text);
}
