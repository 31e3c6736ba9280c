#pragma once

#include "engine/core/Ref.h"

/// Tells the server about memory games.
class QRSMemoryGame : public engine::Ref {
public:
    static QRSMemoryGame& get();
};
