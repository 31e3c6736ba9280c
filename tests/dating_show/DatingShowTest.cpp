/*
 * Prepares a player for the show, takes them into it and reads back the popups they were shown.
 * The order matters: contestant() goes into start(), openIntro() needs the running game, and
 * playFirstChapter() needs the intro menu open.
 */
#include "tests/dating_show/DatingShowTest.h"

#include <algorithm>

#include "Base/values/ValueAccessors.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowUIState.h"
#include "host/java/classes/MmpController.h"
#include "npcs/state/ActiveConversationsState.h"

using namespace engine;

SamplePlayer DatingShowTest::contestant(bool tutorialSeen) {
    return returningPlayer().with([tutorialSeen] {
        ActiveConversationsState::get().chaptersRead = 5;
        DatingShowUIState& ui = DatingShowUIState::get();
        ui.tutorialShown = tutorialSeen;
        // The offer counts as shown for one run of the show, known by its start time, so that time
        // is stored rather than a flag.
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

std::vector<ValueMap> DatingShowTest::popupsShown(std::string_view name) const {
    std::vector<ValueMap> shown = java.get<host::java::MmpController>().events("PopUpShown");
    std::erase_if(shown, [name](const ValueMap& event) { return stringForKey(event, "Name") != name; });
    return shown;
}
