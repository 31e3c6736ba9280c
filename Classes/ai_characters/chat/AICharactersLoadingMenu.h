#pragma once

#include "story/loading/BaseLoadingMenu.h"

class AICharactersProfile;

/// Covers the chat with an AI character while the relay connects and the latest exchanges load: the character's
/// picture and name, as a story's chapter loads. AICharactersController closes it.
class AICharactersLoadingMenu : public BaseLoadingMenu {
public:
    /// Null without a character.
    static AICharactersLoadingMenu* create(const AICharactersProfile* profile);
    bool init(const AICharactersProfile& profile);

    MenuType getType() const override { return MenuType::AICharactersLoadingMenu; }
    /// The chat closes the loading screen, or sends the player to the main menu when the relay cannot be reached.
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::None; }
};
