#pragma once

#include "Base/layout/QELLayer.h"

/// The turning star that says how much the first-purchase offer saves.
class FirstPurchaseSaveBadge : public QELLayer {
public:
    static FirstPurchaseSaveBadge* create();
    /// Puts a new badge in the middle of the holder.
    static void addTo(engine::Node& holder);
    bool init();

    void onEnter() override;
};
