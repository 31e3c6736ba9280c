#pragma once

#include "Base/layout/QELLayer.h"

/// The chat with an AI character.
class AITextingMenu : public QELLayer {};
