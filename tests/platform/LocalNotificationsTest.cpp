#include "Base/content/Parameters.h"
#include "Base/server/QRSTime.h"
#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationHandler.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty;

namespace {

class LocalNotifications : public GameTest {
protected:
    /// The texts of every batch handed to the phone, each split into its notifications and their fields.
    std::vector<std::vector<std::vector<std::string>>> batches() const {
        std::vector<std::vector<std::vector<std::string>>> result;
        for (const auto& call : java.calls("NotificationHandler.scheduleNotifications")) {
            auto& batch = result.emplace_back();
            for (const std::string& text : split(std::get<std::string>(call.at(0)), ';')) {
                batch.push_back(split(text, '|'));
            }
        }
        return result;
    }

    static std::vector<std::string> split(const std::string& text, char separator) {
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

    static LocalNotification dueIn(double seconds, std::string body) {
        return {.title = LocalizedText::createWithoutTranslating("Lumiq"),
                .body = LocalizedText::createWithoutTranslating(std::move(body)),
                .fireTime = QRSTime::currentTimeServer() + seconds};
    }
};

TEST_F(LocalNotifications, TheBatchIsOrderedAndSpacedAndSeparatorsInATextShiftNoField) {
    start(returningPlayer());
    std::vector<LocalNotification> list;
    for (const auto& [seconds, body] : std::vector<std::pair<double, std::string>>{
             {200, "third"}, {100, "Ana|Bel;Cy says hi"}, {100, "second"}, {0.9, "too soon"}}) {
        NotificationHandler::scheduleLocalNotification(list, dueIn(seconds, body), seconds);
    }
    NotificationHandler::scheduleLocalNotification(list, dueIn(50, ""), 50);
    ASSERT_EQ(list.size(), 3u) << "neither the one due in under a second nor the one without a body";

    NotificationHandler::sortAndScheduleNotifications(list);
    NotificationHandler::flush();
    const auto sent = batches();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 3u);
    std::vector<std::string> seconds;
    for (const auto& fields : sent[0]) {
        ASSERT_EQ(fields.size(), 8u);
        seconds.push_back(fields[2]);
    }
    EXPECT_THAT(seconds, ElementsAre("100", "1000", "1900"));
    EXPECT_EQ(sent[0][2], (std::vector<std::string>{"third", "Lumiq", "1900", "3", "0", "", "", "Open"}));
    const auto& named = sent[0][0][0] == "second" ? sent[0][1] : sent[0][0];
    EXPECT_EQ(named[0], "Ana/Bel,Cy says hi");

    NotificationHandler::flush();
    EXPECT_EQ(batches().size(), 1u) << "an empty queue sends nothing";
}

TEST_F(LocalNotifications, LeavingSchedulesTheBatchAndComingBackCancelsIt) {
    start(returningPlayer());
    Value& notifications = Parameters::get().parameterMaps["parameters"]["notifications"];
    if (!notifications.isMap()) notifications = Value(ValueMap{});
    notifications.asValueMap()["profileVisits"] =
        ValueVector{Value(ValueMap{{"title", Value("Lumiq")},
                                   {"body", Value("Someone looked at your profile")},
                                   {"openMenuType", Value("Shop")},
                                   {"analyticsName", Value("ProfileVisits")}})};
    java.forgetCalls();
    player.background();
    const auto sent = batches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::vector<std::string>>{{"Someone looked at your profile", "Lumiq", "259200", "1",
                                                               "0", "Shop", "ProfileVisits", "Open"}}));
    EXPECT_THAT(java.calls("NotificationHandler.cancelAllNotifications"), IsEmpty());

    player.foreground();
    EXPECT_EQ(java.calls("NotificationHandler.cancelAllNotifications").size(), 1u);
}

}  // namespace
