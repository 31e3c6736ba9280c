/*
 * Connects the buttons of a layout to a ConversationNavigationController and shows which ways back
 * are open. Clicks arrive through getHandleForSelector and are passed straight on to the
 * controller. Its notification about a changed history comes back to refresh(), which asks it
 * again what is possible.
 */
#include "story/engine/navigation/ConversationNavigationMenu.h"

#include "engine/scene/MenuItem.h"
#include "story/engine/navigation/ConversationNavigationController.h"

using namespace engine;

ConversationNavigationMenu* ConversationNavigationMenu::create(ConversationNavigationController& navigation) {
    return createObjectFunction<ConversationNavigationMenu>(navigation);
}

bool ConversationNavigationMenu::init(ConversationNavigationController& navigation) {
    if (!initScreen("ConversationNavigationMenu.plist")) return false;
    // Must be set before refresh(), which reads it. The menu keeps a plain pointer, so the
    // controller has to outlive it.
    navigation_ = &navigation;
    acceptTouches = false;
    addObserver(kNotificationConversationHistoryChanged, &ConversationNavigationMenu::refresh);
    // The observer hears of later changes only, so the first state of the buttons is set here.
    refresh();
    return true;
}

Handler ConversationNavigationMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"back", &ConversationNavigationMenu::back},
                         {"backToChoice", &ConversationNavigationMenu::backToChoice},
                         {"fastForwardToChoice", &ConversationNavigationMenu::fastForwardToChoice},
                         {"skip", &ConversationNavigationMenu::skip}});
}

void ConversationNavigationMenu::refresh() {
    // A button that leads nowhere is both disabled and drawn at half opacity, so it stays visible.
    const auto offer = [this](std::string_view name, bool possible) {
        node<MenuItem>(name).setEnabled(possible);
        node(name).setOpacity(possible ? kOpaque : kOpaque / 2);
    };
    offer("backButton", navigation_->canBack());
    offer("backToChoiceButton", navigation_->canBackToChoice());
}

void ConversationNavigationMenu::back() {
    navigation_->back();
}

void ConversationNavigationMenu::backToChoice() {
    navigation_->backToChoice();
}

void ConversationNavigationMenu::fastForwardToChoice() {
    navigation_->fastForwardToChoice();
}

void ConversationNavigationMenu::skip() {
    ConversationNavigationController::skipConversation();
}
