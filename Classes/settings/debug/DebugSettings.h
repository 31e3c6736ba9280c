#pragma once

#include "Base/layout/QELLayer.h"

/// The developers' switches.
struct DebugSettings {
    static DebugSettings& get();

    bool showNoteSaved = false;
    bool showNoteSatisfied = false;
};

/// Lets a developer edit a note of the running story.
class DebugModifyNotePopup : public QELLayer {
public:
    static DebugModifyNotePopup* create();
};
