#pragma once

#include "engine/core/Ref.h"

/// Tells the server what happens in the dating show.
class QRSDatingShow : public engine::Ref {
public:
    static QRSDatingShow& get();
};
