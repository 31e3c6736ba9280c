#pragma once

#include "Base/layout/QELLayer.h"

/// Names and describes an aspiration that has just been collected. A tap beside it closes it.
class AspirationRewardPopup : public QELLayer {
public:
    static AspirationRewardPopup* create(engine::Node& icon, const LocalizedText& title,
                                         const LocalizedText& description);
    bool init(const LocalizedText& title, const LocalizedText& description, engine::Node& icon);

    /// Has the icon fly in from that place on screen.
    void prepareIconForAnimation(engine::Vec2 worldPosition);

    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;

private:
    void setIcon(engine::Node& icon);
    void animateIconAndFadeIn();

    engine::Node* icon_ = nullptr;
};
