#include "engine/scene/Node.h"
#include "shell/state/UIGameState.h"
#include "tests/support/GameTest.h"

using engine::Size;

namespace {

/// The games tab of a regular on a day when every timed event runs, on a tall phone and on a short one.
class GamesTab : public GameTest, public testing::WithParamInterface<Size> {
protected:
    GamesTab() : GameTest(GetParam()) { player.clock().setWallTime(kTwentiethOfDecemberAtNoon); }

    void shot(const std::string& name) const {
        screenshot("games_tab_" + name + "_" + std::to_string(static_cast<int>(GetParam().height)));
    }

    static constexpr double kTwentiethOfDecemberAtNoon = 1766232000;
};

INSTANTIATE_TEST_SUITE_P(Phones, GamesTab, testing::Values(Size(828, 1792), Size(750, 1334)),
                         [](const auto& info) { return info.index == 0 ? "Tall" : "Short"; });

TEST_P(GamesTab, EveryRunningEventHasItsBannerOneUnderAnother) {
    // The fan gifts' first game and the AI characters' introduction, which would come between the day's popups, are
    // behind her.
    start(host::regularPlayer().with([] {
        UIGameState::get().didFanGiftsAutomaticOpen = true;
        UIGameState::get().aiCharactersTutorialShown = true;
    }));
    player.until("DailyTasksMenu");
    player.tap("exitButton");
    player.untilGone("DailyTasksMenu");
    player.until("SeasonalOfferPopup");
    player.tap("exitButton");
    player.untilGone("SeasonalOfferPopup");
    player.tap("tab_3");
    player.until("MiniGameMenu");
    player.wait(1);
    shot("top");
    // The footer's sale button sits on the bar (its place beside the shop's tab is the seal's own test); its glow keeps
    // off the custom date's button as the tab opens.
    EXPECT_FALSE(player.node("saleButtonBackground")
                     .getWorldBoundingBox()
                     .intersects(player.node("startButton").getWorldBoundingBox()));
    const engine::Rect seal = player.node("saleButtonIcon").getWorldBoundingBox();
    EXPECT_LT(seal.center().y, player.node("footerSize").getWorldBoundingBox().maxY());
    // The custom date's bubble keeps off its gift and its button.
    for (const char* neighbour : {"giftButton", "startButton"}) {
        EXPECT_FALSE(
            player.node("bubble").getWorldBoundingBox().intersects(player.node(neighbour).getWorldBoundingBox()))
            << neighbour;
    }

    // The column hangs each banner below the one before it, in this order.
    const char* banners[] = {"DatingShowBanner", "CustomDateMenu", "FanGiftsEnterBanner", "MemoryGameBanner"};
    float above = 0;
    for (const char* banner : banners) {
        player.scrollTo(banner);
        const float y = player.node(banner).getPositionY();
        EXPECT_LT(y, above) << banner;
        above = y;
    }
    // At the column's end the footer's sale button leaves the last banner's buttons free.
    player.scrollTo("PRACTICE");
    for (int fling = 0; fling < 3; ++fling) {
        player.drag({0.5f, 0.7f}, {0.5f, 0.3f});
        player.wait(1);
    }
    shot("bottom");
    const engine::Rect sale = player.node("saleButtonIcon").getWorldBoundingBox();
    for (const char* button : {"playButton", "practiceButton"}) {
        EXPECT_FALSE(sale.intersects(player.node(button).getWorldBoundingBox())) << button;
    }
}

}  // namespace
