#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Base/layout/Handler.h"
#include "engine/core/Geometry.h"

class CEFlowLayoutDataSource;
class CEFlowLayoutDelegate;
class QELResponder;

/// A handler together with the object to call it on.
struct QELSelector {
    engine::Ref* target = nullptr;
    Handler function;

    bool isComplete() const { return target && function; }
    /// Makes the item call the handler. An incomplete selector leaves the item as it is.
    void setupMenuItem(engine::MenuItem& item) const;
};

/// How a layout is turned into nodes: its scales, and who answers its buttons.
struct QELLoadingSettings {
    bool buildOnLoad = true;
    float imageScale = 1;
    float fontScale = 1;
    float layoutScale = 1;
    engine::Size referenceSize;  ///< What the root nodes are laid out against; zero stands for the window.
    bool useSpriteFrameCache = true;
    QELResponder* responder = nullptr;
    CEFlowLayoutDelegate* flowLayoutDelegate = nullptr;
    CEFlowLayoutDataSource* flowLayoutDataSource = nullptr;
    std::map<std::string, QELSelector, std::less<>> selectors;

    /// With all three scales at the device scale.
    static QELLoadingSettings forDevice();

    void addSelector(std::string_view name, engine::Ref* target, Handler function);
    /// The responder's answer, else the added selector of that name, else an incomplete one.
    QELSelector getSelector(std::string_view name) const;
};
