#pragma once

#include <string_view>

#include "Base/layout/QELLayer.h"

class ScrollList;

/// A popup that offers one kind of value in a scrolling list and, as it closes, tells everyone which one was picked.
/// It changes nothing itself: whoever opened it observes the event and keeps the choice.
///
/// A subclass loads its layout with `initPicker`, fills a list that `installList` makes scroll, calls `pick` when a
/// value is tapped, and posts its event in `postPicked`. Every road out (a pick, the header's back or exit button,
/// the back key) ends in `exitMenu`, which posts at most once.
class BasePickerMenu : public QELLayer {
public:
    /// Posts the picked value, when there is one, then closes.
    void exitMenu() override;

protected:
    /// A dimmed popup, centred on the window, with the layout's "rootNode".
    bool initPicker(std::string_view layoutFile);
    /// Clips `content` to `view` and scrolls it there. The list takes the touches that begin in the view.
    ScrollList& installList(engine::Node& view, engine::Node& content);
    /// Closes the picker with this choice: `postPicked` tells it.
    void pick();

private:
    /// Posts the picker's event when a value is picked; nothing otherwise.
    virtual void postPicked() = 0;

    bool closing_ = false;
};
