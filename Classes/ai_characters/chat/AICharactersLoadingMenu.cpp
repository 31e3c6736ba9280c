/*
 * Hands the character's profile to the shared loading screen, and gives null instead of a screen
 * when there is no profile.
 */
#include "ai_characters/chat/AICharactersLoadingMenu.h"

#include "ai_characters/state/AICharactersProfile.h"

using namespace engine;

AICharactersLoadingMenu* AICharactersLoadingMenu::create(const AICharactersProfile* profile) {
    return profile ? createObjectFunction<AICharactersLoadingMenu>(*profile) : nullptr;
}

bool AICharactersLoadingMenu::init(const AICharactersProfile& profile) {
    return BaseLoadingMenu::init(profile);
}
