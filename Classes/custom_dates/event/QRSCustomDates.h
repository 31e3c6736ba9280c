#pragma once

#include "engine/core/Ref.h"

/// Tells the server what happens in the custom-date event.
class QRSCustomDates : public engine::Ref {
public:
    static QRSCustomDates& get();
};
