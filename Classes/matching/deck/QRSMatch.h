#pragma once

#include "engine/core/Ref.h"

/// Tells the server about swipes, matches and new batches.
class QRSMatch : public engine::Ref {
public:
    static QRSMatch& get();
};
