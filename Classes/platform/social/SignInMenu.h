#pragma once

#include "Base/layout/QELLayer.h"

/// Offers the player the accounts they can sign in with.
class SignInMenu : public QELLayer {
public:
    /// Null while the screen cannot be built.
    static SignInMenu* create();
};
