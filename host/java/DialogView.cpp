#include "host/java/DialogView.h"

#include <fmt/core.h>

#include "engine/render/DrawNode.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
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

constexpr std::string_view kMessageName = "dialogMessage";

constexpr Color4F kShade{0.f, 0.f, 0.f, 0.55f};
constexpr Color4F kPaper{0.97f, 0.96f, 0.99f, 1.f};
constexpr Color4F kButtonFace{0.89f, 0.87f, 0.96f, 1.f};

const TextStyle kTitleStyle{
    .fontName = "NotoSans-Bold.ttf", .fontSize = 36, .dimensions = {kContentWidth, 0}, .color = {29, 27, 32, 255}};
const TextStyle kMessageStyle{.fontSize = 28, .dimensions = {kContentWidth, 0}, .color = {73, 69, 79, 255}};

MenuItem* createButton(const std::string& text, Size size, MenuItem::Callback callback) {
    MenuItem* button = MenuItem::create(std::move(callback));
    button->setProperty(MenuItem::kSoundProperty, std::string());
    button->setContentSize(size);
    button->setAnchorPoint({0, 0});

    DrawNode* face = DrawNode::create();
    face->drawRoundedRect({{0, 0}, size}, size.height / 2, kButtonFace);
    button->addChild(face);

    Label* label = Label::create(DisplayText(text), {.fontName = "NotoSans-Bold.ttf",
                                                     .fontSize = 28,
                                                     .dimensions = {size.width - kGap, size.height},
                                                     .horizontalAlignment = TextHAlignment::Center,
                                                     .verticalAlignment = TextVAlignment::Center,
                                                     .overflow = TextOverflow::Shrink,
                                                     .color = {79, 55, 139, 255}});
    label->setPosition(size.at({0.5f, 0.5f}));
    button->addChild(label);
    return button;
}

Menu* createButtons(const Dialog& dialog, const DialogView::Callback& onPress) {
    const auto count = static_cast<float>(dialog.buttons.size());
    const bool inARow = dialog.buttons.size() <= kMaxButtonsInARow;
    const float width = inARow ? (kContentWidth + kButtonGap) / count - kButtonGap : kContentWidth;
    const float height = inARow ? kButtonHeight : (kButtonHeight + kButtonGap) * count - kButtonGap;
    const Vec2 step = inARow ? Vec2{width + kButtonGap, 0} : Vec2{0, -kButtonHeight - kButtonGap};

    Menu* menu = Menu::create();
    menu->setContentSize({kContentWidth, height});
    Vec2 place{0, height - kButtonHeight};
    for (size_t index = 0; index < dialog.buttons.size(); ++index, place += step) {
        auto press = [onPress, index](MenuItem*) { onPress(index); };
        MenuItem* button = createButton(dialog.buttons[index].text, {width, kButtonHeight}, press);
        button->setName(fmt::format("{}{}", DialogView::kButtonName, index));
        button->setPosition(place);
        menu->addChild(button);
    }
    return menu;
}

Node* createCard(const Dialog& dialog, const DialogView::Callback& onPress) {
    DrawNode* card = DrawNode::create();
    float top = kPadding;
    const auto stack = [&](Node* part, float gapAbove) {
        part->setAnchorPoint({0, 0});
        part->setPosition(kPadding, top);
        card->addChild(part);
        top += part->getContentSize().height + gapAbove;
    };
    stack(createButtons(dialog, onPress), kPadding);
    const std::string message = dialog.liveMessage ? dialog.liveMessage() : dialog.message;
    if (!message.empty()) {
        Label* label = Label::create(DisplayText(message), kMessageStyle);
        label->setName(kMessageName);
        stack(label, kGap);
    }
    if (!dialog.title.empty()) stack(Label::create(DisplayText(dialog.title), kTitleStyle), kGap);

    card->setContentSize({kCardWidth, top - kGap + kPadding});
    card->drawRoundedRect({{0, 0}, card->getContentSize()}, kCornerRadius, kPaper);
    return card;
}

}  // namespace

DialogView* DialogView::create(const Dialog& dialog, Callback onPress) {
    return createObjectFunction<DialogView>(dialog, std::move(onPress));
}

bool DialogView::init(const Dialog& dialog, Callback onPress) {
    setName("nativeDialog");
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    if (const auto back = dialog.backButton; back && *back < dialog.buttons.size()) {
        pressBack_ = [onPress, index = *back] { onPress(index); };
    }
    const Size screen = getContentSize();

    DrawNode* shade = DrawNode::create();
    shade->drawSolidRect({{0, 0}, screen}, kShade);
    addChild(shade);

    Node* card = createCard(dialog, onPress);
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(screen.at({0.5f, 0.5f}));
    card->setScale(screen.width / kScreenWidth);
    addChild(card);

    if (auto* label = card->getChildByName<Label>(kMessageName); label && dialog.liveMessage) {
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
