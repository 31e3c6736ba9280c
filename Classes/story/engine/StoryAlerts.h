#pragma once

#include <functional>

// The two things that the player is told when a story is broken.

void showConversationNotAvailableAlert(std::function<void()> onDismissed = {});
void showBrokenInstructionAlert();
