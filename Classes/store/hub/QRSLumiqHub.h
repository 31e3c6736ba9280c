#pragma once

#include "engine/core/Ref.h"

/// Asks the server about web-shop purchases.
class QRSLumiqHub : public engine::Ref {
public:
    static QRSLumiqHub& get();
};
