#pragma once

#include "engine/core/Ref.h"

/// Tells the server what happens in the matched NPCs' stories.
class QRSRegularStory : public engine::Ref {
public:
    static QRSRegularStory& get();
};
