#pragma once

#include <functional>

#include "Base/layout/QELLayer.h"

/// The player's profile card with its editor; `onSaved` runs after each save.
class PlayerProfileEditMenu : public QELLayer {
public:
    static PlayerProfileEditMenu* create(std::function<void()> onSaved);
};
