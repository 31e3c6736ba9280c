/*
 * Shows spoken, thought and narrated text in a bubble that is sized from its text before the
 * typing starts. Both kinds share one layout and hide the parts they don't use. animateBubble
 * plays the entrance the first time and a resize after that, then types. For a new text in the
 * same bubble, changeAnimatedText must come before animateBubble, as it sets the size to grow or
 * shrink to. finishBubbleAnimation jumps to the end state at any moment.
 */
#include "story/scene/bubbles/SpeechBubbles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Base/animation/AnimatedLabelTTF.h"
#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/localization/LocalizedText.h"
#include "avatar/looks/CharacterProfile.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

constexpr Size kTextMargin{60, 80};
constexpr float kTextWidth = 520;
constexpr float kFontSize = 34;
// How far the bubble overshoots on entering, and how far it dips below both heights on a resize.
constexpr float kSquash = 20;
// Lets resetBubbleLook stop the size animation by itself.
constexpr int kSizeActionTag = 123;
constexpr int kOldTextTag = 11111;
/// The animations were drawn in frames of this length.
constexpr float kFrame = 1.f / 75;
constexpr float kHeaderDelay = 3 * kFrame;
/// Between a name and the ends of its plate, which are round.
constexpr float kNamePadding = 20;

/// Changes a node's size, from whatever it is by then.
Action* resize(Node& node, Size from, Size to, float duration) {
    // The steps of a sequence are all built before the first one runs. Each is therefore built
    // with the node at the size its step starts from, and the node's real size is then put back.
    const Size present = node.getContentSize();
    node.setContentSize(from);
    Action* change = AnimationController::getAnimateNodeSizeChange(node, to, duration, 1);
    node.setContentSize(present);
    return change;
}

}  // namespace

// The player is meant by null, by the player's id, or by a character whose name equals the
// translated "Me". Others go by their short name, or the full one if that is empty. A player
// without a name is shown as "Me".
LocalizedText BaseConversationBubble::getNameFromCharacter(const CharacterProfile* character) {
    const auto me = LocalizedText::createAndTranslate("Me");
    if (character && character->profileId != CharacterProfile::kPlayerId && character->name != me.text) {
        return LocalizedText::createWithoutTranslating(character->shortName.empty() ? character->name
                                                                                    : character->shortName);
    }
    const PlayerState& player = PlayerState::get();
    return player.playerName.empty() ? me : LocalizedText::createWithoutTranslating(player.shownName());
}

// BaseSpeechBubble

bool BaseSpeechBubble::initBubble(const std::string& text) {
    initializeFactors();
    // The label comes before the layout, because its measured text gives the bubble size that
    // initScreen takes.
    createLabel(text);
    if (!initScreen("SpeechBubble.plist", {.size = bubbleSize_})) return false;
    layOut();
    node("bg").setScale(1);
    node("bg").setContentSize(bubbleSize_);
    acceptTouches = false;
    return true;
}

// The width is fixed and the height open. The bubble is sized for the whole text although none of
// it is typed yet: a text of 500 by 120 gives 560 by 200.
void BaseSpeechBubble::createLabel(const std::string& text) {
    textLabel_ = AnimatedLabelTTF::create(LocalizedText::createAndTranslate(text), getFontName(), scaled(kFontSize),
                                          {scaled(kTextWidth), 0}, TextHAlignment::Left, TextVAlignment::Bottom,
                                          /*animated=*/true);
    textLabel_->setTextColor(colors::kBlack);
    textLabel_->setAnchorPoint(anchor::kTop);
    bubbleSize_ = kTextMargin + textLabel_->getFullTextSize();
}

void BaseSpeechBubble::layOut() {
    rootNode().addChild(textLabel_);
    rootNode().setPositionY(bubbleSize_.height);
    // The label hangs from its top edge, half the vertical margin below the holder, so longer
    // texts reach further down.
    textLabel_->setPosition(node("textPositionHolder").getPosition() - Vec2{0, kTextMargin.height / 2});
    setContentSize(bubbleSize_);
}

// The text stays hidden while the bubble changes size, and typing starts from the first letter
// after that.
void BaseSpeechBubble::animateBubble(Callback callback) {
    setVisible(true);
    textLabel_->setVisible(false);
    textLabel_->setAnimationCompletedFunc(std::move(callback));
    // True on the first call only. Later calls resize the bubble and leave the header as it
    // stands.
    const bool isNew = !std::exchange(hasAppeared_, true);
    if (isNew) animateHeader();
    const auto type = [this] {
        textLabel_->setVisible(true);
        textLabel_->runText(/*restart=*/true);
    };
    node("bg").runAction(sequence(isNew ? getEnterAnimation() : getResizeAnimation(), call(type)), kSizeActionTag);
}

// Takes 11 frames, about 0.15 seconds: 3 to reach the size while fading in, 4 to stretch beyond
// it, and 4 to settle back.
Action* BaseSpeechBubble::getEnterAnimation() {
    Node& ground = node("bg");
    const Size stretched = bubbleSize_ + Size(0, scaled(kSquash));
    ground.setOpacity(0);
    return sequence(together(fadeIn(kFrame), resize(ground, ground.getContentSize(), bubbleSize_, 3 * kFrame)),
                    resize(ground, bubbleSize_, stretched, 4 * kFrame),
                    resize(ground, stretched, bubbleSize_, 4 * kFrame));
}

Action* BaseSpeechBubble::getResizeAnimation() {
    Node& ground = node("bg");
    const Size current = ground.getContentSize();
    // The bubble first dips below the lower of the two heights, then goes to the new size. From
    // 200 to 300 with a scaled squash of 20 it passes through 180. A growing bubble keeps its
    // width during the dip; otherwise it takes the new width there.
    const Size middle{bubbleSize_.height > current.height ? current.width : bubbleSize_.width,
                      std::min(current.height, bubbleSize_.height) - scaled(kSquash)};
    const auto change = [&ground](Size from, Size to) {
        // Time follows the distance in height: a step of 120 takes 0.16 seconds.
        return resize(ground, from, to, std::abs(from.height - to.height) / 750);
    };
    return sequence(easeIn(change(current, middle), 2), easeOut(change(middle, bubbleSize_), 2));
}

// The old label must be sent off first, since createLabel overwrites the pointer to it. The
// background keeps its old size until animateBubble runs, which resizes from there.
void BaseSpeechBubble::changeAnimatedText(const std::string& text) {
    fadeOutOldText();
    createLabel(text);
    layOut();
}

void BaseSpeechBubble::fadeOutOldText() {
    // The tag lets resetBubbleLook remove the old text before its fade is over.
    textLabel_->setTag(kOldTextTag);
    textLabel_->runAction(sequence(fadeOut(0.08f), removeSelf()));
}

void BaseSpeechBubble::appendText(const std::string& text, Callback callback) {
    // Taken before the text changes. The bubble grows by the difference, so a label going from 120
    // to 160 makes it 40 higher, at once and without animation.
    const float heightBefore = textLabel_->getContentSize().height;
    textLabel_->setString(LocalizedText::createAndTranslate(textLabel_->getSourceText() + text));
    bubbleSize_.height += textLabel_->getFullTextSize().height - heightBefore;
    node("bg").setContentSize(bubbleSize_);
    // Without a restart, the text already standing isn't typed again.
    textLabel_->run(std::move(callback), /*restart=*/false);
}

// Stopping the size animation also drops the step that would have shown the text and started
// typing, so both are made up for here.
void BaseSpeechBubble::finishBubbleAnimation() {
    resetBubbleLook();
    textLabel_->setVisible(true);
    textLabel_->finish();
}

void BaseSpeechBubble::resetBubbleLook() {
    Node& ground = node("bg");
    // Stops the tagged action only. The typing belongs to the label and goes on.
    ground.stopActionByTag(kSizeActionTag);
    ground.setOpacity(kOpaque);
    ground.setContentSize(bubbleSize_);
    rootNode().removeChildByTag(kOldTextTag);
}

void BaseSpeechBubble::fadeAndScale(Node& part, float factorX, float factorY, float wait) {
    // The scale found here is the one the part returns to, so the part must be at rest when this
    // is called. At a scale of 1, a factor of 0.5 starts it at half size and brings it back in 5
    // frames after the wait.
    const Vec2 scale{part.getScaleX(), part.getScaleY()};
    part.setScale(scale.x * factorX, scale.y * factorY);
    part.setOpacity(0);
    part.runAction(sequence(delay(wait), together(scaleTo(5 * kFrame, scale.x, scale.y), fadeIn(kFrame))));
}

// Sets the same positive scale on both axes, so it doesn't suit a part that has been mirrored.
void BaseSpeechBubble::settle(Node& part) {
    part.stopAllActions();
    part.setScale(scaled(1));
    part.setOpacity(kOpaque);
}

// TalkBubble

TalkBubble* TalkBubble::create(const CharacterProfile* character, const std::string& text, bool thinking,
                               BubbleTailSide side) {
    return createObjectFunction<TalkBubble>(character, text, thinking, side);
}

bool TalkBubble::init(const CharacterProfile* character, const std::string& text, bool thinking, BubbleTailSide side) {
    // Both fields are set before initBubble, because creating the label asks getFontName, which
    // depends on thinking_.
    thinking_ = thinking;
    characterId_ = character ? character->profileId : CharacterProfile::kPlayerId;
    if (!initBubble(text)) return false;
    // Must come before showName, which measures the plate's margin from the holder position set
    // here.
    setTailSide(side);
    const bool isPlayer = characterId_ == CharacterProfile::kPlayerId;
    node<Sprite>("usernameBg").setTexture(isPlayer ? "talk_left_left_player.webp" : "talk_left_left_color.webp");
    showName(character, side);
    node("narrationDots").setVisible(false);
    return true;
}

// For the right side the holders are mirrored instead of using other pictures. The name label is
// mirrored along with them, so that its text still reads the right way.
void TalkBubble::setTailSide(BubbleTailSide side) {
    node<Sprite>("tail").setTexture(thinking_ ? "think_left_left.webp" : "talk_left_left.webp");
    if (side == BubbleTailSide::Right) {
        for (const auto* name : {"tailNodeHolderFront", "tailNodeHolderBack", "usernameLabel"}) {
            node(name).setScaleX(-node(name).getScaleX());
        }
        node<Label>("usernameLabel").setHorizontalAlignment(TextHAlignment::Left);
    }
    for (const auto* holder : {"tailNodeHolderFront", "tailNodeHolderBack"}) {
        node(holder).setPositionX(node("tailPosition_%d", static_cast<int>(side)).getPositionX());
    }
}

// Italics need both a thought and the parameter that allows them.
std::string_view TalkBubble::getFontName() const {
    const bool italic = thinking_ && boolForKey(Parameters::get().getParameters(), "italicFont");
    return italic ? "NotoSans-Italic" : BaseSpeechBubble::getFontName();
}

void TalkBubble::animateHeader() {
    // The name's plate starts 4 frames after the tail, 7 frames in all, or about 0.09 seconds.
    constexpr float kNameDelay = kHeaderDelay + 4 * kFrame;
    fadeAndScale(node("tail"), 0.5f, 0.5f, kHeaderDelay);
    fadeAndScale(node("usernameBg"), 0.25f, 0.66f, kNameDelay);
    node("usernameLabel").setOpacity(0);
    node("usernameLabel").runAction(sequence(delay(kNameDelay), fadeIn(10 * kFrame)));
}

void TalkBubble::resetBubbleLook() {
    BaseSpeechBubble::resetBubbleLook();
    settle(node("tail"));
    settle(node("usernameBg"));
    // The label isn't passed to settle, because that would undo the mirroring from setTailSide.
    // Only its actions and opacity are reset.
    node("usernameLabel").stopAllActions();
    node("usernameLabel").setOpacity(kOpaque);
    // The name is looked up again by id, so a name changed since the bubble was made shows up
    // here.
    setLabel("usernameLabel", getNameFromCharacter(GameProfile::get().getNPCOrCharacterWithId(characterId_)));
}

void TalkBubble::showName(const CharacterProfile* character, BubbleTailSide side) {
    setLabel("usernameLabel", getNameFromCharacter(character));
    auto& name = node<Label>("usernameLabel");
    Node& plate = node("usernameBg");
    const Size size = plate.getContentSize();
    const float padding = scaled(kNamePadding);
    // A name of 300 with a padding of 20 needs 340. The plate is left alone if it is already that
    // wide.
    const float needed = name.getContentSize().width + 2 * padding;
    if (needed <= size.width) return;

    Node& holder = node("tailNodeHolderFront");
    // The margin is the gap between the plate and the nearer bubble edge. With a plate 200 wide
    // centred at 150 in a bubble of 560, it is 50, so the plate may grow to 460.
    const float margin =
        std::min(holder.getPositionX(), getContentSize().width - holder.getPositionX()) - size.width / 2;
    const float width = std::min(needed, getContentSize().width - 2 * margin);
    plate.setContentSize({width, size.height});
    // The plate keeps its outer end where it was, beside the speaker.
    const float grown = (width - size.width) / 2;
    // The plate grows from its centre, so the holder moves by half the growth. From 200 to 340
    // that is 70: on the left, the centre goes from 150 to 220 and the outer edge stays at 50.
    holder.setPositionX(holder.getPositionX() + (side == BubbleTailSide::Right ? -grown : grown));
    // Only a name cut short by the limit gets here. Needing 500 with 460 allowed, its text shrinks
    // into 420.
    if (needed > width) {
        name.setOverflow(TextOverflow::Shrink);
        name.setDimensions({width - 2 * padding, size.height});
    }
}

// NarrationBubble

NarrationBubble* NarrationBubble::create(const std::string& text) {
    return createObjectFunction<NarrationBubble>(text);
}

bool NarrationBubble::init(const std::string& text) {
    if (!initBubble(text)) return false;
    // The layout is shared with TalkBubble, which in turn hides the dots.
    for (const auto* name : {"tail", "usernameLabel", "usernameBg"}) node(name).setVisible(false);
    return true;
}

void NarrationBubble::animateHeader() {
    fadeAndScale(node("narrationDots"), 0.5f, 0.5f, kHeaderDelay);
}

void NarrationBubble::resetBubbleLook() {
    BaseSpeechBubble::resetBubbleLook();
    settle(node("narrationDots"));
}
