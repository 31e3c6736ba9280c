#pragma once

#include <vector>

#include "Base/layout/QELLayer.h"

class LoveMeterProfile;

/// One level's pin on a contestant's love meter: the level's icon, grey until the level is reached.
struct DatingShowIntimacyPin {
    DatingShowIntimacyPin(engine::Sprite& pin, engine::Node& iconHolder, std::string_view iconName);

    void setAppearance(bool locked);
    void animatePinUnlock();
    static constexpr float kUnlockDuration = 0.96f;

    engine::Sprite* pin;
    engine::Node* iconHolder;
    engine::Sprite* icon;
};

/// A contestant's love meter, shown over the stage while a choice can move it: the contestant's name and portrait, a
/// bar filled with their love points over the whole show, and a pin for each intimacy level. A gain flies up as "+N",
/// fills the bar, pops the pin of a level newly reached, and the meter fades away.
///
/// It only shows: the chapter reader counts the points.
class DatingShowLoveMeter : public QELLayer {
public:
    /// Null when the layout cannot be loaded.
    static DatingShowLoveMeter* create(int loveMeterId, int characterId);
    bool init(int loveMeterId, int characterId);

    MenuType getType() const override { return MenuType::DatingShowLoveMeter; }
    void onEnter() override;

    void animateShow();
    void animateHide();
    /// Plays a gain, from the total that the contestant had before it.
    void animateLovePointsCollect(int points);
    /// The level that holds the points; the level count at or past the full bar.
    int getIntimacyLevelIndexFromLovePoints(int points) const;

    int characterId = 0;

private:
    std::vector<int> calculateIntimacyLevelThresholds() const;
    void setAppearance();
    void setPins();
    void setLoveMeterProgress();
    void updatePins();
    float animateLovePointsLabel(int points);
    int levelCount() const;
    int fullBar() const { return thresholds_.back(); }
    /// How many thresholds the total has reached.
    int thresholdsReached(int total) const;

    const LoveMeterProfile* loveMeter_ = nullptr;
    std::vector<int> thresholds_;
    std::vector<DatingShowIntimacyPin> pins_;
    float amountLabelBaseY_ = 0;
};
