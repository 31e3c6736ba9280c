#pragma once

#include <string_view>

/// Whether the parameters ask for a vibration at this event.
bool doesEventTriggerHapticFeedback(std::string_view eventName);

/// Vibrates once, if the event is to be felt and the player has not turned vibration off.
void triggerHapticFeedbackForEvent(std::string_view eventName, int style = 1);
