#pragma once

#include "Base/layout/QELLayer.h"

class AICharactersProfile;

/// Covers the chat with an AI character while the relay connects and the latest exchanges load.
class AICharactersLoadingMenu : public QELLayer {
public:
    static AICharactersLoadingMenu* create(const AICharactersProfile* profile);
};
