#pragma once

/// Hears which button of a native dialog was pressed.
class AlertDelegate {
public:
    virtual ~AlertDelegate() = default;

    /// The first button is 0. It may be called on any thread.
    virtual void alertViewClickedButtonAtIndex(int buttonIndex) = 0;
};
