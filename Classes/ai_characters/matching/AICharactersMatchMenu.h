#pragma once

#include "Base/layout/QELLayer.h"

/// The page of the match screen's AI tab: the cards of the characters that can be matched.
class AICharactersMatchMenu : public QELLayer {
public:
    static AICharactersMatchMenu* create(bool animateOnEnter);
};
