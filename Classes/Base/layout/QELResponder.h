#pragma once

#include <string_view>

#include "Base/layout/Handler.h"

/// Answers the "selector" names of a layout's buttons.
class QELResponder {
public:
    /// Empty for a name that it does not handle.
    virtual Handler getHandleForSelector(std::string_view name) = 0;
    /// The object on which the handlers are called.
    virtual engine::Ref* getTarget() = 0;

protected:
    ~QELResponder() = default;
};
