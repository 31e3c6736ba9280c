#pragma once

#include "Base/layout/QELLayer.h"

/// A banner that slides in over the game.
class InGameNotificationMenu : public QELLayer {
public:
    bool canBeShownInChapter() const;
    bool isStoryNotification() const;
};
