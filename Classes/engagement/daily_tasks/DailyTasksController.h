#pragma once

#include <functional>

/// Sets the player a few tasks each day.
class DailyTasksController {
public:
    static DailyTasksController& get();

    void importParameters();
    void onGameStarted();
    /// Shows the tasks at most once a day, and says whether it did.
    bool tryToShowPopup(std::function<void()> onClose);

    void onConversationFinished();
};
