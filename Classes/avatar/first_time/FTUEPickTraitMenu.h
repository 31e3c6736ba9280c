#pragma once

#include <vector>

#include "avatar/first_time/FTUEStep.h"

class TraitProfile;

/// The step that asks which traits the player looks for in others. Only analytics hear the answer.
class FTUEPickTraitMenu : public FTUEStep {
public:
    static FTUEPickTraitMenu* create(Callback onTraitsDone);
    bool init(Callback onTraitsDone);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FTUEPickTraitMenu; }

private:
    static std::vector<const TraitProfile*> getFTUETraits();

    void setScrollableLayer();
    void updateContinueButton();

    void pickTraitClicked(const engine::MenuItem& cell);
    void continueClicked() override;
    void skipClicked();
    void finish();

    Callback onTraitsDone_;
    std::vector<int> pickedTraitIds_;
    float traitImageScale_ = 1;
};
