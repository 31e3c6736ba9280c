#pragma once

#include "Base/layout/QELLayer.h"

class ScrollableLayer;

/// The base of the pages that explain a feature in a scrolling panel.
class BaseInfoMenu : public QELLayer {
public:
    bool init(std::string_view layoutFile);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    /// Makes the layout's "scrollNode" scroll inside its "body". Call it once the text has its final height. A text
    /// that is longer than the body shows the layout's "scrollFade" over its foot, as a sign that it scrolls, until
    /// its end comes into sight. The fade moves nothing.
    void setScrollableLayer();
    /// The page is as tall as the screen allows; when its "scrollNode" is shorter than its "body", this closes the page
    /// up around it, so that no empty room is left under the text. Call it before `setScrollableLayer`.
    void fitPageToScrollNode();

private:
    bool scrollsFor(const engine::Touch& touch) const;
    void followTextWithFade(engine::Node& fade);

    ScrollableLayer* scrollableLayer_ = nullptr;
};
