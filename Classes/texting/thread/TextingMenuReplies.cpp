// The panel below the thread, in which the player sends a typed reply or picks one of two.

#include <algorithm>
#include <array>
#include <utility>

#include "Base/layout/TextColors.h"
#include "Base/touch/Haptics.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/DialogueOption.h"
#include "story/engine/profiles/StoryInstructionProfileChoiceTexting.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "story/meters/LovePointsAnimatedIcon.h"
#include "story/scene/choices/ChoiceMenu.h"
#include "texting/thread/BubbleStack.h"
#include "texting/thread/TextingMenu.h"
#include "texting/thread/TextingMenuHeader.h"

using namespace engine;

namespace {

// Runs the reply panel from the moment an instruction offers replies until the story goes on. A
// typed reply or a choice fills options_, the buttons are built from it, and the panel slides into
// place before the menu accepts taps. A tap disables the menu, scrolls the thread down and leads
// to animateChoiceSelected, which shows the player's bubble while the panel sinks. The bubble's
// callback continues the story; the panel's callback empties the slots and options_. Many methods
// index options_ by slot, so it must stay filled until the panel has settled.
constexpr int kSlotCount = 2;
constexpr float kSingleOptionDuration = 0.2f;
constexpr float kTwoOptionsDuration = 0.3f;
constexpr float kMarksFadeOut = 0.2f;
// Shared by the panel and the thread, so that a new move replaces the running one on both.
constexpr int kPanelMoveTag = 401;
/// The rows of the two slots, in the one-line and the two-line look.
constexpr std::array<std::pair<const char*, int>, 2 * kSlotCount> kReplyRows{
    {{"short_option_%d", 0}, {"long_option_%d", 0}, {"short_option_%d", 1}, {"long_option_%d", 1}}};
/// Between a golden reply's swaying hearts and the reply or the panel's edge above them.
constexpr float kHeartsClearance = 8;

/// The music turns expectant when a reply has waited this long.
constexpr float kWaitingMusicDelay = 2;
constexpr std::string_view kWaitingMusicTimer = "&wwiseChangeStateKey";

void fadeInIf(bool shown, Node& node, float duration) {
    // Ends a fade-out that finalizeSelection may have left running on the same node, which would
    // otherwise work against the new fade.
    node.stopAllActions();
    node.setVisible(shown);
    if (!shown) return;
    node.setOpacity(0);
    node.runAction(fadeIn(duration));
}

}  // namespace

// The panel

void TextingMenu::addChoiceMenu() {
    Node& holder = node("textingButtonsNode");
    choiceMenu_ = ChoiceMenu::create("ChoiceTextingMenu.plist");
    choiceMenu_->setAnchorPoint(anchor::kTop);
    choiceMenu_->setPosition(holder.getContentSize().at(anchor::kTop));
    holder.addChild(choiceMenu_);
    choiceMenu_->node<Menu>("choicesMenu").setMenuSelectionChangedCallback([this](MenuItem* item, bool activating) {
        if (!activating) itemSelectionChanged(item);
    });
    // Remembers the rows' places in the order of kReplyRows, by whose index
    // placeReplyRowsAsLaidOut reads them after makeRoomForHearts has moved the rows.
    for (const auto& [name, slot] : kReplyRows) replyRowYs_.push_back(choiceMenu_->node(name, slot).getPositionY());
}

float TextingMenu::getPanelDuration() const {
    return options_.size() > 1 ? kTwoOptionsDuration : kSingleOptionDuration;
}

void TextingMenu::animateChoiceNode(bool raised, Callback callback) {
    Node& panel = node("choiceNode");
    Node& thread = *node("bubbleSpace").getParent();
    const float y = raised ? choiceNodeRaisedY_ : choiceNodeRestY_;
    // A panel already in place calls back at once, before this method returns, so callers must be
    // ready for that. If a move is still running, the slide starts afresh even when the panel
    // happens to be at the target.
    if (panel.getPositionY() == y && !panel.getActionByTag(kPanelMoveTag)) {
        if (callback) callback();
        return;
    }

    const auto slide = [this](const Node& node, float toY) {
        return easeQuadraticInOut(moveTo(getPanelDuration(), {node.getPositionX(), toY}));
    };
    panel.stopActionByTag(kPanelMoveTag);
    thread.stopActionByTag(kPanelMoveTag);
    panel.runAction(slide(panel, y), kPanelMoveTag);
    // The thread ends where the panel's top will be: a target of 0 and a panel height of 300 give
    // 300. The callback hangs on this sequence and so follows the height adjustment; a later move
    // that stops the sequence also drops its callback.
    thread.runAction(sequence(slide(thread, y + panel.getContentSize().height),
                              call([this] { bubbles_->adjustTextingLayerHeight(); }), call(std::move(callback))),
                     kPanelMoveTag);
}

void TextingMenu::resetChoiceNodes(bool hideFree) {
    scroller_->resetDownButton();
    for (const auto* name : {"emojiReactionNode", "choiceHintBackground", "choicePremiumLine"}) {
        node(name).setVisible(false);
    }
    node("choiceNode").stopAllActions();
    // Jumps without a slide, so that the next animateChoiceNode starts from the resting place.
    node("choiceNode").setPositionY(choiceNodeRestY_);
    disablePlayerChoice(hideFree);
}

/// Leaves the first button as an empty field.
void TextingMenu::disablePlayerChoice(bool hideFree) {
    choiceMenu_->setMenuEnabled(false);
    placeReplyRowsAsLaidOut();
    // Hides both looks of both slots first; the lines below then bring back the short row of the
    // first slot, unless hideFree is set.
    for (int slot = 0; slot < kSlotCount; ++slot) hideChoiceSlot(slot);
    choiceMenu_->node("short_label_0").setVisible(false);
    choiceMenu_->node("short_premium_0").setVisible(false);
    choiceMenu_->node("short_option_0").setVisible(!hideFree);

    auto& field = choiceMenu_->node<MenuItem>("short_free_0");
    field.setVisible(!hideFree);
    field.unselected();
    field.setEnabled(false);
}

void TextingMenu::placeReplyRowsAsLaidOut() {
    for (size_t row = 0; row < kReplyRows.size(); ++row) {
        const auto& [name, slot] = kReplyRows[row];
        choiceMenu_->node(name, slot).setPositionY(replyRowYs_[row]);
    }
    // With the rows back in place there is no drop left to make up for, so a raised panel stands
    // at 0 again.
    choiceNodeRaisedY_ = 0;
}

void TextingMenu::hideChoiceSlot(int slot) {
    choiceMenu_->node("short_option_%d", slot).setVisible(false);
    choiceMenu_->node("long_option_%d", slot).setVisible(false);
}

// The buttons

void TextingMenu::setChoiceButtonsAppearance() {
    // A typed reply also fills options_, but its button comes from buildTextingPlayerButton and
    // must not be rebuilt as a choice.
    if (playerTypingChoiceActive_ || options_.empty()) return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slot >= std::ssize(options_)) {
            hideChoiceSlot(slot);
            continue;
        }
        choiceMenu_->buildConversationButton(
            slot, options_[slot], *engine_, [this, slot](MenuItem*) { optionSelected(slot); },
            getChoiceLabelPrefix(slot));
        selectButton(slot, /*pressed=*/false);
    }
    // Measures the finished buttons, so it has to follow the loop.
    makeRoomForHearts();
}

/// A golden reply's heart stands on the top edge of its face, and its small hearts rise above it as they sway. The
/// rows from such a reply down move lower, so that the hearts stay clear of the reply above them or, on the first
/// reply, inside the panel; the raised panel then stands higher by as much, which keeps the last reply where it was
/// and takes the room from the thread.
void TextingMenu::makeRoomForHearts() {
    // Starting from the original places keeps the drops from adding up when the buttons are
    // rebuilt, as after a purchase that fell through.
    placeReplyRowsAsLaidOut();

    const Node& rows = choiceMenu_->node("choicesMenu");
    const float worldScale = rows.getWorldScale().y;
    float ceiling = node("textingButtonsNode").getParent()->getWorldBoundingBox().maxY();
    float drop = 0;  // On screen.
    for (int slot = 0; slot < std::min<int>(std::ssize(options_), kSlotCount); ++slot) {
        Node* row = choiceMenu_->getChoiceAtIndex(slot);
        if (!row) continue;
        // Passes on the drop of the rows above. drop is in screen units and the row's position is
        // not, hence the division.
        row->setPositionY(row->getPositionY() - drop / worldScale);
        const Node& holder = choiceMenu_->node(getChoiceLabelPrefix(slot) + "lovePointsNode_%d", slot);
        const auto* heart = holder.getChildByTag<LovePointsAnimatedIcon>(LovePointsAnimatedIcon::kTag);
        if (heart && holder.isVisible() && holder.getParent()->isVisible()) {
            // How far the hearts reach past the ceiling. With a ceiling at 500, a sway up to 510
            // and a clearance of 8 on screen, this is 18: the row and those after it move down by
            // 18. A negative result means there is room enough.
            const float over = heart->getWorldTopOfSway() + QELLayer::scaled(kHeartsClearance) * worldScale - ceiling;
            if (over > 0) {
                drop += over;
                row->setPositionY(row->getPositionY() - over / worldScale);
            }
        }
        // Read after the row has moved, so the next reply is measured against the row's final
        // lower edge.
        ceiling = row->getWorldBoundingBox().minY();
    }
    choiceNodeRaisedY_ = drop / node("choiceNode").getParent()->getWorldScale().y;
}

std::string TextingMenu::getChoiceLabelPrefix(int slot) const {
    return choiceMenu_->getTextingPrefix(options_[slot], slot);
}

// Indexes options_ unchecked, so slot must be below its size; createPlayerTypingChoice therefore
// has to fill options_ before it calls this.
void TextingMenu::selectButton(int slot, bool pressed) {
    const std::string prefix = getChoiceLabelPrefix(slot);
    auto& face = choiceMenu_->node<MenuItem>(prefix + (options_[slot].isPremium() ? "premium_%d" : "free_%d"), slot);
    face.setEnabled(true);
    pressed ? face.selected() : face.unselected();
    choiceMenu_->node<Label>(prefix + "label_%d", slot)
        .setTextColor(pressed ? DEFAULT_LIGHT_TEXT_COLOR4B : DEFAULT_DARK_TEXT_COLOR4B);
}

void TextingMenu::itemSelectionChanged(const MenuItem* item) {
    for (int slot = 0; slot < std::min<int>(std::ssize(options_), kSlotCount); ++slot) {
        // The item's tag is its slot. A null item releases all buttons.
        selectButton(slot, /*pressed=*/item && item->getTag() == slot && item->isSelected());
    }
}

bool TextingMenu::playerResponseActive() const {
    return playerTypingChoiceActive_ || options_.size() > 1;
}

// A typed reply

void TextingMenu::createPlayerTypingChoice(const std::string& text) {
    playerTypingChoiceActive_ = true;
    // Set for typed replies alone. animateChoiceSelected cancels it, so a reply given within the 2
    // seconds never turns the music.
    scheduleOnce(kWaitingMusicTimer, kWaitingMusicDelay, [] { WwiseWrapper::get().setState("choice", "active"); });

    options_ = {DialogueOption(text)};
    choiceMenu_->buildTextingPlayerButton(text, [this](MenuItem*) { playerBubbleSelected(); });
    selectButton(0, /*pressed=*/false);
    hideChoiceSlot(1);
    animateChoiceNode(/*raised=*/false, [this] { choiceMenu_->setMenuEnabled(true); });
}

void TextingMenu::pressTypedReply(bool pressed) {
    if (playerTypingChoiceActive_) selectButton(0, pressed);
}

void TextingMenu::playerBubbleSelected() {
    // Clears the flag as it reads it, so a second tap finds it off and does nothing.
    if (!std::exchange(playerTypingChoiceActive_, false)) return;
    choiceMenu_->setMenuEnabled(false);

    whenScrolledDown([this] {
        // The managed pointer is captured below and holds on to the line until its bubble has
        // finished, when it is remembered before the engine moves on.
        const AutoManagedPtr<Line> line = dynamic_cast<Line*>(engine_->getInstructionProfile());
        if (!line) return;
        animateChoiceSelected(*line, [this, line] {
            ActiveConversationsState::get().rememberProfile(*line);
            engine_->next();
        });
    });
}

// A choice

void TextingMenu::animateBaseChoice(StoryInstructionProfileBaseChoice& choice) {
    auto* replies = dynamic_cast<StoryInstructionProfileChoiceTexting*>(&choice);
    // Any other kind of choice is passed over, so that the story does not wait for replies this
    // panel cannot show.
    if (!replies) return engine_->next();

    StoryReadingController::get().expandNotes(replies->hint);
    createChoice(*replies);
    showChoiceHint(*replies);
    // Has to run before the slide, because makeRoomForHearts works out in here how high the raised
    // panel stands.
    setChoiceButtonsAppearance();
    animateChoiceNode(/*raised=*/options_.size() > 1, [this, instructionId = choice.id] {
        choiceMenu_->setMenuEnabled(true);
        const NPCState* npc = RegularDatingController::get().getActiveNPCState();
        AnalyticsController::choiceShown(engine_->getConversationId(), instructionId, "texting_choice",
                                         npc ? npc->npcProfile : nullptr);
    });
}

void TextingMenu::createChoice(StoryInstructionProfileBaseChoice& choice) {
    // Comes before the copy, so that options_ holds the options as this call leaves them; the
    // price check below reads alreadyBought from there.
    StoryEngine::setChoiceAlreadyBought(choice.options);
    options_ = choice.options;

    // The love meter previews the best gain up to the first premium option.
    int mostLovePoints = 0;
    const DialogueOption* premium = nullptr;
    for (const DialogueOption& option : options_) {
        // The premium option counts before the loop ends: gains of 5, 20 for a premium one and 30
        // after it preview 20. Losses alone preview 0.
        mostLovePoints = std::max(mostLovePoints, option.gainLovePoints);
        if (!option.isPremium()) continue;
        premium = &option;
        break;
    }

    // Gems and the badge appear only while the option still costs something, whereas the premium
    // line and the onboarding hint below appear for any premium option.
    if (premium && !premium->alreadyBought && premium->getCostGemsInt() > 0) {
        setRightHeaderState(HeaderRightState::ShowGems);
        choiceMenu_->showFreeSpecialChoiceBadge(0);
    }
    if (auto* header = TextingMenuHeader::get()) header->showPotentialLoveProgress(mostLovePoints);
    fadeInIf(premium != nullptr, node("choicePremiumLine"), getPanelDuration());
    if (premium) OnboardingController::get().showNewOnboardingHint(OnboardingPlacement::kTextingChoice);
}

void TextingMenu::showChoiceHint(const StoryInstructionProfileChoiceTexting& choice) {
    // An onboarding hint takes precedence. createChoice may just have asked for one, so it has to
    // run before this method.
    const bool shown = !choice.hint.empty() && !OnboardingController::get().isHintVisible();
    fadeInIf(shown, node("choiceHintBackground"), getPanelDuration());
    if (!shown) return;
    if (!choice.hintIconName.empty()) node<Sprite>("choiceHintIcon").setTexture(choice.hintIconName);
    setLabel("choiceHintLabel", choice.hint);
}

void TextingMenu::optionSelected(int slot) {
    // Blocks further taps during the scroll and a possible purchase; notBought turns the menu on
    // again.
    choiceMenu_->setMenuEnabled(false);
    whenScrolledDown([this, slot] {
        // A purchase may end long after the player has left the thread.
        const AutoManagedPtr<TextingMenu> self = this;
        const auto picked = [self](int pickedSlot) {
            // The check covers a callback that comes after options_ has been cleared. The last
            // text is read here, before the player's own bubble joins the thread.
            if (pickedSlot < std::ssize(self->options_)) self->finalizeSelection(pickedSlot, self->getLastBubbleText());
        };
        const auto notBought = [self] {
            self->choiceMenu_->setMenuEnabled(true);
            self->setChoiceButtonsAppearance();
        };
        const DialogueOption option = options_[slot];
        choiceMenu_->optionSelected(option, *engine_, slot, picked, getChoiceLabelPrefix(slot), notBought);
    });
}

void TextingMenu::finalizeSelection(int slot, const std::string& lastText) {
    // A copy, because a single option leaves the panel at rest: animateChoiceNode then calls back
    // at once and clears options_ before showOnboardingFeedback needs the option.
    const DialogueOption option = options_[slot];
    choiceMenu_->setMenuEnabled(false);
    rewardOption(option);

    // The button may speak the player's language; her line, like the NPC's, keeps the story's words.
    const auto line = makeManaged<Line>();
    line->text = option.getWrittenText();
    // A negative id becomes 0, which the check above 0 below treats as no emoji, so there is no
    // haptic feedback.
    line->emojiChoice.chosenEmojiId = std::max(option.emojiId, 0);

    const auto goOn = [line, story = choiceMenu_->getOnStorySequenceCallback(option, *engine_, lastText)] {
        ActiveConversationsState::get().rememberProfile(*line);
        if (line->emojiChoice.chosenEmojiId > 0) triggerHapticFeedbackForEvent("onNPCReaction");
        story();
    };
    animateChoiceSelected(*line, goOn, hidePotentialLoveProgress);

    for (const auto* name : {"choiceHintBackground", "choicePremiumLine"}) node(name).runAction(fadeOut(kMarksFadeOut));
    setRightHeaderState(HeaderRightState::HideResources);
    showOnboardingFeedback(option);
}

void TextingMenu::animateChoiceSelected(Line& line, Callback callback, Callback endCallback) {
    WwiseWrapper::get().setState("choice", "inactive");
    unschedule(kWaitingMusicTimer);
    // Shown while options_ is still filled, so getBubbleMoveDuration returns the panel's duration
    // and the bubble and the panel move together.
    createPlayerBubble(line, std::move(callback), /*animated=*/true);

    animateChoiceNode(/*raised=*/false, [this, endCallback = std::move(endCallback)] {
        disablePlayerChoice(/*hideFree=*/false);
        // Cleared only after the slide, whose duration depends on the number of options. This may
        // happen before or after the bubble's callback, so neither callback may count on the other
        // having run.
        options_.clear();
        if (endCallback) endCallback();
    });
}

void TextingMenu::hidePotentialLoveProgress() {
    if (auto* header = TextingMenuHeader::get()) header->hidePotentialLoveProgress();
}
