/*
 * Presents the answers to one story choice and carries the player's pick through to the next step
 * of the story. init() builds the rows in a ChoiceMenu, and animate() then slides them in with
 * taps held off until the last one has arrived. A tap goes to optionSelected(), which leaves
 * payment to the menu, and finalizeSelection() runs once the option is paid for. The story resumes
 * from the callback that animateReverse() fires after the rows have gone. DateChoice keeps this
 * flow and changes the layout, the sizing and the reporting.
 */
#include "story/scene/choices/SpeechChoice.h"

#include "Base/animation/AnimationController.h"
#include "Base/hud/header/HudHeader.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/sound/WwiseWrapper.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/StoryInstructionProfile.h"
#include "story/scene/ConversationMenu.h"
#include "story/scene/bubbles/BaseConversationBubble.h"
#include "story/scene/choices/ChoiceMenu.h"

using namespace engine;

namespace {

// In layout units, so each use goes through QELLayer::scaled(). Rows enter and leave by the same
// distance.
constexpr float kSlide = 45;
constexpr float kStagger = 0.2f;
constexpr float kLeaveDuration = 7.f / 30;
/// How long the picked row is left to be seen, before and after the others go.
constexpr float kLinger = 0.4f;
constexpr float kRowGap = 20;

}  // namespace

SpeechChoice* SpeechChoice::create(StoryEngine& story, BaseConversationBubble& bubble,
                                   std::vector<DialogueOption> options) {
    return createObjectFunction<SpeechChoice>(story, bubble, std::move(options));
}

bool SpeechChoice::init(StoryEngine& story, BaseConversationBubble& bubble, std::vector<DialogueOption> options) {
    engine_ = &story;
    bubble_ = &bubble;
    options_ = std::move(options);
    // Has to come before setAppearance(), which builds the buttons from these options;
    // animateButton() reads alreadyBought later too.
    StoryEngine::setChoiceAlreadyBought(options_);

    choiceMenu_ = ChoiceMenu::create(getLayoutName());
    if (!choiceMenu_) return false;
    addChild(choiceMenu_);
    // The row takes the touch, but the button drawn in it is a separate item, so the highlight is
    // passed on by hand. A row's tag must equal its option's index. The row is null when there is
    // none to highlight.
    choiceMenu_->node<Menu>("choicesMenu").setMenuSelectionChangedCallback([this](MenuItem* row, bool) {
        if (!row) return;
        MenuItem& face = getChoiceButton(row->getTag());
        row->isSelected() ? face.selected() : face.unselected();
    });
    // Virtual, and it needs both options_ and choiceMenu_, so it can't run any earlier than this.
    fitToOptions();
    setAppearance();
    addObserver(kNotificationFrenzyUIRefresh, &SpeechChoice::setAppearance);
    return true;
}

void SpeechChoice::fitToOptions() {
    setContentSize(choiceMenu_->getContentSize());
}

// Runs again at each frenzy refresh, so it must stay repeatable. The tap captures the index and
// looks the option up when it fires.
void SpeechChoice::setAppearance() {
    for (int index = 0; index < std::ssize(options_); ++index) {
        choiceMenu_->buildConversationButton(index, options_[index], *engine_,
                                             [this, index](MenuItem*) { optionSelected(index); });
    }
}

Node& SpeechChoice::getRow(int index) const {
    return choiceMenu_->node("option_%d", index);
}

// The layout holds two buttons for each row: option 1 uses "premium_1" if it is premium and
// "free_1" otherwise.
MenuItem& SpeechChoice::getChoiceButton(int index) const {
    return choiceMenu_->node<MenuItem>(options_[index].premium ? "premium_%d" : "free_%d", index);
}

// Three options start at 0.2, 0.4 and 0.6 s. The last slide takes 0.2 s, so it ends at 0.8 s, just
// as finalizeAnimation() turns the menu back on.
void SpeechChoice::animate() {
    choiceMenu_->setMenuEnabled(false);
    const int count = std::ssize(options_);
    for (int index = 0; index < count; ++index) animateButton(index, kStagger * (index + 1));
    runAction(sequence(delay(kStagger * (count + 1)), call([this] { finalizeAnimation(); })));
}

// Shifts the row left of its place first, so that the move to the right ends where the layout put
// it. The row must be at rest when this is called, as its current position is taken as the target.
void SpeechChoice::animateButton(int index, float wait) {
    Node& row = getRow(index);
    row.setOpacity(0);
    row.setPositionX(row.getPositionX() - QELLayer::scaled(kSlide));
    AnimationController::moveWithFade(row, MoveDirection::Right, QELLayer::scaled(kSlide), kOpaque, 0.2f, wait);
    if (!options_[index].alreadyBought && options_[index].getCostGemsInt() > 0)
        choiceMenu_->showFreeSpecialChoiceBadge(index);
}

void SpeechChoice::finalizeAnimation() {
    choiceMenu_->setMenuEnabled(true);
    reportShown();
}

// Without an active NPC the event still goes out, with a null profile. DateChoice overrides this
// to send nothing.
void SpeechChoice::reportShown() const {
    const NPCState* npc = RegularDatingController::get().getActiveNPCState();
    AnalyticsController::choiceShown(engine_->getConversationId(), engine_->getInstructionProfile()->id,
                                     "speech_choice", npc ? npc->npcProfile : nullptr);
}

// No notBought callback is passed, so a purchase that falls through changes nothing here and the
// story stays at this choice.
void SpeechChoice::optionSelected(int index) {
    // A purchase can complete after the player has left the story. The option is then free the next time.
    const auto picked = [choice = AutoManagedPtr<SpeechChoice>(this)](int option) {
        if (!choice->isRunning()) return;
        choice->finalizeSelection(option);
        WwiseWrapper::get().setState("choice", "inactive");
        choice->engine_->getMenu()->setRightHeaderState(HeaderRightState::HideResources);
    };
    choiceMenu_->optionSelected(options_[index], *engine_, index, picked);
}

// The listener hears of the pick before the rows start to leave, while the story moves on only
// after they have gone.
void SpeechChoice::finalizeSelection(int index) {
    const DialogueOption& option = options_[index];
    HudHeader::get().hideGems(/*animated=*/true, 1);
    if (onOptionChosen) onOptionChosen(option);

    const std::function<void()> goOn = ChoiceMenu::getOnStorySequenceCallback(option, *engine_, "");
    // Runs long after this method has returned, so it holds its own copies of the text and of
    // goOn. The pause starts when the bubble reports the text appended: 100 characters give 100 /
    // 50 + 0.5 = 2.5 s.
    const auto typeFillText = [this, goOn, fillText = option.fillText] {
        const float readingTime = fillText.size() / 50.f + 0.5f;
        bubble_->appendText(fillText, [=, this] { runAction(sequence(delay(readingTime), call(goOn))); });
    };
    animateReverse(index, option.fillText.empty() ? goOn : typeFillText);
    showOnboardingFeedback(option);
}

// Reacts only if the hint on screen belongs to this placement; a hint for another one is left
// alone.
void SpeechChoice::showOnboardingFeedback(const DialogueOption& option) const {
    constexpr int kPlacement = OnboardingPlacement::kConversationChoice;
    auto& onboarding = OnboardingController::get();
    const ConversationState* state = ConversationController::get().getCurrentConversationState();
    if (!onboarding.isHintVisible() || state->activeOnboardingHintPlacement != kPlacement) return;
    option.premium ? onboarding.showPositiveFeedback(kPlacement) : onboarding.showNegativeFeedback(kPlacement);
}

// The others leave from the last row up, then the picked one. With three options and the first
// picked, row 2 goes at 0.4 s and row 1 at 0.6 s; the picked row fades at 0.8 + 0.4 = 1.2 s, and
// the callback fires about 0.23 s later. The menu stays disabled, so there is no second pick.
void SpeechChoice::animateReverse(int picked, std::function<void()> callback) {
    choiceMenu_->setMenuEnabled(false);
    Node& pickedRow = getRow(picked);
    pickedRow.runAction(
        AnimationController::getPressBounceAnimation(pickedRow, getChoiceButton(picked), 0.2f, 0.1f, 0.45f));

    float wait = kLinger;
    for (int index = std::ssize(options_) - 1; index >= 0; --index) {
        if (index == picked) continue;
        AnimationController::moveWithFade(getRow(index), MoveDirection::Left, QELLayer::scaled(kSlide), 0,
                                          kLeaveDuration, wait);
        wait += kStagger;
    }
    wait += kLinger;
    pickedRow.runAction(sequence(delay(wait), fadeOut(kLeaveDuration)));
    runAction(sequence(delay(wait + kLeaveDuration), call(std::move(callback))));
}

// Also covers leaving without a pick, when finalizeSelection() has not hidden the gems.
void SpeechChoice::onExit() {
    removeAllObservers();
    HudHeader::get().hideGems(/*animated=*/false);
    Node::onExit();
}

DateChoice* DateChoice::create(StoryEngine& story, BaseConversationBubble& bubble,
                               std::vector<DialogueOption> options) {
    return createObjectFunction<DateChoice>(story, bubble, std::move(options));
}

// Row 0 stands for the height of them all. With rows of 100 and two options the height is (100 +
// 20) * 2 = 240; in a layout 600 high, the node then moves down by 360, less the scaled gap.
void DateChoice::fitToOptions() {
    // The layout's rows hang from its top, so those that are not used end up below the screen.
    const Size layout = choiceMenu_->getContentSize();
    const float height = (getRow(0).getContentSize().height + kRowGap) * options_.size();
    setContentSize({layout.width, height});
    setPositionY(height - layout.height + QELLayer::scaled(kRowGap));
}
