#pragma once

#include "Base/layout/QELLayer.h"

/// The custom-date event's challenges as cards, each with its progress and its reward to collect, and a last gift
/// once every challenge is done.
class CustomDateChallengesMenu : public QELLayer {
public:
    static CustomDateChallengesMenu* create();
};
