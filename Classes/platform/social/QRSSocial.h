#pragma once

#include "engine/core/Ref.h"

/// Tells the server which social accounts the player has linked.
class QRSSocial : public engine::Ref {
public:
    static QRSSocial& get();
};
