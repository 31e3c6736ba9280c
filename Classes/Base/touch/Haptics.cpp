/*
 * Asks the device for an impact when both the player's vibration setting, on by default, and the
 * event's entry under "hapticFeedback" allow it.
 */
#include "Base/touch/Haptics.h"

#include "Base/content/Parameters.h"
#include "engine/core/Settings.h"
#include "engine/input/Device.h"

bool doesEventTriggerHapticFeedback(std::string_view eventName) {
    return boolForKey(Parameters::get().getSection("hapticFeedback"), eventName);
}

void triggerHapticFeedbackForEvent(std::string_view eventName, int style) {
    const bool vibrationOn = engine::Settings::get().getBool("settingsVibrationOn", true);
    if (vibrationOn && doesEventTriggerHapticFeedback(eventName)) engine::device::impact(style);
}
