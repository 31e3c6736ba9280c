#pragma once

#include "Base/layout/QELLayer.h"

/// Darkens the scene for two seconds when a date ends, then calls back.
class EndDateOverlay : public QELLayer {
public:
    static EndDateOverlay* create(Callback callback);
    bool init(Callback callback);

    void onEnter() override;

private:
    Callback callback_;
};
