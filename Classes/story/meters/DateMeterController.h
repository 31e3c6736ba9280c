#pragma once

#include "engine/core/Ref.h"

/// Knows the stages of the date meter and how many points each takes.
class DateMeterController : public engine::Ref {
public:
    static DateMeterController& get();
};
