#pragma once

namespace engine::device {

/// Gives one tap of the vibration motor. Android has a single strength, so the style makes no difference there.
void impact(int style);

}  // namespace engine::device
