// The chat's answer area: a box to type in with its send button, or two offered answers to pick from, and the
// reminder that the way to answer can be changed.

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/layout/TextColors.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/touch/TextEntry.h"
#include "Base/util/StringHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/chat/AICharactersConversationSteerReminder.h"
#include "ai_characters/chat/AITextingMenu.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "shell/state/UIGameState.h"
#include "story/engine/profiles/DialogueOption.h"
#include "story/scene/choices/ChoiceMenu.h"
#include "texting/thread/BubbleStack.h"

using namespace engine;

namespace {

// Rows 0 and 1 of the layout, and also the fewest answers that are offered at all. A higher count
// needs more numbered rows in the layout, because the rows are looked up by index.
constexpr int kOptionCount = 2;
/// The second answer sits a little higher than the layout has it.
constexpr float kSecondOptionRaise = 16;
/// Of the answer area, when no way to answer is chosen yet.
constexpr float kUnsetVisibleHeight = 160;
/// Between the answer area and the newest bubble.
constexpr float kListGap = 82;
constexpr float kTopScroll = 0.5f;
// Neither slide may be shorter than kSecondOptionFade: the second answer's delay is the slide's
// duration minus the fade.
constexpr float kOneOptionSlide = 0.2f;
constexpr float kTwoOptionsSlide = 0.3f;
constexpr float kSecondOptionFade = 0.15f;
// Begins the names of the nodes for short answers; the layout has a second set that begins with
// "long_".
constexpr std::string_view kShort = "short_";

}  // namespace

// Builds the text box or the answer menu the first time its mode is chosen and keeps it for later
// switches. A change during a scroll sets sendCancelled_, which optionSelected clears again after
// a pick that waited for its own scroll.
void AITextingMenu::setInputMode(AITextingResponseType mode) {
    if (scroller_->isScrolling()) sendCancelled_ = true;
    inputMode_ = mode;
    if (mode == AITextingResponseType::Typing) {
        if (!editBox_) initializeEditBox();
        node("editBoxBackgroundEnabled").setVisible(true);
        node("editBoxBackgroundDisabled").setVisible(false);
    } else if (!choiceMenu_) {
        initializeChoicesMenu();
    }
    updateInputRelatedVisibilityAndPositions();
    updateTextingInputEnableState();

    // Only a list that lies below its top position is moved. With a top of -200, a list at -350
    // scrolls up to it and one at -100 stays.
    const float top = scrollLayer_->getTopPositionY();
    if (top < 0 && scrollLayer_->getPositionY() < top) scrollLayer_->scrollToTop(kTopScroll);
    // Read after the positions were updated, so that listeners get the bottom of the list for the
    // new mode.
    const float shadowReach = bubbleListBottom();
    postNotification(kNotificationAITextingMenuInputModeSet, shadowReach);
}

void AITextingMenu::initializeEditBox() {
    const int limit = AICharactersController::get().playerMessageCharacterLimit;
    editBox_ = replaceLabelWithEditBox(node<Label>("textBoxLabel"), {}, limit, /*allowEmoji=*/true);
    // A message may run over several lines, and the return key breaks none: only the send button sends.
    editBox_->setInputMode(EditBox::InputMode::Any);
    editBox_->setReturnType(EditBox::ReturnType::Default);
    // A box left with nothing but blanks is emptied, so "   " becomes "". Blanks around real text
    // stay.
    editBox_->onEditingEnded = [](EditBox& box, EditBox::EndAction) {
        if (containsOnlyWhitespaceCharacters(box.getString())) box.setString("");
    };
}

// Runs while choiceMenu_ is null. If the layout can't be loaded the pointer stays null, and the
// next switch to this mode tries again.
void AITextingMenu::initializeChoicesMenu() {
    Node& holder = node("playerChoicesHolder");
    choiceMenu_ = ChoiceMenu::create("ChoiceTextingMenu.plist");
    if (!choiceMenu_) return;
    choiceMenu_->setAnchorPoint(anchor::kTop);
    choiceMenu_->setPosition(holder.getContentSize().at(anchor::kTop));
    holder.addChild(choiceMenu_);
    // Marks the row whose tag belongs to the selected item. With a null item no row matches, so
    // the rows are reset, unless `keep` is set. The loop stops at the answers on offer, so with
    // none it touches no row.
    choiceMenu_->node<Menu>("choicesMenu").setMenuSelectionChangedCallback([this](MenuItem* item, bool keep) {
        for (int index = 0; index < std::min<int>(std::ssize(options_), kOptionCount); ++index) {
            selectButton(index, item && item->getTag() == index && item->isSelected(), keep);
        }
    });
    // Done here because the menu is built once. In a method that runs for each offer, the row
    // would climb by another 16 every time.
    for (const auto* name : {"short_option_1", "long_option_1"}) {
        Node& row = choiceMenu_->node(name);
        row.setPositionY(row.getPositionY() + scaled(kSecondOptionRaise));
    }
}

// Places the answer area and everything that depends on its height for the current mode. The area
// stands at its rest position while typing or while no answers are there, at 0 with answers, and
// lower when no mode is chosen. At a scale of 1, an area 400 high without a mode goes to 160 - 400
// = -240, and the list to -240 + 400 + 82 = 242.
void AITextingMenu::updateInputRelatedVisibilityAndPositions() {
    node("editBoxHolder").setVisible(inputMode_ == AITextingResponseType::Typing);
    node("playerChoicesHolder").setVisible(inputMode_ == AITextingResponseType::Choice);
    node("profileDetailsButton").setVisible(inputMode_.has_value());

    Node& area = node("choiceNode");
    const float height = area.getContentSize().height;
    float y = choiceNodeRestY_;
    if (!inputMode_) {
        y = scaled(kUnsetVisibleHeight) - height;
    } else if (inputMode_ == AITextingResponseType::Choice && !options_.empty()) {
        y = 0;
    }
    // A slide still running would move the area away from the position set next.
    area.stopAllActions();
    area.setPositionY(y);
    node("bubbleSpaceHolder").setPositionY(y + height + scaled(kListGap));
    clipThreadAboveAnswerArea(y);
    setAllBubblePositions();
}

// Sets the floor of the thread's space at the top edge of the profile button's menu. The area's
// height is a parameter and not read from the node, so that a slide can ask for the line at its
// start or its end.
void AITextingMenu::clipThreadAboveAnswerArea(float areaY) {
    const Node& area = node("choiceNode");
    const Node& button = node("profileDetailsMenu");
    // Position plus the part above the anchor: at 300, with a height of 40 and an anchor of 0.5,
    // the top is 300 + 40 * 0.5 = 320.
    const float buttonTop = button.getPositionY() + button.getContentSize().height * (1 - button.getAnchorPoint().y);
    const Vec2 top{area.getPositionX(), areaY - area.getAnchorPointInPoints().y + buttonTop};
    space_.setFloor(*this, convertToNodeSpace(area.getParent()->convertToWorldSpace(top)).y);
}

// Applies the state to the widget of the current mode only, and does nothing while no mode is
// chosen or the widget couldn't be built.
void AITextingMenu::applyInputEnableState(bool enabled) {
    if (inputMode_ == AITextingResponseType::Typing && editBox_) {
        if (!enabled && editBox_->isEditing()) editBox_->closeKeyboard();
        editBox_->setEnabled(enabled);
        node<MenuItem>("sendButton").setEnabled(enabled);
        node("editBoxBackgroundEnabled").setVisible(enabled);
        node("editBoxBackgroundDisabled").setVisible(!enabled);
    } else if (inputMode_ == AITextingResponseType::Choice && choiceMenu_) {
        // Enabling does more than switch buttons on: it fetches the answers again, and may end up
        // disabling the input until new ones arrive.
        enabled ? enablePlayerChoice() : disablePlayerChoice(/*hide=*/false);
    }
}

// Takes back the reason that enablePlayerChoice gave when it had to ask for answers.
void AITextingMenu::playerChoicesReceived() {
    enableTextingInput(AITextingInputDisableReason::WaitingForChoices);
}

// The offered answers

void AITextingMenu::enablePlayerChoice() {
    // showPlayerChoices appends, so answers left from before would keep rows 0 and 1 and push the
    // new ones out.
    options_.clear();
    AICharactersController& characters = AICharactersController::get();
    const std::vector<std::string> answers = characters.getPlayerChoicesForActiveCharacter();
    // A single answer counts as none: it isn't shown, and a new set is requested.
    if (answers.size() >= kOptionCount) return showPlayerChoices(answers);
    characters.requestPlayerChoices();
    disableTextingInput(AITextingInputDisableReason::WaitingForChoices);
}

// With answers on offer the rows stay as they are and only stop reacting, whatever `hide` says.
// Without any, the first short row becomes a blank button, or disappears if `hide` is set.
void AITextingMenu::disablePlayerChoice(bool hide) {
    choiceMenu_->setMenuEnabled(false);
    if (!options_.empty()) {
        for (int index = 0; index < kOptionCount; ++index) choiceMenu_->setAllOptionsEnabled(index, false);
        return;
    }
    // An empty, disabled button stands in for the answers.
    choiceMenu_->node("short_option_0").setVisible(!hide);
    auto& field = choiceMenu_->node<MenuItem>("short_free_0");
    field.setVisible(!hide);
    field.unselected();
    field.setEnabled(false);
    for (const auto* name : {"long_option_0", "short_label_0", "short_premium_0", "short_option_1", "long_option_1"}) {
        choiceMenu_->node(name).setVisible(false);
    }
}

// Expects options_ to be empty and takes the first two answers, so a third is dropped.
void AITextingMenu::showPlayerChoices(const std::vector<std::string>& answers) {
    for (std::size_t index = 0; index < std::min<std::size_t>(answers.size(), kOptionCount); ++index) {
        options_.emplace_back(answers[index]);
    }
    // Needs options_ filled, because the choice between short and long rows is made from the
    // texts.
    setChoiceButtonsAppearance();
    // The reminder lifts the profile button where it stands, so it waits until the answers have risen.
    animateChoiceNode(/*raise=*/true, [this] {
        choiceMenu_->setMenuEnabled(true);
        checkConversationSteerChoicesCounter();
    });
}

void AITextingMenu::setChoiceButtonsAppearance() {
    // Stored before the loop, since selectButton finds its nodes by this prefix.
    choicePrefix_ = getChoiceLabelPrefix();
    for (int index = 0; index < kOptionCount; ++index) {
        if (index < std::ssize(options_)) {
            activateButton(index, options_[index]);
            selectButton(index, /*selected=*/false, /*keep=*/false);
            choiceMenu_->setAllOptionsEnabled(index, true);
        } else {
            choiceMenu_->node("short_option_%d", index).setVisible(false);
            choiceMenu_->node("long_option_%d", index).setVisible(false);
        }
    }
}

// The longest answer decides for both rows: with texts of 12 and 40 characters, the one of 40 is
// measured. With no answers it falls back to the short rows, so it can be called at any time.
std::string AITextingMenu::getChoiceLabelPrefix() const {
    if (options_.empty()) return std::string(kShort);
    const auto longest = std::ranges::max_element(
        options_, [](const DialogueOption& a, const DialogueOption& b) { return a.text.size() < b.text.size(); });
    return choiceMenu_->getTextingPrefix(longest->text, 0);
}

void AITextingMenu::activateButton(int index, const DialogueOption& option) {
    // Both rows take the size that the longest answer needs.
    const auto longest = std::ranges::max_element(
        options_, [](const DialogueOption& a, const DialogueOption& b) { return a.text.size() < b.text.size(); });
    const std::string prefix = choiceMenu_->getTextingPrefix(longest->text, index);
    // The callback keeps the index and not the answer; the text is looked up in options_ when the
    // pick is finalized.
    choiceMenu_->buildButton(
        index, option, /*texting=*/false, [this, index](MenuItem*) { optionSelected(index); }, prefix);
}

// A selected row gets the pressed face and light text. An unselected one goes back to normal with
// dark text, except when `keep` is set: then it is left as it looks.
void AITextingMenu::selectButton(int index, bool selected, bool keep) {
    auto& face = choiceMenu_->node<MenuItem>(choicePrefix_ + "free_%d", index);
    auto& label = choiceMenu_->node<Label>(choicePrefix_ + "label_%d", index);
    if (selected) {
        face.selected();
        label.setTextColor(DEFAULT_LIGHT_TEXT_COLOR4B);
    } else if (!keep) {
        face.setEnabled(true);
        face.unselected();
        label.setTextColor(DEFAULT_DARK_TEXT_COLOR4B);
    }
}

// Shows the reminder at most once, after enough picks. With a threshold of 5, counts 0 to 4 return
// early and 5 shows it; the flag then also stops finalizeSelection from counting.
void AITextingMenu::checkConversationSteerChoicesCounter() {
    UIGameState& ui = UIGameState::get();
    if (ui.aiConversationSteerReminderShown) return;
    const int threshold =
        intForKey(AICharactersController::get().getParameters(), "conversationSteerReminderChoicesThreshold");
    if (ui.aiConversationSteerChoicesCounter < threshold) return;
    HudLayer::get().showMenu(AICharactersConversationSteerReminder::create(findNode("profileDetailsButton")),
                             Show::AtOnce);
    ui.aiConversationSteerReminderShown = true;
}

// Picking an answer

void AITextingMenu::optionSelected(int index) {
    // Switched off before anything else, so that a second tap can't pick again while the thread
    // scrolls or the area slides.
    choiceMenu_->setMenuEnabled(false);
    disableTextingInput(AITextingInputDisableReason::WaitingForAnswer);
    // If the list is already moving, the pick goes ahead at once; otherwise it waits for the
    // thread to be scrolled down.
    if (scroller_->isScrolling()) return finalizeSelection(index);
    scroller_->whenScrolledDown([this, index] {
        finalizeSelection(index);
        sendCancelled_ = false;
    });
}

void AITextingMenu::finalizeSelection(int index) {
    // The pick may run later than the tap, and options_ may have been emptied in between.
    if (index >= std::ssize(options_)) return;
    animateChoiceSelected(options_[index].text);
    UIGameState& ui = UIGameState::get();
    if (!ui.aiConversationSteerReminderShown) ++ui.aiConversationSteerChoicesCounter;
}

void AITextingMenu::animateChoiceSelected(const std::string& text) {
    // The text is captured by value because the argument refers to an entry of options_, which the
    // callback clears before it sends the message.
    animateChoiceNode(/*raise=*/false, [this, text] {
        if (MenuItem* typed = choiceMenu_->getPlayerTypingChoice()) typed->unselected();
        // Must come before disablePlayerChoice, which shows the blank button only when no answers
        // are left.
        options_.clear();
        disablePlayerChoice(/*hide=*/false);
        // The chosen answer is an ordinary message from here: its bubble flies in from the first button.
        sendPlayerMessage(text);
    });
}

// Slides the answer area up to 0 or down to its rest position, moving the list with it, and then
// runs the callback. If the area is already there, the callback runs at once. The callback is part
// of the list's action, so another slide that starts before the end stops it and the earlier
// callback doesn't run.
void AITextingMenu::animateChoiceNode(bool raise, Callback callback) {
    Node& area = node("choiceNode");
    const float target = raise ? 0 : choiceNodeRestY_;
    if (area.getPositionY() == target) {
        if (callback) callback();
        return;
    }

    const float duration = options_.size() >= kOptionCount ? kTwoOptionsSlide : kOneOptionSlide;
    const auto slide = [duration](const Node& moved, float y) {
        return easeQuadraticInOut(moveTo(duration, {moved.getPositionX(), y}));
    };
    // The list and the buttons above the area slide together, so the clip may wait at the lower of the two lines.
    clipThreadAboveAnswerArea(std::min(area.getPositionY(), target));
    Node& list = node("bubbleSpaceHolder");
    list.stopAllActions();
    // Ends at the same sum that updateInputRelatedVisibilityAndPositions uses, so the list rests
    // in one place whether it slid or jumped there.
    list.runAction(sequence(slide(list, target + area.getContentSize().height + scaled(kListGap)),
                            call([this, target, callback = std::move(callback)] {
                                clipThreadAboveAnswerArea(target);
                                bubbles_->adjustTextingLayerHeight();
                                if (callback) callback();
                            })));
    area.stopAllActions();
    area.runAction(slide(area, target));

    // On the way down options_ is still filled, as it is cleared in the callback, so the prefix
    // still names the row on screen.
    Node& second = choiceMenu_->node(getChoiceLabelPrefix() + "option_1");
    second.stopAllActions();
    if (raise) {
        second.setOpacity(0);
        // The fade ends together with the slide: with two answers it waits 0.3 - 0.15 = 0.15
        // seconds and then takes 0.15.
        second.runAction(sequence(delay(duration - kSecondOptionFade), fadeIn(kSecondOptionFade)));
    } else {
        second.runAction(fadeOut(kSecondOptionFade));
    }
}
