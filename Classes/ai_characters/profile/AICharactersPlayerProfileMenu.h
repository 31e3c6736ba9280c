#pragma once

#include "Base/layout/QELLayer.h"

class AICharactersProfile;

/// Asks the player who they are, for the AI characters, and how they like to answer.
class AICharactersPlayerProfileMenu : public QELLayer {
public:
    static AICharactersPlayerProfileMenu* create(const AICharactersProfile& character);
};
