#pragma once

#include <optional>

#include "Base/layout/QELLayer.h"

class StoryInstructionProfileChooseCharacter;

/// Has the player pick one of several characters, and confirm.
class ChooseCharacterMenu : public QELLayer {
public:
    /// Gets the position of the picked option.
    using OnChosen = std::function<void(int)>;

    static ChooseCharacterMenu* create(const StoryInstructionProfileChooseCharacter& choice, OnChosen onChosen);
    bool init(const StoryInstructionProfileChooseCharacter& choice, OnChosen onChosen);

    Handler getHandleForSelector(std::string_view name) override;

private:
    void setAppearance(const StoryInstructionProfileChooseCharacter& choice);
    void characterClicked(engine::MenuItem& button);
    void confirmClicked();

    OnChosen onCharacterChosen_;
    std::optional<int> selectedIndex_;
};
