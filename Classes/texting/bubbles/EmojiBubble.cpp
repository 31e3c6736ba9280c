/*
 * Hangs an emoji reaction on a message bubble: a badge once an emoji is chosen, or before that a
 * picker with the emojis on offer. Both are children of getEmojiParent() and are found again by
 * tag, so no pointer to them is kept. createEmoji() decides between the two from the EmojiChoice.
 * For an entrance, prepareEmojiForAnimation() must hide them before animateEmojiAppear() brings
 * them in. A pick is stored in the choice and reported, and then the badge replaces the picker.
 */
#include "texting/bubbles/EmojiBubble.h"

#include <algorithm>

#include "Base/layout/QELLayer.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/touch/Haptics.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItem.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/EmojiChoice.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

// The two tags must differ from each other and from those of the parent's other children, since
// the lookups go by tag alone.
constexpr int kBadgeTag = 1234;
// Above the picker, so a new badge is drawn over the picker while that fades out.
constexpr int kBadgeZOrder = 5;
constexpr int kPickerTag = 1235;
constexpr int kPickerZOrder = 4;
// The layout's nodes are addressed by index, 0 and 1; further emojis on offer are ignored.
constexpr int kMostEmojis = 2;

constexpr Vec2 kCornerInset{2, 22};
/// What the picker needs beside its bubble.
constexpr float kPickerRoom = 188;

constexpr float kBadgePop = 0.37f;
constexpr float kBadgeOvershoot = 1.4f;
constexpr float kBadgeHold = 0.1f;
constexpr float kBadgeSettle = 0.27f;
/// The picker's steps take this long, or a half or a quarter of it.
constexpr float kPickerBeat = 0.25f;

std::string emojiPicture(int emojiId) {
    return std::to_string(emojiId) + "_emoji.webp";
}

// In the parent's own coordinates. At a width of 300 an NPC's bubble gets x = 298 and the player's
// x = 2, with y = 22 for both.
Vec2 cornerOf(const EmojiBubble& bubble) {
    const float width = bubble.getEmojiParent().getContentSize().width;
    return {bubble.isFromNPC() ? width - kCornerInset.x : kCornerInset.x, kCornerInset.y};
}

/// Keeps a badge the same size on screen, whatever the scale of its bubble.
float badgeScaleOn(const EmojiBubble& bubble) {
    // Divides out the scale the badge inherits: if scaled(1) is 2 and the parent's scale is 0.5,
    // the badge gets 4 and shows at 2.
    return QELLayer::scaled(1) / bubble.getEmojiParent().getScale();
}

void shrinkAway(Node& node) {
    node.setScale(0);
    node.setOpacity(0);
}

// Bubbles built while old messages load, or with no running thread, are not reported, as the
// player is not being offered a new choice.
void reportChoiceShown(int instructionId) {
    const TextingMenu* thread = TextingMenu::get(/*includeEnded=*/false);
    if (!thread || thread->isLoadingOldMessages()) return;
    const NPCState* npc = RegularDatingController::get().getActiveNPCState();
    AnalyticsController::choiceShown(StoryEngine::get()->getConversationId(), instructionId, "emoji",
                                     npc ? npc->npcProfile : nullptr);
}

}  // namespace

Node* EmojiBubble::findBadge() const {
    return getEmojiParent().getChildByTag(kBadgeTag);
}

QELLayer* EmojiBubble::findPicker() const {
    return getEmojiParent().getChildByTag<QELLayer>(kPickerTag);
}

// A chosen emoji wins over any still on offer. An id of 0 or less counts as not chosen, and with
// none on offer either, nothing is added.
void EmojiBubble::createEmoji() {
    if (getEmojiChoice().chosenEmojiId > 0) {
        createEmojiIcon();
    } else if (!getEmojiChoice().emojiIds.empty()) {
        createEmojiChoice();
    }
}

void EmojiBubble::createEmojiIcon() {
    Sprite* badge = Sprite::create("emoji_back.webp");
    if (!badge) return;
    badge->setName("emojiBadge");
    badge->setPosition(cornerOf(*this));
    badge->setScale(badgeScaleOn(*this));
    // Lets the emoji inside fade together with the badge, which is the only node animated.
    badge->setCascadeOpacityEnabled(true);
    // If the picture can't be loaded, the badge still appears, without an emoji.
    if (Sprite* emoji = Sprite::create(emojiPicture(getEmojiChoice().chosenEmojiId))) {
        emoji->setPosition(badge->getContentSize().center());
        badge->addChild(emoji);
    }
    getEmojiParent().addChild(badge, kBadgeZOrder, kBadgeTag);
}

void EmojiBubble::createEmojiChoice() {
    QELLayer* picker = QELLayer::create("TextingEmojiBubble.plist");
    picker->setTouchEnabled(false);
    picker->attachLayout();
    picker->setPosition(cornerOf(*this));
    picker->rootNode().setScale(picker->getScale() / getEmojiParent().getScale());
    keepPickerOnScreen(*picker);
    setEmojisAppearance(*picker);
    getEmojiParent().addChild(picker, kPickerZOrder, kPickerTag);
    reportChoiceShown(getInstructionId());
}

// A wide bubble would push the picker off the side. With a window of 1000 and scaled(1) = 2, the
// limit is 1000 - 376 = 624, so a bubble 664 wide is 40 over: the picker's bubble moves 40 left
// and its tail 40 / 2 = 20 back to the right.
void EmojiBubble::keepPickerOnScreen(const QELLayer& picker) const {
    const float limit = Director::get().getWinSize().width - QELLayer::scaled(kPickerRoom);
    const float excess = getEmojiParent().getBoundingBox().size.width - limit;
    if (excess <= 0) return;
    moveNodeByOffset(picker.node("emojiBubble"), -excess, 0);
    moveNodeByOffset(picker.node("emojiBubbleTail"), excess / QELLayer::scaled(1), 0);
}

void EmojiBubble::setEmojisAppearance(const QELLayer& picker) {
    const std::vector<int>& offered = getEmojiChoice().emojiIds;
    for (int i = 0; i < std::min(static_cast<int>(offered.size()), kMostEmojis); ++i) {
        picker.node<Sprite>("emojiImage_%d", i).setTexture(emojiPicture(offered[i]));
        // The id is captured by value because a pick empties the list it came from.
        picker.node<MenuItem>("emojiBackground_%d", i).setCallback([this, id = offered[i]](MenuItem*) {
            onEmojiPicked(id);
        });
    }
}

void EmojiBubble::prepareEmojiForAnimation() {
    prepareEmojiIconForAnimation();
    prepareEmojiChoiceForAnimation();
}

void EmojiBubble::prepareEmojiIconForAnimation() {
    if (Node* badge = findBadge()) shrinkAway(*badge);
}

void EmojiBubble::prepareEmojiChoiceForAnimation() {
    const QELLayer* picker = findPicker();
    if (!picker) return;
    // Only the scale is cleared, because the entrance never fades the background in.
    picker->node("background").setScale(0);
    shrinkAway(picker->node("emojiBubble"));
}

void EmojiBubble::animateEmojiAppear() {
    animateEmojiIconAppear();
    animateEmojiChoiceAppear();
}

void EmojiBubble::animateEmojiIconAppear() {
    Node* badge = findBadge();
    if (!badge) return;
    // Worked out afresh, since preparing has set the badge's own scale to 0. It grows to 1.4 times
    // this, holds, and settles after 0.74 s in all.
    const float scale = badgeScaleOn(*this);
    badge->runAction(sequence(easeIn(together(scaleTo(kBadgePop, kBadgeOvershoot * scale), fadeIn(kBadgePop)), 3),
                              delay(kBadgeHold), easeIn(scaleTo(kBadgeSettle, scale), 2)));
}

void EmojiBubble::animateEmojiChoiceAppear() {
    const QELLayer* picker = findPicker();
    if (!picker) return;
    const float scale = QELLayer::scaled(1);
    // Lasts 0.25 + 2 * 0.125 + 2 * 0.0625 = 0.625 s, and the emoji bubble waits for exactly that
    // long.
    Action* wobble =
        sequence(scaleTo(kPickerBeat, scale), scaleTo(kPickerBeat / 2, 0.8f * scale), scaleTo(kPickerBeat / 2, scale),
                 scaleTo(kPickerBeat / 4, 0.9f * scale), scaleTo(kPickerBeat / 4, scale));
    picker->node("background").runAction(wobble);
    picker->node("emojiBubble")
        .runAction(sequence(delay(wobble->getDuration()), easeIn(scaleTo(kPickerBeat, scale), 2),
                            easeIn(fadeIn(kPickerBeat), 2)));
}

void EmojiBubble::onEmojiPicked(int emojiId) {
    EmojiChoice& choice = getEmojiChoice();
    if (choice.chosenEmojiId > 0) return;  // A second tap, on the picker as it goes.
    // Must be set before the report and before createEmojiIcon(), which both read it from the
    // choice.
    choice.chosenEmojiId = emojiId;
    choice.emojiIds.clear();
    StoryReadingController::get().onEmojiPicked(choice, getInstructionId());

    if (QELLayer* picker = findPicker()) {
        picker->node("background").runAction(easeIn(fadeOut(kPickerBeat), 2));
        // The entrance may still be running, and its scaling and fading would work against the
        // exit.
        picker->node("emojiBubble").stopAllActions();
        picker->node("emojiBubble").runAction(easeIn(together(scaleTo(kPickerBeat, 0), fadeOut(kPickerBeat)), 2));
        // Waits as long as the two fades, so the picker goes only when they are done.
        picker->runAction(sequence(delay(kPickerBeat), removeSelf()));
    }
    // The badge is created at full size, so it is shrunk in the same step, before it can be drawn,
    // and then popped in.
    createEmojiIcon();
    prepareEmojiIconForAnimation();
    animateEmojiIconAppear();
    triggerHapticFeedbackForEvent("onEmojiReaction");
}
