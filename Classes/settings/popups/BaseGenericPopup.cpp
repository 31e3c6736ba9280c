/*
 * Runs a dialog from layout to answer. Initialisation stores the texts and callbacks, then lets
 * virtual steps place the card and fill it, so a subclass can resize the card around its text.
 * Buttons and outside touches lead to a confirm, a cancel or a plain exit, and the two answers
 * pass through one helper that closes the dialog before running the chosen callback. Callbacks are
 * moved out of their members before they run, which keeps a second path from running them again.
 */
#include "settings/popups/BaseGenericPopup.h"

#include <algorithm>

#include "Base/animation/AnimationController.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/nodes/NodeLayout.h"
#include "engine/text/Label.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace {

constexpr float kOverlayFadeDuration = 0.25f;
constexpr float kLoneButtonScale = 1.1f;
// A card that grows with a long text stays this far from the screen's top and bottom, clear of the header's exit
// button; past that, the text shrinks to fit.
constexpr float kScreenClearance = 160;

}  // namespace

bool BaseGenericPopup::init(LocalizedText titleText, LocalizedText descriptionText, LocalizedText confirm,
                            Callback onConfirm, LocalizedText cancel, Callback onCancel) {
    // The layout comes first, since every step below looks up its nodes by name.
    if (!initLayout()) return false;
    title_ = std::move(titleText);
    description_ = std::move(descriptionText);
    confirmText_ = std::move(confirm);
    cancelText_ = std::move(cancel);
    confirmCallback = std::move(onConfirm);
    cancelCallback = std::move(onCancel);
    // The order matters to subclasses: their `setText` may measure and resize the card, and needs
    // the texts stored above. These calls are virtual, so an override runs before the subclass's
    // own initialisation continues.
    setSizesAndPositions();
    setText();
    setButtons();
    return true;
}

bool BaseGenericPopup::initLayout() {
    return initPopup(getPlistName(), {.backdrop = Backdrop::None, .entrance = Entrance::None});
}

void BaseGenericPopup::setSizesAndPositions() {
    rootNode().setPositionY(QELDeviceInfo::getDeviceSize().height / 2);
}

void BaseGenericPopup::setText() {
    // The argument says whether to keep the title, so an empty text passes false and hides the
    // node.
    hideTitleNode(!title_.text.empty());
    if (!title_.text.empty()) node<Label>("titleLabel").setString(title_);
    node<Label>("descriptionLabel").setString(description_);
}

void BaseGenericPopup::fitCardToDescription(float margin) {
    Label& label = node<Label>("descriptionLabel");
    const Size room = label.getDimensions();
    // A copy of the label with the same width and a height of 0 is laid out to find how tall the
    // wrapped text is, without disturbing the label itself.
    const float lines = cloneLabelTTF(label, DisplayText(label.getString()), {room.width, 0})->getContentSize().height;
    const float wanted = lines + 2 * scaled(margin);
    if (wanted > room.height) return growCardFor(label, wanted - room.height);
    const float height = wanted;
    // With room for 300, a text of 200 and no margin, half is 50: the label shrinks to 200 and the
    // card loses two bands of 50. Less than one point on each side is not worth a cut.
    const float half = (room.height - height) / 2;
    if (half < 1) return;
    label.setDimensions(room.width, height);
    Node& card = rootNode();
    // Measured after the label has its new height. One band reaches down to the text's top edge,
    // the other starts at its foot.
    const float top = label.convertToOtherNodeSpace(card, {0, height}).y;
    removeHorizontalBand(card, top + half, half);
    removeHorizontalBand(card, top - height, half);
}

void BaseGenericPopup::growCardFor(Label& label, float extra) {
    Node& card = rootNode();
    // On a screen 2000 high with a scaled clearance of 160, the limit is 1680, so a card of 1500
    // can gain at most 180 however much the text wants. A card already at or over the limit gives
    // an extra below 1 and stays as it is.
    const float tallest = QELDeviceInfo::getDeviceSize().height - 2 * scaled(kScreenClearance);
    extra = std::min(extra, tallest - card.getContentSize().height);
    if (extra < 1) return;
    const Size room = label.getDimensions();
    insertHorizontalBand(card, label.convertToOtherNodeSpace(card, {0, 0}).y, extra);
    // The text rose with the band; it grows back down over it.
    label.setDimensions(room.width, room.height + extra);
    // Growing spreads the label around its anchor. With an anchor of 0.5 and an extra of 60,
    // moving it down by 30 keeps the top edge in place and sends all the growth downwards.
    moveNodeByOffset(label, 0, -extra * label.getAnchorPoint().y);
}

void BaseGenericPopup::closeUpAroundHiddenTitle() {
    Node* title = findNode("titleNode");
    // Does nothing while the title is visible, so it has to follow `setText`, which decides that.
    if (!title || title->isVisible()) return;
    const Rect box = title->getBoundingBox();
    removeHorizontalBand(rootNode(), box.maxY(), box.size.height);
}

void BaseGenericPopup::hideTitleNode(bool keep) {
    if (Node* title = keep ? nullptr : findNode("titleNode")) title->setVisible(false);
}

void BaseGenericPopup::setButtons() {
    const bool canCancel = !cancelText_.text.empty();
    // Without either text there is nothing to press, and the whole button row goes.
    if (!canCancel && confirmText_.text.empty()) return node("menuNode").setVisible(false);

    node("cancelBtn").setVisible(canCancel);
    node<Label>("confirmBtnLabel").setString(confirmText_);
    if (canCancel) return setLabel("cancelBtnLabel", cancelText_);

    Node& confirm = node("confirmBtn");
    confirm.setPositionX(node("menu").getContentSize().width / 2);
    // Multiplies the scale drawn in the layout: 0.8 becomes 0.88. A second call would enlarge the
    // button again.
    confirm.setScale(confirm.getScale() * kLoneButtonScale);
}

void BaseGenericPopup::showPrice() {
    node("confirmBtnLabel").setVisible(false);
    node("purchaseNode").setVisible(true);
    node<Label>("purchaseLabel").setString(confirmText_);
    // Remembered so that later calls of `setHeaderState` keep the gems in the header.
    priceShown_ = true;
    setHeaderState();
}

void BaseGenericPopup::swapButtons() {
    Node& confirm = node("confirmBtn");
    Node& cancel = node("cancelBtn");
    const Vec2 confirmPosition = confirm.getPosition();
    confirm.setPosition(cancel.getPosition());
    cancel.setPosition(confirmPosition);
}

Handler BaseGenericPopup::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"confirmBtnClicked", &BaseGenericPopup::confirmButtonClicked},
                   {"cancelBtnClicked", &BaseGenericPopup::cancelButtonClicked}},
                  &BaseGenericPopup::exitMenu);
}

ReturnButtonType BaseGenericPopup::getReturnButtonType() const {
    return showExitButton ? ReturnButtonType::Exit : ReturnButtonType::None;
}

void BaseGenericPopup::setHeaderState() {
    setHeader(priceShown_ ? HeaderRightState::ShowGems : HeaderRightState::HideResources);
}

void BaseGenericPopup::onEnter() {
    QELLayer::onEnter();
    animateAppear();
    // Emptied before it runs, so entering the scene again does not repeat it.
    if (const Callback shown = std::exchange(shownCallback, {})) shown();
    addOverlayWithDuration(kOverlayFadeDuration);
}

void BaseGenericPopup::animateAppear() {
    AnimationController::animatePopupAppear(rootNode());
}

void BaseGenericPopup::onExit() {
    // Gives back the touches that `answerWith` switched off; without this the screen would stay
    // deaf after an answer.
    setTouchEnabledOnScreen(true);
    QELLayer::onExit();
}

void BaseGenericPopup::onTouchEnded(const Touch& touch) {
    // The flags are tried in order: ignoring the touch wins over exiting, and exiting wins over
    // choosing a button.
    if (ignoreOutsideTouch || isTouchWithinNode(touch, rootNode())) return;
    if (outsideTouchExits) {
        exitMenu();
    } else if (!cancelText_.text.empty()) {
        cancelButtonClicked();
    } else {
        confirmButtonClicked();
    }
}

void BaseGenericPopup::confirmButtonClicked() {
    answerWith(confirmCallback);
}

void BaseGenericPopup::cancelButtonClicked() {
    answerWith(cancelCallback);
}

// Takes the member by reference so that it can empty it. Touches go off first, so a second tap
// cannot answer while the dialog is closing.
void BaseGenericPopup::answerWith(Callback& choice) {
    setTouchEnabledOnScreen(false);
    const Callback answer = std::exchange(choice, {});
    // `exitMenu` would otherwise run the cancel callback as well when `cancelOnExit` is set, and a
    // confirmed dialog would also count as cancelled.
    cancelCallback = {};
    exitMenu();
    if (answer) answer();
}

void BaseGenericPopup::exitMenu() {
    // Both callbacks are held in locals, and their members are empty before the exit starts. A
    // repeated call therefore finds nothing left to run.
    const Callback closed = std::exchange(closedCallback, {});
    const Callback cancelled = std::exchange(cancelCallback, {});
    exitMenuWithCallback({});
    if (cancelOnExit && cancelled) cancelled();
    if (closed) closed();
}

float BaseGenericPopup::animatePopupDisappear() {
    return implodeOnDisappear ? AnimationController::animatePopupImplode(rootNode()) : 0;
}

void BaseGenericPopup::backButtonPressedHandler() {
    removeFromParent();
}
