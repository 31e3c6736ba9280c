/*
 * Builds the hint at the top of the stage, fits it to its text, and animates it in and out.
 * Creation picks the pictures, sets the text and then measures it for the bubble's size. Entering
 * and leaving post the notifications that other parts of the screen listen to.
 */
#include "story/scene/bubbles/HintBubble.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace {

struct Look {
    std::string_view icon;
    std::string_view background;
};
/// By HintOption.
constexpr Look kLooks[] = {{"hint_icon_diamond.webp", "hint_back_premium.webp"},
                           {"hint_icon_bulb.webp", "hint_back.webp"},
                           {"hint_icon_heart.webp", "hint_back_relation.webp"},
                           {"hint_icon_heart_broken.webp", "hint_back_relation.webp"},
                           {"hint_icon_star.webp", "hint_back_status.webp"}};
constexpr float kPadding = 40;

}  // namespace

HintBubble* HintBubble::create(std::string text, float enterDelay, HintOption option) {
    return createObjectFunction<HintBubble>(std::move(text), enterDelay, option);
}

bool HintBubble::init(std::string text, float enterDelay, HintOption option) {
    if (!initScreen("HintBubble.plist", {.size = HudLayer::get().getStoryNode().getContentSize()})) return false;
    acceptTouches = false;
    enterDelay_ = enterDelay;
    // The order matters: setSize measures the label that setText has filled and grows the ground
    // that setBubbleAppearance has dressed.
    setBubbleAppearance(option);
    setText(std::move(text));
    setSize();
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void HintBubble::setBubbleAppearance(HintOption option) {
    // The option is the index into the table and isn't checked here, so it must be one of the five
    // values.
    const Look& look = kLooks[static_cast<int>(option)];
    auto& ground = node<Sprite>("bg");
    // The size is put back after the change of picture, so that setSize starts from the layout's
    // own measure.
    const Size size = ground.getContentSize();
    ground.setTexture(look.background);
    ground.setContentSize(size);
    node<Sprite>("icon").setTexture(look.icon);
}

void HintBubble::setText(std::string text) {
    auto& label = node<Label>("text");
    const auto hint = LocalizedText::createWithoutTranslating(std::move(text));
    // The width is fixed and a height of 0 leaves it open, so the clone shows how high the wrapped
    // text gets.
    label.setDimensions(cloneLabelTTF(label, hint, {label.getDimensions().width, 0})->getContentSize());
    label.setString(hint);
}

// The width stays and the height follows the text. With a text 120 high and a scaled padding of 40
// the bubble is 160 high. If it was 100 before, it grows by 60, which is 120 in the ground's own
// units at a scale of 0.5.
void HintBubble::setSize() {
    const Size before = rootNode().getBoundingBox().size;
    const Size size{before.width, node("text").getBoundingBox().size.height + scaled(kPadding)};
    Node& ground = node("bg");
    const Size growth{size.width - node("sizeHolder").getContentSize().width, size.height - before.height};
    ground.setContentSize(ground.getContentSize() + growth * (1 / ground.getScale()));
    for (const auto* name : {"text", "iconNode"}) node(name).setPositionY(size.height / 2);
    rootNode().setContentSize(size);
    rootNode().setPosition(size.at(rootNode().getAnchorPoint()));
    setContentSize(size);
}

void HintBubble::onEnter() {
    QELLayer::onEnter();
    postNotification(kNotificationHintBubbleShown);
    // The notification above goes out on entering, while the entrance itself still waits for the
    // delay.
    rootNode().runAction(AnimationController::getFadeInWithBounce(rootNode(), 0.1f, 0.32f, enterDelay_));
}

void HintBubble::exitWithAnimation() {
    AnimationController::implodeWithShiftAnimation(rootNode(), 0.1f, 0.32f, 0.08f, scaled(80), 0.16f, [this] {
        // Posted only once the bubble has shrunk away. exitMenu comes last, as the bubble may not
        // outlive it.
        postNotification(kNotificationHintBubbleHidden);
        exitMenu();
    });
}
