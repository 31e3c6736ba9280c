#pragma once

#include <deque>
#include <optional>
#include <shared_mutex>

#include "Base/alerts/AlertDelegate.h"
#include "Base/alerts/NativeAlert.h"
#include "engine/core/Service.h"

/// Shows native alerts one at a time, in the order in which they were asked for. Any thread may use it; the buttons'
/// callbacks run on the main thread, and so does `kNotificationAllNativeAlertsClosed` after the last answer.
class NativeAlertHandler : public engine::Service<NativeAlertHandler>, public AlertDelegate {
public:
    ~NativeAlertHandler() override;

    void show(NativeAlert alert);
    /// Takes the dialog away unanswered. Alerts that are waiting follow the next one that is shown.
    void cancelActiveAlert();
    /// True while an alert is showing or waiting.
    bool isAlertActive() const;

    void alertViewClickedButtonAtIndex(int buttonIndex) override;

private:
    void showAlert(NativeAlert alert);

    mutable std::shared_mutex mutex_;
    std::optional<NativeAlert> active_;
    std::deque<NativeAlert> waiting_;
};
