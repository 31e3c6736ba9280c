/*
 * Builds a dialog as scene nodes: a shade over the whole screen and, in its middle, a card stacked
 * from the bottom up with buttons, box, message and title. The card is laid out in units of a
 * screen 750 wide and then scaled as one, so its parts need not know the real size. The view
 * changes no dialog itself: presses go out through one callback as a button's index, edits through
 * the other as the box's whole text. It copies the functions and values that it needs after init
 * returns.
 */
#include "host/java/DialogView.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/DrawNode.h"
#include "engine/scene/Menu.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "engine/text/Typesetter.h"
#include "host/java/Dialogs.h"

namespace host {
namespace {

using namespace engine;

// The card is laid out for a screen of this width, and scaled to the real one.
constexpr float kScreenWidth = 750;
constexpr float kCardWidth = 620;
constexpr float kCornerRadius = 48;
constexpr float kPadding = 44;
constexpr float kGap = 24;
constexpr float kContentWidth = kCardWidth - 2 * kPadding;
constexpr float kButtonHeight = 84;
constexpr float kButtonGap = 16;
/// More buttons than this stand one above the other.
constexpr size_t kMaxButtonsInARow = 2;
/// Four lines of the box's words.
constexpr float kBoxHeight = 200;
constexpr float kBoxPadding = 20;
constexpr float kBoxRadius = 24;
/// A button that waits for words in the box shows so.
constexpr uint8_t kWaitingOpacity = 110;

// By this name init finds the label again in the finished card, to keep a live message up to date.
constexpr std::string_view kMessageName = "dialogMessage";

constexpr Color4F kShade{0.f, 0.f, 0.f, 0.55f};
constexpr Color4F kPaper{0.97f, 0.96f, 0.99f, 1.f};
constexpr Color4F kButtonFace{0.89f, 0.87f, 0.96f, 1.f};
constexpr Color4F kBoxGround{1.f, 1.f, 1.f, 1.f};
constexpr Color4F kBoxEdge{0.47f, 0.45f, 0.51f, 1.f};
constexpr Color4B kBoxInk{29, 27, 32, 255};
constexpr Color4B kBoxHint{110, 105, 118, 255};

const TextStyle kTitleStyle{
    .fontName = "NotoSans-Bold.ttf", .fontSize = 36, .dimensions = {kContentWidth, 0}, .color = {29, 27, 32, 255}};
const TextStyle kMessageStyle{.fontSize = 28, .dimensions = {kContentWidth, 0}, .color = {73, 69, 79, 255}};

// The caption is centred in a field 24 units narrower than the button, which keeps 12 free at each
// end; a longer one is shrunk to fit.
TextStyle captionStyle(Size button) {
    return {.fontName = "NotoSans-Bold.ttf",
            .fontSize = 28,
            .dimensions = {button.width - kGap, button.height},
            .horizontalAlignment = TextHAlignment::Center,
            .verticalAlignment = TextVAlignment::Center,
            .overflow = TextOverflow::Shrink,
            .color = {79, 55, 139, 255}};
}

/// Whether the caption takes one line on a button of that size, at its full size.
bool takesOneLine(const std::string& text, Size button) {
    // The caption's own style shrinks text into the button, so the question is put without a
    // height and without shrinking: then the lines are counted at font size 28. An empty caption
    // passes as well.
    TextStyle style = captionStyle(button);
    style.dimensions.height = 0;
    style.overflow = TextOverflow::Spill;
    return Typesetter::get().lineStarts(text, style).size() <= 1;
}

MenuItem* createButton(const std::string& text, Size size, MenuItem::Callback callback) {
    MenuItem* button = MenuItem::create(std::move(callback));
    button->setProperty(MenuItem::kSoundProperty, std::string());
    button->setContentSize(size);
    button->setAnchorPoint({0, 0});

    DrawNode* face = DrawNode::create();
    face->drawRoundedRect({{0, 0}, size}, size.height / 2, kButtonFace);
    button->addChild(face);

    Label* label = Label::create(DisplayText(text), captionStyle(size));
    label->setPosition(size.at({0.5f, 0.5f}));
    button->addChild(label);
    return button;
}

/// Each button that waits for words in the box, which takes touches only once there are some.
struct WaitingButtons {
    // Not owned. The buttons hang in the same card as the box, whose handler keeps a copy of this
    // list.
    std::vector<MenuItem*> buttons;

    void update(bool written) const {
        for (MenuItem* button : buttons) {
            button->setEnabled(written);
            button->setOpacity(written ? 255 : kWaitingOpacity);
        }
    }
};

/// As on a phone, buttons that do not fit side by side, each caption on one line, stand one above the other.
Menu* createButtons(const Dialog& dialog, const DialogView::Callback& onPress, WaitingButtons& waiting) {
    const auto count = static_cast<float>(dialog.buttons.size());
    // The buttons and the gaps between them fill the content width: two get (532 + 16) / 2 - 16 =
    // 258 each, a single one the full 532. There must be at least one button, which Dialogs::show
    // sees to.
    const float widthInARow = (kContentWidth + kButtonGap) / count - kButtonGap;
    const bool inARow = dialog.buttons.size() <= kMaxButtonsInARow &&
                        std::ranges::all_of(dialog.buttons, [&](const Dialog::Button& button) {
                            return takesOneLine(button.text, {widthInARow, kButtonHeight});
                        });
    const float width = inARow ? widthInARow : kContentWidth;
    const float height = inARow ? kButtonHeight : (kButtonHeight + kButtonGap) * count - kButtonGap;
    const Vec2 step = inARow ? Vec2{width + kButtonGap, 0} : Vec2{0, -kButtonHeight - kButtonGap};

    Menu* menu = Menu::create();
    menu->setContentSize({kContentWidth, height});
    // The first button goes to the top of a column: three stand at 200, 100 and 0. In a row this
    // height is 0 for all of them.
    Vec2 place{0, height - kButtonHeight};
    for (size_t index = 0; index < dialog.buttons.size(); ++index, place += step) {
        auto press = [onPress, index](MenuItem*) { onPress(index); };
        MenuItem* button = createButton(dialog.buttons[index].text, {width, kButtonHeight}, press);
        button->setName(fmt::format("{}{}", DialogView::kButtonName, index));
        button->setPosition(place);
        // Without this the fading in WaitingButtons would not reach the face and the caption,
        // which are children of the button.
        button->setCascadeOpacityEnabled(true);
        if (dialog.buttons[index].sends) waiting.buttons.push_back(button);
        menu->addChild(button);
    }
    return menu;
}

/// A field of the phone's forms: the box, and the words written in it, which wrap.
Node* createBox(const Dialog& dialog, const DialogView::WriteCallback& onWrite, const WaitingButtons& waiting) {
    DrawNode* field = DrawNode::create();
    field->setContentSize({kContentWidth, kBoxHeight});
    field->drawRoundedRect({{0, 0}, field->getContentSize()}, kBoxRadius, kBoxEdge);
    field->drawRoundedRect({{2, 2}, {kContentWidth - 4, kBoxHeight - 4}}, kBoxRadius - 2, kBoxGround);

    EditBox* box = EditBox::create({kContentWidth - 2 * kBoxPadding, kBoxHeight - 2 * kBoxPadding});
    box->setName(DialogView::kBoxName);
    box->setInputMode(EditBox::InputMode::Any);
    box->setTextVerticalAlignment(TextVAlignment::Top);
    box->setFont("NotoSans-Regular", kMessageStyle.fontSize);
    box->setFontColor(kBoxInk);
    box->setPlaceholderFont("NotoSans-Regular", kMessageStyle.fontSize);
    box->setPlaceholderFontColor(kBoxHint);
    box->setPlaceholder(*dialog.box);
    box->setString(dialog.written);
    box->setPosition(field->getContentSize().at({0.5f, 0.5f}));
    // The handler is set after the stored text is in, so filling the box is not reported as a
    // change. It copies the list of waiting buttons, which createButtons must have filled by now.
    box->onTextChanged = [onWrite, waiting](EditBox& changed) {
        onWrite(changed.getString());
        waiting.update(!changed.getString().empty());
    };
    field->addChild(box);
    waiting.update(!dialog.written.empty());
    return field;
}

Node* createCard(const Dialog& dialog, const DialogView::Callback& onPress, const DialogView::WriteCallback& onWrite) {
    DrawNode* card = DrawNode::create();
    float top = kPadding;
    // Places a part on top of those before it, as y grows upwards, and moves top past it and the
    // gap.
    const auto stack = [&](Node* part, float gapAbove) {
        part->setAnchorPoint({0, 0});
        part->setPosition(kPadding, top);
        card->addChild(part);
        top += part->getContentSize().height + gapAbove;
    };
    WaitingButtons waiting;
    stack(createButtons(dialog, onPress, waiting), kPadding);
    if (dialog.box) stack(createBox(dialog, onWrite, waiting), kGap);
    // A live message is read once here, and the card's height follows from this first text.
    const std::string message = dialog.liveMessage ? dialog.liveMessage() : dialog.message;
    if (!message.empty()) {
        Label* label = Label::create(DisplayText(message), kMessageStyle);
        label->setName(kMessageName);
        stack(label, kGap);
    }
    if (!dialog.title.empty()) stack(Label::create(DisplayText(dialog.title), kTitleStyle), kGap);

    // The gap above the topmost part gives way to padding. With one button and a message 34 high,
    // top is 44 + 84 + 44 + 34 + 24 = 230 and the card is 250 high.
    card->setContentSize({kCardWidth, top - kGap + kPadding});
    card->drawRoundedRect({{0, 0}, card->getContentSize()}, kCornerRadius, kPaper);
    return card;
}

}  // namespace

DialogView* DialogView::create(const Dialog& dialog, Callback onPress, WriteCallback onWrite) {
    return createObjectFunction<DialogView>(dialog, std::move(onPress), std::move(onWrite));
}

bool DialogView::init(const Dialog& dialog, Callback onPress, WriteCallback onWrite) {
    setName("nativeDialog");
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    if (const auto back = dialog.backButton; back && *back < dialog.buttons.size()) {
        pressBack_ = [onPress, index = *back, open = dialog.backOpen] {
            if (!open || open()) onPress(index);
        };
    }
    const Size screen = getContentSize();

    DrawNode* shade = DrawNode::create();
    shade->drawSolidRect({{0, 0}, screen}, kShade);
    addChild(shade);

    Node* card = createCard(dialog, onPress, onWrite);
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(screen.at({0.5f, 0.5f}));
    card->setScale(screen.width / kScreenWidth);
    addChild(card);

    if (auto* label = card->getChildByName<Label>(kMessageName); label && dialog.liveMessage) {
        // Runs each frame, but sets the label only when the text differs, which spares laying out
        // the same words again. The label is a child of the card in this layer, and the dialog's
        // function is copied, as the reference to the dialog ends with init.
        schedule("liveMessage", 0, [label, message = dialog.liveMessage](float) {
            if (std::string now = message(); now != label->getString()) label->setString(DisplayText(now));
        });
    }
    return true;
}

void DialogView::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back && pressBack_) pressBack_();
}

}  // namespace host
