#pragma once

#include "Base/layout/QELLayer.h"

namespace engine {
class EditBox;
}

/// Lets a developer set a note of the story that is being read, by name: an empty value takes the note away. The
/// conversation's debug menu opens it.
class DebugModifyNotePopup : public QELLayer {
public:
    static DebugModifyNotePopup* create();
    bool init();

    Handler getHandleForSelector(std::string_view name) override;
    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Exit; }

private:
    void saveClicked();

    engine::EditBox* nameField_ = nullptr;
    engine::EditBox* valueField_ = nullptr;
};
