#pragma once

#include <optional>

#include "Base/saving/Saved.h"
#include "engine/core/Ref.h"

/// The swipe deck, its earlier batches and its timers.
class MatchState : public Saved<engine::Ref> {
public:
    static MatchState& get();

    void listFields(FieldList& field) override;

    /// The tutorial batch is still running.
    bool firstBatch = true;

    std::optional<int> lastSwipedNPCId;
};
