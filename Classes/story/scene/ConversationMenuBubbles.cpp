// What is said and asked on the stage.

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/actions/Actions.h"
#include "shell/model/Model.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/InstructionProfiles.h"
#include "story/meters/DateMeterMenu.h"
#include "story/popups/ChooseCharacterMenu.h"
#include "story/scene/ConversationMenu.h"
#include "story/scene/bubbles/HintBubble.h"
#include "story/scene/bubbles/SpeechBubbles.h"
#include "story/scene/choices/SpeechChoice.h"

using namespace engine;

namespace {

// Bubbles and choices share this level. The character chooser lies one above them, and the hint,
// added at 0, lies below.
constexpr int kBubbleZOrder = 5;
constexpr int kChooseCharacterZOrder = 6;
// Measured to the bubble's top edge: on a stage 600 high it stands at 348.
constexpr float kBubbleHeightShare = 0.58f;
constexpr float kTalkBubbleInset = 130;
// Mirrored for a speaker on the right, where the anchor is 0.64.
constexpr float kTalkBubbleAnchor = 0.36f;

// Skips UTF-8 continuation bytes, so an accented letter stored in two bytes counts once and does
// not lengthen the typing time.
int countCodePoints(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

// A compatible bubble survives the clearing, and createBubble or createNarration then only changes
// its text. With no bubble, everything goes.
void ConversationMenu::keepBubbleIfCompatible(ConversationBubbleType type, int characterId, bool thinking) {
    removeEverything(currentBubble_ && currentBubble_->checkIfCompatible(type, characterId, thinking));
}

void ConversationMenu::setAndAddBubble(BaseConversationBubble* bubble, float anchorX, float x) {
    currentBubble_ = bubble;
    bubble->setIgnoreAnchorPointForPosition(false);
    // Anchored at the top, so a longer text makes the bubble grow downwards while its upper edge
    // stays put. The anchor counts only because ignoring it was switched off above.
    bubble->setAnchorPoint({anchorX, 1});
    bubble->setPosition(x, getBubbleRestingY());
    addChild(bubble, kBubbleZOrder);
}

float ConversationMenu::getBubbleRestingY() const {
    return kBubbleHeightShare * getContentSize().height;
}

// Lines

void ConversationMenu::animateSpeechBubble(const StoryInstructionProfileDialogueLine& line, std::string text,
                                           Callback next) {
    keepBubbleIfCompatible(ConversationBubbleType::Talk, line.character, line.thinking);
    // The line is captured by reference and read after the speaker's entrance, so the instruction
    // must live until then. The text is moved in separately: it is what the bubble shows, while
    // line.text only times the animation.
    swapCharacters(line.character, line.enterDuration, [this, &line, text = std::move(text), next = std::move(next)] {
        createBubble(line.character, text, line.thinking);
        currentBubble_->setVisible(false);
        animateBubbleAndCharacter(next, line.character, line.animation, line.text, line.animationDelayFactor);
    });
    // Happens at once, without waiting for the speaker to arrive.
    if (dateMeterMenu_) dateMeterMenu_->resetPosition();
}

void ConversationMenu::createBubble(int characterId, const std::string& text, bool thinking) {
    if (currentBubble_) {
        // Lifted over a date's meter, the bubble comes back down with it.
        currentBubble_->setPositionY(getBubbleRestingY());
        return currentBubble_->changeAnimatedText(text);
    }
    const Model* actor = getActor(characterId);
    // A character without an actor is treated as standing on the right.
    const bool left = actor && actor->screenPosition == kLeft;
    auto* bubble = TalkBubble::create(GameProfile::get().getNPCOrCharacterWithId(characterId), text, thinking,
                                      left ? BubbleTailSide::Left : BubbleTailSide::Right);

    const GameLayer* place = GameScene::get().getGameLayer();
    // During a zoom the base scale is used, so the bubble stands where it would without the zoom.
    // At a scale of 0.5 the inset is 65 from the speaker's edge.
    const float inset = kTalkBubbleInset * (!place ? 1 : isZoomed() ? place->baseScale : place->getScale());
    setAndAddBubble(bubble, left ? kTalkBubbleAnchor : 1 - kTalkBubbleAnchor,
                    left ? inset : getContentSize().width - inset);
}

void ConversationMenu::animateBubbleAndCharacter(Callback next, int characterId, std::string animation,
                                                 std::string_view text, float delayFactor) {
    // Estimates typing at 40 characters a second: 80 characters take 2.04 seconds, and a factor of
    // 0.5 starts the expression at 1.02. A factor of 0 starts it without delay.
    const float typingTime = countCodePoints(text) / 40.f + 0.04f;
    runAction(sequence(delay(typingTime * delayFactor), call([this, characterId, animation = std::move(animation)] {
                           // The actor is looked up when the delay ends, not before, so one
                           // recreated in the meantime is still found.
                           if (Model* actor = getActor(characterId)) actor->runAnimation(animation);
                       })));
    // The story goes on when the bubble is done, whether or not the character's animation has
    // begun.
    currentBubble_->animateBubble(std::move(next));
}

void ConversationMenu::showNarration(const std::string& text, bool characterStays, Callback next) {
    keepBubbleIfCompatible(ConversationBubbleType::Narration, SavedScene::kNobody, /*thinking=*/false);
    createNarration(text, characterStays);
    currentBubble_->animateBubble(std::move(next));
    if (dateMeterMenu_) dateMeterMenu_->resetPosition();
}

void ConversationMenu::createNarration(const std::string& text, bool characterStays) {
    if (currentBubble_) {
        currentBubble_->changeAnimatedText(text);
    } else {
        setAndAddBubble(NarrationBubble::create(text), 0.5f, getContentSize().width / 2);
    }
    // Unless the character stays, the camera pans back as the speaker walks off, and the next line
    // brings a full entrance.
    if (Model* speaker = characterStays ? nullptr : dismissSpeaker()) speaker->animateExit();
}

// Choices

void ConversationMenu::animateBaseChoice(StoryInstructionProfileBaseChoice& choice) {
    // Other kinds of choice show nothing here, and nothing is called back.
    if (const auto* staged = dynamic_cast<StoryInstructionProfileChoice*>(&choice)) animateChoice(*staged);
}

void ConversationMenu::animateChoice(const StoryInstructionProfileChoice& choice) {
    keepBubbleIfCompatible(ConversationBubbleType::Talk, choice.character, choice.thinking);
    // Runs when the bubble has finished, so the options appear only after the question has been
    // told.
    const auto offer = [this] {
        currentChoice_->setVisible(true);
        currentChoice_->animate();
        OnboardingController::get().dialogueLineBubbleShown();
    };
    // The player comes on stage to answer, even when the bubble belongs to another character. The
    // choice is held by reference and must outlive the entrance.
    swapCharacters(GameLayer::kPlayerId, choice.enterDuration, [this, &choice, offer] {
        // Has to come first, as both kinds of choice are built from the current bubble.
        createBubble(choice.character, choice.text, choice.thinking);
        // Without a reading state for the conversation, the choice is a regular one.
        const auto* state = StoryReadingController::get().getStateForConversationId(engine_->getConversationId());
        state && state->onADate ? createDateChoice(choice.options) : createRegularChoice(choice.options);
        currentChoice_->setVisible(false);
        addChild(currentChoice_, kBubbleZOrder);
        if (choice.loveInterestId) {
            StoryReadingController::get().showLoveMeterForCharacter(*choice.loveInterestId);
            // Passes the picked option's points straight to the love meter; without a love
            // interest no handler is set here.
            currentChoice_->onOptionChosen = [this](const DialogueOption& option) {
                loveMeterPointsGained(option.gainLovePoints);
            };
        }
        animateBubbleAndCharacter(offer, choice.character, choice.animation, choice.text, choice.animationDelayFactor);
    });
}

void ConversationMenu::createRegularChoice(const std::vector<DialogueOption>& options) {
    currentChoice_ = SpeechChoice::create(*engine_, *currentBubble_, options);
    currentChoice_->setAnchorPoint(anchor::kTopLeft);
    // The top left corner meets the bubble's bottom left one, so the options hang directly beneath
    // it, slightly indented.
    currentChoice_->setPosition(currentBubble_->getBoundingBox().origin + Vec2{scaled(6), 0});
}

void ConversationMenu::createDateChoice(const std::vector<DialogueOption>& options) {
    currentChoice_ = DateChoice::create(*engine_, *currentBubble_, options);
    currentChoice_->setAnchorPoint(anchor::kBottom);
    currentChoice_->setPositionX(getContentSize().width / 2);
    if (!dateMeterMenu_) return;

    // Starting at 0 means losses never show as progress: gains of -5, 3 and 10 preview 10, and
    // only losses preview 0.
    int bestGain = 0;
    for (const DialogueOption& option : options) bestGain = std::max(bestGain, option.gainLovePoints);
    // The choice stands on the bottom edge, so its height is also the y of its top, and the meter
    // goes a little above that.
    const float meterY = currentChoice_->getContentSize().height + scaled(35);
    dateMeterMenu_->resetPosition();
    dateMeterMenu_->movePositionY(meterY);
    dateMeterMenu_->showPotentialProgress(bestGain);
    // A short screen's bubble would reach down over the meter, and a tall one's to its dome: it rises until the dome
    // is clear of it.
    const float overlap = dateMeterMenu_->getTopAt(meterY) - currentBubble_->getBoundingBox().minY();
    // With the dome at 420 and the bubble's lower edge at 380, the bubble rises by 40. One that is
    // already clear does not move.
    if (overlap > 0) currentBubble_->setPositionY(currentBubble_->getPositionY() + overlap);
    if (std::ranges::any_of(options, &DialogueOption::premium)) {
        OnboardingController::get().showNewOnboardingHint(OnboardingPlacement::kConversationChoice);
    }
}

void ConversationMenu::showChooseCharacter(const StoryInstructionProfileChooseCharacter& choice,
                                           std::function<void(int)> onPicked) {
    // Added over the current bubble, which is left in place. The tag lets the chooser be found
    // again without a member for it.
    addChild(ChooseCharacterMenu::create(choice, std::move(onPicked)), kChooseCharacterZOrder, kChooseCharacterTag);
}

// Hints

void ConversationMenu::showHintBubble(const StoryInstructionProfileShowHintBubble& hint) {
    // A hint that comes at a bad moment is dropped, not queued. The tag is checked besides the
    // flag because hideHintBubble clears the flag while the old bubble may still be animating out.
    if (saved_.hintBubbleShown || getChildByTag(kHintTag) || OnboardingController::get().isHintVisible()) return;
    saved_.hintBubbleShown = true;
    saved_.hintBubbleText = hint.text;
    saved_.hintBubbleDelay = hint.enterDelay;
    saved_.hintBubbleOption = createHintOption(hint.option);
    addHintBubble();
}

void ConversationMenu::addHintBubble() {
    // Works on a copy, so the saved text keeps its unexpanded notes and they are filled in afresh
    // each time the hint is built. Everything else also comes from saved_, which lets
    // checkForHintBubble rebuild the same hint.
    std::string text = saved_.hintBubbleText;
    StoryReadingController::get().expandNotes(text);
    HintBubble* hint = HintBubble::create(std::move(text), saved_.hintBubbleDelay, saved_.hintBubbleOption);
    // Needs a parent, into whose coordinates the back button's height is converted so that the
    // hint hangs just below it.
    const float top = getParent()->convertToNodeSpace(HudHeader::get().getBackButtonZeroWorldPosition()).y;
    hint->setAnchorPoint(anchor::kTop);
    hint->setPosition(getContentSize().width / 2, top - scaled(getHintBubbleOffset()));
    addChild(hint, 0, kHintTag);
}

void ConversationMenu::hideHintBubble() {
    // Reads and clears the flag in one step, so a repeated call does nothing.
    if (!std::exchange(saved_.hintBubbleShown, false)) return;
    saved_.hintBubbleText.clear();
    saved_.hintBubbleDelay = 0;
    saved_.hintBubbleOption = HintOption::General;
    if (auto* hint = getChildByTag<HintBubble>(kHintTag)) hint->exitWithAnimation();
}

void ConversationMenu::checkForHintBubble() {
    // Brings the screen in line with the saved state: a leftover hint goes at once, without
    // animation, and a saved one that is missing is built again.
    if (!saved_.hintBubbleShown) return removeChildByTag(kHintTag);
    if (!getChildByTag(kHintTag)) addHintBubble();
}
