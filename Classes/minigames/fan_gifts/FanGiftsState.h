#pragma once

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// The player's progress in the fan gifts.
class FanGiftsState : public Saved<engine::Ref> {
public:
    static FanGiftsState& get();

    void listFields(FieldList& field) override;
};
