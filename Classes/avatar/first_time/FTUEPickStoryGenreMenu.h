#pragma once

#include <functional>
#include <vector>

#include "avatar/first_time/FTUEStep.h"

/// The last step, in which the player picks up to three story genres. It stays until the frame goes.
class FTUEPickStoryGenreMenu : public FTUEStep {
public:
    /// Indexes into the parameter "genres", in the order in which they were picked.
    using OnPicked = std::function<void(const std::vector<int>& genres)>;

    static FTUEPickStoryGenreMenu* create(OnPicked onGenresPicked);
    bool init(OnPicked onGenresPicked);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FTUEPickStoryGenreMenu; }

private:
    void setScrollableLayer();
    void updateCounterLabel();

    void genreButtonClicked(engine::MenuItem& cell);
    void continueClicked() override;

    OnPicked onGenresPicked_;
    std::vector<int> pickedGenres_;
};
