/*
 * Lets the player choose one sign and gives the result to a single callback, for a choice and for
 * a skip alike.
 */
#pragma once

#include <functional>

#include "avatar/first_time/FTUEStep.h"

class ZodiacProfile;

/// The step in which the player picks a zodiac sign, or skips it.
class FTUEPickZodiac : public FTUEStep {
public:
    // Stands both for nothing selected yet and for a skip in OnPicked, so no sign may have this
    // id.
    static constexpr int kNoSign = -1;

    using OnPicked = std::function<void(int zodiacId)>;

    static FTUEPickZodiac* create(OnPicked onZodiacPicked);
    bool init(OnPicked onZodiacPicked);

    Handler getHandleForSelector(std::string_view name) override;
    MenuType getType() const override { return MenuType::FTUEPickZodiac; }

private:
    void setScrollableLayer();
    engine::Node& addCell(const ZodiacProfile& sign);
    void setCellPicture(int zodiacId, std::string_view fileName);

    void pickZodiacClicked(const engine::MenuItem& cell);
    void continueClicked() override;
    void skipClicked();

    OnPicked onZodiacPicked_;
    int selectedZodiacId_ = kNoSign;
};
