#pragma once

#include "engine/core/Service.h"
#include "engine/core/Value.h"

/// Offers to restore the saved game of another account that the player has signed in to.
class RestoreSaveController : public engine::Service<RestoreSaveController> {
public:
    void chooseCrossplayUsername(const engine::ValueMap& accounts);
    void restoreSuccess();
};
