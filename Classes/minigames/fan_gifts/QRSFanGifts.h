#pragma once

#include "engine/core/Ref.h"

/// Tells the server about fan-gifts games.
class QRSFanGifts : public engine::Ref {
public:
    static QRSFanGifts& get();

    void fanGiftsStarted();
};
