/*
 * Keeps the batch of notifications that the app scheduled last and plays the player's tap on one.
 * A batch is one text, cut at ';' into notifications and at '|' into fields. Opening one writes
 * its data to the engine's settings, where the app reads it.
 */
#include "host/java/classes/NotificationHandler.h"

#include <stdexcept>

#include "engine/core/Settings.h"

namespace host::java {
namespace {

const StandInClass::Registration<NotificationHandler> registration;

std::vector<std::string> split(const std::string& text, char separator) {
    // Starts with one empty part, so there is one part more than separators: "a||b" gives "a", ""
    // and "b", and an empty text gives a single empty part.
    std::vector<std::string> parts{{}};
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

}  // namespace

NotificationHandler::NotificationHandler(JavaSide& java)
    : StandInClass(java, "org/orvalo/tessarine/NotificationHandler") {
    method("scheduleNotifications", [this](Text batch) { schedule(batch); });
    method("cancelAllNotifications", [this] { scheduled_.clear(); });
}

std::vector<std::vector<std::string>> NotificationHandler::splitBatch(const std::string& batch) {
    std::vector<std::vector<std::string>> notifications;
    for (const std::string& text : split(batch, ';')) notifications.push_back(split(text, '|'));
    return notifications;
}

void NotificationHandler::schedule(const std::string& batch) {
    scheduled_.clear();
    for (std::vector<std::string>& fields : splitBatch(batch)) {
        // Keeps only entries with exactly eight fields, which the lookups by `Field` rely on. The
        // empty entry after a closing ';' has one field and is dropped here.
        if (fields.size() == kFieldCount) scheduled_.push_back(std::move(fields));
    }
}

std::vector<std::string> NotificationHandler::bodies() const {
    std::vector<std::string> said;
    for (const std::vector<std::string>& fields : scheduled_) said.push_back(fields[kBody]);
    return said;
}

void NotificationHandler::openScheduled(std::size_t index) {
    // Zero is refused before the subtraction below, which would wrap around.
    if (index < 1 || index > scheduled_.size()) throw std::out_of_range("No scheduled notification at that place");
    const std::vector<std::string>& fields = scheduled_[index - 1];
    open({.storyID = std::stoi(fields[kStoryID]),
          .openMenuType = fields[kMenu],
          .analyticsName = fields[kAnalytics],
          .pushType = "Local",
          .pushMsg = fields[kBody]});
}

void NotificationHandler::open(const OpenedNotification& notification) {
    engine::Settings& settings = engine::Settings::get();
    // All five are written even when empty, so that nothing of a notification opened earlier is
    // left among them.
    settings.setInt("storyID", notification.storyID);
    settings.setString("openMenuType", notification.openMenuType);
    settings.setString("analyticsName", notification.analyticsName);
    settings.setString("pushType", notification.pushType);
    settings.setString("pushMsg", notification.pushMsg);
}

}  // namespace host::java
