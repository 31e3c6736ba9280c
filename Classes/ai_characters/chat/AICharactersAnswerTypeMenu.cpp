/*
 * Asks the player whether to answer the character by typing or by picking from choices, while the
 * chat's own button is lifted onto the menu and follows its selection circle. Each answer goes to
 * AICharactersController, which saves it and updates the chat. The first screen leads to a
 * confirming one, from which another answer or a touch closes the menu. Leaving puts the button
 * back and runs the caller's callback.
 */
#include "ai_characters/chat/AICharactersAnswerTypeMenu.h"

#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AITextingResponseType.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

AICharactersAnswerTypeMenu* AICharactersAnswerTypeMenu::create(Node* highlighted, Callback done) {
    return createObjectFunction<AICharactersAnswerTypeMenu>(highlighted, std::move(done));
}

bool AICharactersAnswerTypeMenu::init(Node* highlighted, Callback done) {
    if (!initScreen("AICharactersAnswerTypeMenu.plist")) return false;
    shownAsPopup = true;
    backKeyAction = BackKeyAction::Ignore;
    // A node without a parent is not lifted, and the menu then works without a highlight.
    if (highlighted && highlighted->getParent()) highlightedNode.emplace(*highlighted);
    done_ = std::move(done);
    return true;
}

Handler AICharactersAnswerTypeMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"typingButtonClicked", &AICharactersAnswerTypeMenu::typingButtonClicked},
                         {"choicesButtonClicked", &AICharactersAnswerTypeMenu::choicesButtonClicked}});
}

void AICharactersAnswerTypeMenu::onEnter() {
    QELLayer::onEnter();
    scheduleUpdate();
    AnalyticsController::popupShown("AIResponseType");
}

void AICharactersAnswerTypeMenu::onExit() {
    // The chat's button goes home, however the menu has left.
    if (highlightedNode) highlightedNode->restore();
    // The callback is taken out before it runs, so it cannot run twice even if it leads back here.
    if (const Callback done = std::exchange(done_, {})) done();
    QELLayer::onExit();
}

void AICharactersAnswerTypeMenu::typingButtonClicked() {
    answer(AITextingResponseType::Typing);
}

void AICharactersAnswerTypeMenu::choicesButtonClicked() {
    answer(AITextingResponseType::Choice);
}

void AICharactersAnswerTypeMenu::answer(AITextingResponseType type) {
    AICharactersController::get().onPlayerProfileResponseTypeSaved(type);
    // At step 0 the answer is saved, screen_0 gives way to screen_1 and the step becomes 1. An
    // answer at step 1 is saved as well, and then the menu closes.
    if (currentStep == 1) return exitMenu();

    node("screen_%d", currentStep).setVisible(false);
    node("screen_%d", ++currentStep).setVisible(true);
    if (highlightedNode) highlightedNode->lift(rootNode(), node("selectedCircle"));
}

void AICharactersAnswerTypeMenu::update(float) {
    if (highlightedNode) highlightedNode->follow(node("selectedCircle"));
}

void AICharactersAnswerTypeMenu::onTouchEnded(const Touch&) {
    if (currentStep == 1) exitMenu();
}
