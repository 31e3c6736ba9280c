#pragma once

#include <functional>

/// The rule of the popups that open by themselves at most once per server day (UTC), such as the daily reward's
/// calendar and the daily tasks: only over the main menu, never while the game loads or a story is loaded or read, and
/// not again on the server day of the last showing. The caller keeps the time of that showing, in server seconds, in
/// the UI save (0 when never), and passes it in with the server time of now:
///
///     double& shown = UIGameState::get().dailyTasksPopupShownTimestamp;
///     return OnceADayPopup::tryToShow(shown, now, [&] { showPopup(onClose); });
///
/// A popup that also counts showings that the player asked for (opened from a menu) records them itself with
/// `recordShowing`, and asks only `isDue`.
class OnceADayPopup {
public:
    /// Whether the popup may open by itself now.
    static bool isDue(double lastShown, double now);
    /// When it is due, runs `show`, sets `lastShown` to `now` and returns true; else leaves both alone.
    static bool tryToShow(double& lastShown, double now, const std::function<void()>& show);
    /// Sets `lastShown` to `now` and writes the UI save at once: the note must outlast a kill that comes before the
    /// next timed save, or the popup opens by itself again that day.
    static void recordShowing(double& lastShown, double now);
};
