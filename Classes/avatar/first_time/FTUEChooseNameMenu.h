#pragma once

#include <functional>
#include <string>

#include "avatar/first_time/FTUEStep.h"

/// The step that asks for the player's name, and proposes one.
class FTUEChooseNameMenu : public FTUEStep {
public:
    using OnChosen = std::function<void(const std::string& name)>;

    /// At game start the keyboard must wait for the scene to arrive.
    static FTUEChooseNameMenu* create(OnChosen onChosen, bool delayKeyboard);
    bool init(OnChosen onChosen, bool delayKeyboard);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FTUEChooseNameMenu; }
    void onEnter() override;

private:
    void continueClicked() override { createProfileButtonClicked(); }
    void createProfileButtonClicked();
    void randomizeButtonClicked();

    void proposeName();
    void openKeyboard();
    void updateContinueButton();

    OnChosen onChosen_;
    bool delayKeyboard_ = false;
    engine::EditBox* field_ = nullptr;
};
