#pragma once

#include "settings/popups/BaseInfoMenu.h"

/// An info page of a timed event whose text is as long as it needs to be: the layout's "descriptionNode" goes into its
/// "scrollNode", which takes the text's height and scrolls inside the page's body. A text shorter than the body closes
/// the page up around it.
///
/// A dating feature derives from it, loads its layout with `initScrolling`, and names its menu type and header.
class ScrollingInfoMenu : public BaseInfoMenu {
protected:
    bool initScrolling(std::string_view layoutFile);

private:
    void setAppearance();
};
