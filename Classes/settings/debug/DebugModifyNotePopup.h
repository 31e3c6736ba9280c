#pragma once

#include "Base/layout/QELLayer.h"

/// Lets a developer edit a note of the running story.
class DebugModifyNotePopup : public QELLayer {
public:
    static DebugModifyNotePopup* create();
};
