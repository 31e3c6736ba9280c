/*
 * Adds a picture to the generic dialog and rearranges the texts to leave room for it. The base
 * initialisation fills and fits the texts first, and only then is the icon put in its frame.
 * Afterwards the creator may shift the icon or lower it into the card, which lengthens the card
 * above the texts.
 */
#include "settings/popups/IconGenericPopup.h"

#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/NodeTree.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kIconTag = 234;
constexpr Size kTitleSize{540, 84};
constexpr float kDescriptionDrop = 100;
constexpr float kDescriptionPadding = 12;

}  // namespace

IconGenericPopup* IconGenericPopup::create(Node* icon, LocalizedText title, LocalizedText description,
                                           LocalizedText confirm, Callback onConfirm, LocalizedText cancel,
                                           Callback onCancel, bool fit) {
    return createObjectFunction<IconGenericPopup>(icon, std::move(title), std::move(description), std::move(confirm),
                                                  std::move(onConfirm), std::move(cancel), std::move(onCancel), fit);
}

bool IconGenericPopup::init(Node* icon, LocalizedText title, LocalizedText description, LocalizedText confirm,
                            Callback onConfirm, LocalizedText cancel, Callback onCancel, bool fit) {
    // This already calls the `setText` below, at a time when `icon_` is still null, so the text
    // layout must not depend on the icon.
    if (!BaseGenericPopup::init(std::move(title), std::move(description), std::move(confirm), std::move(onConfirm),
                                std::move(cancel), std::move(onCancel))) {
        return false;
    }
    icon_ = icon;
    setIcon(fit);
    return true;
}

void IconGenericPopup::setIcon(bool fit) {
    // A null icon is allowed: the frame stays empty and the other icon methods return without
    // effect.
    if (!icon_) return;
    Node& frame = node("iconNode");
    if (fit) scaleNodeToFitInsideSize(*icon_, frame.getContentSize());
    icon_->setAnchorPoint(anchor::kCenter);
    icon_->setTag(kIconTag);
    frame.addChild(icon_);
    setIconRelativePosition(anchor::kCenter);
}

void IconGenericPopup::setIconRelativePosition(Vec2 fractions) {
    // Fractions of 0.5 and 0.5 give the frame's centre, whatever its size.
    if (icon_) icon_->setPosition(node("iconNode").getContentSize().at(fractions));
}

void IconGenericPopup::setIconInsideCard(float overhang) {
    if (!icon_) return;
    Node& card = rootNode();
    const float iconTop = icon_->convertToOtherNodeSpace(card, {0, icon_->getContentSize().height}).y;
    // How far the icon stands too high: with its top at 1000, a card 900 high and a scaled
    // overhang of 40, the drop is 60. Below 1 it is already low enough.
    const float drop = iconTop - card.getContentSize().height - scaled(overhang);
    if (drop < 1) return;
    // The band opens at the top of the texts, which keep their distance from the icon's bottom edge.
    Label& description = node<Label>("descriptionLabel");
    const float textTop = description.convertToOtherNodeSpace(card, {0, description.getContentSize().height}).y;
    insertHorizontalBand(card, textTop, drop);
    // The drop is in the card's units but the position is in the parent's, hence the division: 60
    // under a parent scaled by 1.5 is 40.
    icon_->setPositionY(icon_->getPositionY() - drop / icon_->getParent()->getScaleY());
}

void IconGenericPopup::setText() {
    BaseGenericPopup::setText();
    if (!title_.text.empty()) setTitleLabelDimensions();
    // Fitting comes last because it takes the description's dimensions as the available room, and
    // `setTitleLabelDimensions` changes them.
    fitCardToDescription();
}

/// The icon takes the title's place, so title and description share the room below it.
void IconGenericPopup::setTitleLabelDimensions() {
    Node& textArea = node("textNode");
    const float middle = textArea.getContentSize().height / 2;

    Node& title = node("titleNode");
    // The title moves under the text area first, because the position set next is meant in that
    // node's coordinates.
    changeNodeParent(title, textArea);
    title.setPositionY(middle);
    node<Label>("titleLabel").setDimensions(scaled(kTitleSize));

    node("descriptionNode").setPositionY(middle - kDescriptionDrop);
    Label& description = node<Label>("descriptionLabel");
    // The height follows the description's parent, less the padding, while the width stays as
    // drawn: a parent 400 high and a scaled padding of 12 leave 388.
    const float height = description.getParent()->getContentSize().height - scaled(kDescriptionPadding);
    description.setDimensions(description.getDimensions().width, height);
}
