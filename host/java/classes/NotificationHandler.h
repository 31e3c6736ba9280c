#pragma once

#include <string>
#include <vector>

#include "host/java/StandInClass.h"

namespace host::java {

/// What the phone leaves in the app's settings when the player opens one of its notifications.
struct OpenedNotification {
    int storyID = 0;
    std::string openMenuType;
    std::string analyticsName;
    /// Empty for a deep link; "Local" for the app's own notifications.
    std::string pushType;
    std::string pushMsg;
};

/// Schedules and cancels the app's local notifications, and lets the player open one. It shows none: the batch that
/// the app hands over is kept until the next batch or a cancel, and a tap is the test's.
class NotificationHandler : public StandInClass {
public:
    explicit NotificationHandler(JavaSide& java);

    /// The fields of one notification in a batch, in the app's order.
    enum Field { kBody, kTitle, kSeconds, kIndex, kStoryID, kMenu, kAnalytics, kAction, kFieldCount };
    /// A batch as the app writes it, split into its notifications and each of them into its fields.
    static std::vector<std::vector<std::string>> splitBatch(const std::string& batch);

    /// The notifications scheduled now, each split into its fields, in the app's order.
    const std::vector<std::vector<std::string>>& scheduled() const { return scheduled_; }
    /// What each of them says, in the same order.
    std::vector<std::string> bodies() const;
    /// The player opens the scheduled notification at this place, counted from 1, as the phone shows it.
    void openScheduled(std::size_t index);
    /// The player opens a notification: the app finds its data at its next start or return.
    static void open(const OpenedNotification& notification);

private:
    void schedule(const std::string& batch);

    std::vector<std::vector<std::string>> scheduled_;
};

}  // namespace host::java
