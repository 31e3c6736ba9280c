#pragma once

#include "engine/core/Ref.h"

/// Tells the server about daily tasks.
class QRSDailyTasks : public engine::Ref {
public:
    static QRSDailyTasks& get();
};
