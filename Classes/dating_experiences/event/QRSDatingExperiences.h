#pragma once

#include "engine/core/Ref.h"

/// Tells the server what happens in the dating experiences.
class QRSDatingExperiences : public engine::Ref {
public:
    static QRSDatingExperiences& get();
};
