/*
 * Holds what a running story shows, namely the current bubble, the choice and the actors, and
 * turns taps into steps of the story engine. A tap is handled in two halves: touching down picks
 * the action, and letting go carries it out. saveMenu records how the actors stand in saved_, and
 * resumeConversationMenu clears the screen and sets them up again from that record.
 */
#include "story/scene/ConversationMenu.h"

#include <utility>

#include "Base/hud/header/HudHeaderStateController.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/saving/FieldList.h"
#include "Base/scene/GameLayer.h"
#include "Base/scene/GameScene.h"
#include "avatar/closet/ChooseLookMenu.h"
#include "engagement/onboarding/OnboardingController.h"
#include "shell/model/Model.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/navigation/ConversationDebugMenu.h"
#include "story/meters/DateMeterMenu.h"
#include "story/scene/bubbles/BaseConversationBubble.h"
#include "story/scene/choices/SpeechChoice.h"

using namespace engine;

const FactoryRegister<ConversationMenu> kConversationMenuRegistration("ConversationMenu");

ConversationMenu* ConversationMenu::create(StoryEngine* story) {
    return createObjectFunction<ConversationMenu>(story);
}

ConversationMenu* ConversationMenu::get() {
    const StoryEngine* story = StoryEngine::get();
    // Null when no story is running, so callers have to check.
    return story ? story->getMenu() : nullptr;
}

ConversationMenu::ConversationMenu() = default;
ConversationMenu::~ConversationMenu() = default;

bool ConversationMenu::init(StoryEngine* story) {
    // resumeConversationMenu calls init again, and a menu that is already set up must not be built
    // twice.
    if (initialized_) return true;
    if (!QELLayer::init("")) return false;
    // A null story leaves engine_ as it was.
    if (story) engine_ = story;
    initialized_ = true;
    fitToWindow();
    const ConversationState* state = ConversationController::get().getCurrentConversationState();
    if (state && state->onADate) startDate();
    backKeyAction = BackKeyAction::AskToQuit;
    return true;
}

void ConversationMenu::fitToWindow() {
    const Size window = QELDeviceInfo::getDeviceSize();
    // The menu covers the full width and 80 percent of the height: 800 of a window 1000 high.
    setContentSize({window.width, window.height * 0.8f});
}

void ConversationMenu::onStartConversation() {
    if (currentBubble_) currentBubble_->resetBubbleLook();
    checkForOnboardingHint();
}

void ConversationMenu::checkForOnboardingHint() const {
    const auto* state = StoryReadingController::get().getStateForConversationId(engine_->getConversationId());
    if (state && state->activeOnboardingHintPlacement != OnboardingPlacement::kNone) {
        OnboardingController::get().showOnboardingHint(state->activeOnboardingHintPlacement, /*isNew=*/false);
    }
}

void ConversationMenu::setRightHeaderState(HeaderRightState state) {
    rightHeaderState_ = state;
    setHeaderState();
}

void ConversationMenu::onActivateToTop() {
    HudHeaderStateController::get().dimBackButtonInConversationMenus();
}

QELLayer* ConversationMenu::createContextualDebugMenu() {
    return ConversationDebugMenu::create();
}

// Clearing and leaving

void ConversationMenu::removeEverything(bool keepBubble) {
    if (!keepBubble) removeBubble();
    removeChoice();
}

void ConversationMenu::removeBubble() {
    if (!currentBubble_) return;
    currentBubble_->removeFromParent();
    currentBubble_.reset();
    // A press that began on the removed bubble is dropped, so letting go can't act on the bubble
    // that follows.
    tapAction_ = TapAction::None;
}

void ConversationMenu::removeChoice() {
    if (currentChoice_) currentChoice_->removeFromParent();
    currentChoice_.reset();
}

// Unlike exitMenu alone, this forgets the actors and their records as well.
void ConversationMenu::finish() {
    actors_.clear();
    saved_.actorsAttributes.clear();
    exitMenu();
}

void ConversationMenu::exitMenu() {
    removeChildByTag(kHintTag);
    removeChildByTag(kChooseCharacterTag);
    exitMenuWithCallback({});
}

void ConversationMenu::onExit() {
    OnboardingController::get().removeActiveHintOrFeedback();
    QELLayer::onExit();
}

// Taps

bool ConversationMenu::onTouchBegan(const Touch&) {
    // While the look menu is open the touch isn't claimed, which leaves it to others.
    if (ChooseLookMenu::get()) return false;
    if (engine_ && isAcceptingTouches()) {
        // Decided at touch down: a bubble that is still playing gets finished, and only a story
        // already waiting goes on. If the bubble ends while the finger is down, that tap doesn't
        // skip ahead.
        tapAction_ = engine_->isWaitingBeforeNext() ? TapAction::Continue : TapAction::FinishBubble;
    }
    return true;
}

void ConversationMenu::onTouchEnded(const Touch&) {
    // The action is taken and cleared in one step, so each press acts at most once.
    const TapAction action = std::exchange(tapAction_, TapAction::None);
    if (action == TapAction::FinishBubble && currentBubble_) currentBubble_->finishBubbleAnimation();
    if (action == TapAction::Continue) engine_->finishWaitingBeforeNext();
}

// A real tap either finishes the bubble or continues; this one finishes a playing bubble and then
// asks the engine to go on as well.
void ConversationMenu::simulateTap() {
    if (!engine_) return;
    if (currentBubble_ && !engine_->isWaitingBeforeNext()) currentBubble_->finishBubbleAnimation();
    engine_->finishWaitingBeforeNext();
}

// Saving and resuming

void ConversationMenu::saveMenu() {
    // Actors whose place has been cleared away stand as they were last recorded.
    std::erase_if(saved_.actorsAttributes, [this](const auto& entry) { return !actors_.contains(entry.first); });
    saved_.actorsIds.clear();
    for (const auto& [id, actor] : actors_) {
        saved_.actorsIds.insert(id);
        // An actor off the screen keeps its id and its earlier record. With actors 3 and 5 loaded
        // and 5 without a parent, both ids are saved but only 3 gets fresh values.
        if (!actor->getParent()) continue;
        ActorAttributes& attributes = saved_.actorsAttributes[id];
        // The qualifier reads the position held by Node itself, whatever Model may define under
        // that name.
        attributes.position = actor->Node::getPosition();
        attributes.scale = actor->getScale();
        attributes.flipX = actor->isFlipX();
        attributes.anchorPoint = actor->getAnchorPoint();
        attributes.visible = actor->isVisible();
        attributes.screenLocation = actor->screenPosition;
    }
}

void ConversationMenu::resumeConversationMenu() {
    fitToWindow();
    init(engine_);
    removeEverything(/*keepBubble=*/false);
    // The old actors go first, so that the loop sets up each saved id anew.
    removeAllActors();
    for (const int id : saved_.actorsIds) {
        Model* actor = getActor(id);
        if (!actor) continue;
        // An id saved without a record gets one with default values here.
        const ActorAttributes& attributes = saved_.actorsAttributes[id];
        actor->setPosition(attributes.position);
        actor->setScale(attributes.scale);
        actor->setFlippedX(attributes.flipX);
        actor->setAnchorPoint(attributes.anchorPoint);
        actor->setVisible(attributes.visible);
        actor->screenPosition = attributes.screenLocation;
    }
    // A negative id means no zoom, while 0 counts as a character. This comes after the loop
    // because the zoom is handed the restored actor.
    if (GameLayer* place = GameScene::get().getGameLayer(); place && saved_.zoomedInCharacterId >= 0) {
        place->initZoomed(saved_.zoomedInScale, saved_.zoomedInPosition, getActor(saved_.zoomedInCharacterId));
    }
    setTouchEnabled(true);
    resume();
    checkForHintBubble();
}

void ConversationMenu::changeActors(int oldId, int newId) {
    if (!saved_.actorsIds.contains(oldId)) return;
    saved_.changeActors(oldId, newId);
    // The loaded actors are still keyed by the old id, so they are dropped once the record has
    // changed. saveMenu keeps just the ids found in actors_, so the actors must be loaded again
    // before the next save or their records are lost.
    actors_.clear();
}
