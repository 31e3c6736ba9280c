#pragma once

#include <functional>

class QELLayer;

// What every button of the chapter end menu and the show end menu shares.

/// When the show has ended, closes the screen (the player lands on the intro menu) and returns false. Otherwise
/// returns true, and the button goes on.
bool guardShowRunning(QELLayer& screen);
/// Leaves the screen; once it is gone the finished chapter is cleared, then `next` runs.
void exitAndClearChapter(QELLayer& screen, std::function<void()> next);
