#pragma once

#include "engine/core/Ref.h"

/// Asks the server whether a creator's code is valid.
class QRSCreatorCodes : public engine::Ref {
public:
    static QRSCreatorCodes& get();
};
