#include "tests/dating_show/DatingShowTest.h"

#include <algorithm>

#include "Base/values/ValueAccessors.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowUIState.h"
#include "host/java/classes/MmpController.h"
#include "npcs/state/ActiveConversationsState.h"

using namespace engine;

namespace {

constexpr Vec2 kEmptyStage{0.5f, 0.3f};
constexpr int kMostTaps = 120;

}  // namespace

SamplePlayer DatingShowTest::contestant(bool tutorialSeen) {
    return returningPlayer().with([tutorialSeen] {
        ActiveConversationsState::get().chaptersRead = 5;
        DatingShowUIState& ui = DatingShowUIState::get();
        ui.tutorialShown = tutorialSeen;
        if (tutorialSeen) ui.offerShownForEventStartTimestamp = DatingShowController::get().startTimestamp;
    });
}

void DatingShowTest::openIntro() {
    DatingShowController::get().openIntroMenu();
    player.wait(3);
}

void DatingShowTest::playFirstChapter() {
    player.tap("Play");
    readUntil("Chapter complete!", {"Take it with a smile.", "Toast to the show."});
}

void DatingShowTest::readUntil(std::string_view target, std::initializer_list<std::string_view> answers) {
    std::vector<std::string_view> pending(answers);
    for (int taps = 0; taps < kMostTaps && !player.sees(target); ++taps) {
        const auto answer = std::ranges::find_if(pending, [this](std::string_view text) { return player.sees(text); });
        if (answer != pending.end()) {
            player.tap(*answer);
            pending.erase(answer);
        } else {
            player.tapAt(kEmptyStage);
        }
        player.wait(0.5);
    }
    ASSERT_TRUE(player.sees(target)) << target << "\n" << player.describe();
    player.wait(1);
}

std::vector<ValueMap> DatingShowTest::sent(RequestType type) {
    player.wait(kUntilEventsAreSent);
    return server.requests(type);
}

std::vector<ValueMap> DatingShowTest::popupsShown(std::string_view name) const {
    std::vector<ValueMap> shown = java.get<host::java::MmpController>().events("PopUpShown");
    std::erase_if(shown, [name](const ValueMap& event) { return stringForKey(event, "Name") != name; });
    return shown;
}
