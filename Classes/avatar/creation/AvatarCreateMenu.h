#pragma once

#include "Base/layout/QELLayer.h"

/// The closet in which the player builds an avatar.
class AvatarCreateMenu : public QELLayer {};
