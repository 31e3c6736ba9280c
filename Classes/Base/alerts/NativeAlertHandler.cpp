#include "Base/alerts/NativeAlertHandler.h"

#include <mutex>
#include <utility>

#include "Base/alerts/Native.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/events/SystemEvents.h"
#include "Base/threads/ThreadController.h"

NativeAlertHandler::~NativeAlertHandler() {
    cancelActiveAlert();
}

void NativeAlertHandler::show(NativeAlert alert) {
    const std::lock_guard lock(mutex_);
    if (active_) {
        waiting_.push_back(std::move(alert));
    } else {
        showAlert(std::move(alert));
    }
}

void NativeAlertHandler::cancelActiveAlert() {
    const std::lock_guard lock(mutex_);
    if (active_) Native::cancelAlert();
    active_.reset();
}

bool NativeAlertHandler::isAlertActive() const {
    const std::shared_lock lock(mutex_);
    return active_ || !waiting_.empty();
}

void NativeAlertHandler::alertViewClickedButtonAtIndex(int buttonIndex) {
    const std::lock_guard lock(mutex_);
    if (active_ && buttonIndex >= 0 && std::cmp_less(buttonIndex, active_->buttons.size())) {
        if (auto& callback = active_->buttons[buttonIndex].callback) runOnGLThread(std::move(callback));
    }
    active_.reset();

    if (waiting_.empty()) {
        runOnGLThread([] { postNotification(kNotificationAllNativeAlertsClosed); });
    } else {
        showAlert(std::move(waiting_.front()));
        waiting_.pop_front();
    }
}

void NativeAlertHandler::showAlert(NativeAlert alert) {
    const NativeAlert& shown = active_.emplace(std::move(alert));
    const auto button = [&](std::size_t index) {
        return index < shown.buttons.size() ? shown.buttons[index].text.text.c_str() : "";
    };
    Native::createAlert(shown.title.text.c_str(), shown.message.text.c_str(), button(0), button(1), button(2));
    Native::showAlert(this);
}
