#include "host/java/StandInClass.h"

namespace host::java {
namespace {

/// Schedules and cancels the app's local notifications. The phone shows none here: every call is only recorded.
class NotificationHandler : public StandInClass {
public:
    explicit NotificationHandler(JavaSide& java) : StandInClass(java, "org/orvalo/tessarine/NotificationHandler") {
        recorded<Text>("scheduleNotifications");
        recorded("cancelAllNotifications");
    }
};

const StandInClass::Registration<NotificationHandler> registration;

}  // namespace
}  // namespace host::java
