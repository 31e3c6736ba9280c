/*
 * Points at the chat's button and reports a tutorial start and completion around it. `init` gives
 * the button to HighlightedButton together with the root node and the circle, `update` makes it
 * follow that circle each frame, and `onExit` restores it. The first touch reports completion and
 * starts the exit.
 */
#include "ai_characters/chat/AICharactersConversationSteerReminder.h"

#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr std::string_view kTutorialName = "AITypingChoices";

}  // namespace

AICharactersConversationSteerReminder* AICharactersConversationSteerReminder::create(Node* highlighted) {
    return createObjectFunction<AICharactersConversationSteerReminder>(highlighted);
}

bool AICharactersConversationSteerReminder::init(Node* highlighted) {
    if (!initScreen("AICharactersConversationSteerReminder.plist")) return false;
    shownAsPopup = true;
    backKeyAction = BackKeyAction::Ignore;
    // A button without a parent is treated like null: the optional stays empty and the later steps
    // skip it.
    if (highlighted && highlighted->getParent()) {
        highlightedNode.emplace(*highlighted);
        highlightedNode->lift(rootNode(), node("selectedCircle"));
    }
    return true;
}

void AICharactersConversationSteerReminder::onEnter() {
    QELLayer::onEnter();
    scheduleUpdate();
    AnalyticsController::tutorialStarted(kTutorialName);
}

void AICharactersConversationSteerReminder::update(float) {
    if (highlightedNode) highlightedNode->follow(node("selectedCircle"));
}

void AICharactersConversationSteerReminder::onExit() {
    if (highlightedNode) highlightedNode->restore();
    QELLayer::onExit();
}

void AICharactersConversationSteerReminder::onTouchEnded(const Touch&) {
    // `exchange` returns the old value, so touches after the first neither report nor close again.
    if (std::exchange(closing_, true)) return;
    AnalyticsController::tutorialCompleted(kTutorialName, 1);
    exitMenuWithCallback({});
}
