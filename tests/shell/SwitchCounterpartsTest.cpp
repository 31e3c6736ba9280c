/*
 * Checks which events the counterpart-switch popup posts for each way of answering it. One helper
 * opens the popup, runs the answer it is given and returns the posted events in order, and the
 * test compares declining, going back and accepting in turn.
 */
#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "npcs/records/NPCProfile.h"
#include "shell/content/SwitchCounterpartsPopup.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr int kTheo = 1003;
constexpr int kThea = 1004;

class SwitchCounterparts : public GameTest {
protected:
    /// Opens the popup, closes it with `answer`, and returns what it has posted.
    std::vector<std::string> offerSwitch(const std::function<void()>& answer) {
        std::vector<std::string> posted;
        ObserverEventHandler observer;
        // Both events go into one list, so an answer that posted both, or one of them twice, would
        // fail the single-element match.
        for (const char* event : {"switchAccepted", "switchPopUpClosed"}) {
            observer.addObserver(event, [&posted, event] { posted.emplace_back(event); });
        }

        const GameProfile& content = GameProfile::get();
        HudLayer::get().showPopup(
            SwitchCounterpartsPopup::create(*content.getNPCWithId(kTheo), *content.getNPCWithId(kThea), "Matching"),
            Show::AtOnce);
        player.until("Theo * and Thea * share the same story!*");
        player.wait(1);

        answer();
        player.untilGone("SwitchCounterpartsPopup");
        // An event posted just after the popup has gone still reaches the list.
        player.wait(1);
        return posted;
    }
};

TEST_F(SwitchCounterparts, TellsOfAnAcceptedSwitchOrOfClosingButNeverOfBoth) {
    start(returningPlayer());

    EXPECT_THAT(offerSwitch([&] {
                    screenshot("switch_counterparts");
                    player.tap("Not now");
                }),
                ElementsAre("switchPopUpClosed"));
    EXPECT_THAT(offerSwitch([&] { player.back(); }), ElementsAre("switchPopUpClosed"));
    EXPECT_THAT(offerSwitch([&] { player.tap("Switch"); }), ElementsAre("switchAccepted"));
}

}  // namespace
