// Every screen that a player reaches, at both phone sizes, with an in-game banner of each kind over it wherever the
// game lets one come: the banner lies on no button in sight that takes a touch, so that a tap meant for the screen
// never opens the banner, nor a tap meant for the banner the screen. A button of a list that scrolls by a banner's
// height or more may lie under one, since the player can bring it out. Where the screen has room, it hides none of the
// words that stand outside a list either, such as a title or a hint. A banner that comes by itself on the way is read
// the same.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Base/localization/LocalizedText.h"
#include "Base/touch/ScrollableLayer.h"
#include "avatar/first_time/FTUEMenu.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "host/app/Player.h"
#include "platform/banners/InGameNotificationMenu.h"
#include "platform/notifications/InGameNotificationController.h"
#include "tests/support/EveryScreen.h"
#include "tests/support/LabelFaults.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

using Kind = InGameNotificationMenuType;

/// Longer than the deck's wait before its hint, "matchingTutorialDelay".
constexpr double kUntilTheSwipeHint = 14;

constexpr std::array kKinds = {Kind::General,           Kind::NPC,       Kind::CustomDate, Kind::FanGifts,
                               Kind::DatingExperiences, Kind::DatingShow};

const char* kindName(Kind kind) {
    static constexpr std::array kNames = {"General",           "NPC",       "CustomDate", "FanGifts",
                                          "DatingExperiences", "DatingShow"};
    return kNames[static_cast<std::size_t>(kind)];
}

/// Where two boxes share more than a rounding's worth.
bool overlaps(const Rect& a, const Rect& b) {
    constexpr float kSlack = 2;
    if (!a.intersects(b)) return false;
    const Rect both = a.intersection(b);
    return both.size.width > kSlack && both.size.height > kSlack;
}

bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* above = &node; above; above = above->getParent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

/// How far the lists that hold the node scroll up and down, in world space, at most.
float travelOfListsAround(const Node& node) {
    float most = 0;
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        const auto* list = dynamic_cast<const ScrollableLayer*>(above);
        if (!list || !list->getParent()) continue;
        const float travel =
            list->getParent()->getNodeToWorldTransform().apply(Rect(0, 0, 1, list->getVerticalTravel())).size.height;
        most = std::max(most, travel);
    }
    return most;
}

bool isInAList(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const ScrollableLayer*>(above)) return true;
    }
    return false;
}

/// A button as it lay before the banner came.
struct Button {
    std::string name;
    Rect box;
    float listTravel = 0;
    bool isText = false;
};

/// The first-time flow's steps come before the welcome bundle, and so before any banner.
bool isInTheFirstTimeFlow(const Node* screen) {
    for (const Node* above = screen; above; above = above->getParent()) {
        if (dynamic_cast<const FTUEMenu*>(above)) return true;
    }
    return false;
}

void collectBanners(Node& node, std::vector<InGameNotificationMenu*>& banners) {
    if (auto* banner = dynamic_cast<InGameNotificationMenu*>(&node)) banners.push_back(banner);
    for (Node* child : node.getChildren()) collectBanners(*child, banners);
}

std::vector<InGameNotificationMenu*> bannersInTheScene() {
    std::vector<InGameNotificationMenu*> banners;
    if (Scene* scene = Director::get().getRunningScene()) collectBanners(*scene, banners);
    return banners;
}

using Walk = std::tuple<std::string, Size>;

class BannersClearOfButtons : public testing::Test, public testing::WithParamInterface<Walk> {
protected:
    BannersClearOfButtons() { engine::Random::fixSeed(1); }
    void TearDown() override { player.phone().terminate(); }

    static const char* sizeName() { return std::get<1>(GetParam()).height > 1500 ? "tall" : "short"; }

    /// The buttons that the player could tap on the screens under the banner, as they lie before it comes.
    /// The buttons that the player could tap now, but for those of the banners.
    static std::vector<Button> buttonsUnderBanners() {
        std::vector<Button> buttons;
        const std::vector<InGameNotificationMenu*> banners = bannersInTheScene();
        for (const SeenButton& seen : findSeenButtons()) {
            if (std::ranges::any_of(banners, [&](const Node* banner) { return isInside(*seen.button, *banner); })) {
                continue;
            }
            buttons.push_back(
                {"the button " + describeNode(*seen.button), seen.box, travelOfListsAround(*seen.button)});
        }
        // The words that she reads, as they lie before the banner comes: not those that something covers already,
        // such as the card behind the deck's top card.
        std::vector<const Node*> covered;
        for (const LabelFault& fault : findLabelFaults()) {
            if (fault.above) covered.push_back(fault.label);
        }
        for (const Label* label : findReadLabels()) {
            if (std::ranges::any_of(banners, [&](const Node* banner) { return isInside(*label, *banner); })) continue;
            if (isInAList(*label) || std::ranges::find(covered, label) != covered.end()) continue;
            if (const std::optional<Rect> box = seenBoxOf(*label)) {
                buttons.push_back({"the text \"" + label->getString() + "\" (" + describeNode(*label) + ")", *box,
                                   travelOfListsAround(*label), true});
            }
        }
        return buttons;
    }

    /// A banner lies on no button. Nor does it lie on a text outside a list, such as a title or a hint, where it has
    /// found room clear of them all.
    void expectClear(const InGameNotificationMenu& banner, const std::vector<Button>& buttons,
                     const std::string& screen) {
        ++bannersRead;
        const Rect box = banner.rootNode().getWorldBoundingBox();
        for (const Button& button : buttons) {
            if (button.listTravel >= box.size.height) continue;
            if (button.isText && !banner.isClearOfTexts()) continue;
            EXPECT_FALSE(overlaps(box, button.box))
                << "On " << screen << " (" << sizeName() << "), a banner of kind "
                << kindName(banner.getNotificationType()) << " lies on " << button.name << ": the banner's box is ("
                << box.minX() << ", " << box.minY() << ", " << box.size.width << " x " << box.size.height
                << "), the button's (" << button.box.minX() << ", " << button.box.minY() << ", "
                << button.box.size.width << " x " << button.box.size.height << ").";
        }
    }

    /// Reads each banner that came by itself, and closes it, until none is left: one closing lets the next come.
    void readTheBannersThatCame(const std::string& screen) {
        for (int round = 0; round < 6; ++round) {
            const std::vector<InGameNotificationMenu*> banners = bannersInTheScene();
            if (banners.empty()) return;
            player.wait(0.5);
            // What lies under them, as the player would see it without them.
            for (InGameNotificationMenu* banner : bannersInTheScene()) banner->setVisible(false);
            const std::vector<Button> buttons = buttonsUnderBanners();
            for (InGameNotificationMenu* banner : bannersInTheScene()) banner->setVisible(true);
            for (InGameNotificationMenu* banner : bannersInTheScene()) {
                saveScreenshot(player,
                               fmt::format("banner {} {} came {}", sizeName(), screen, banner->getAnalyticsName()));
                expectClear(*banner, buttons, screen);
                banner->exitMenu();
            }
            player.wait(1.5);
        }
        ADD_FAILURE() << "On " << screen << ", the banners keep coming.";
    }

    /// Raises a banner of each kind in turn, as the game raises one, wherever the screen lets it come.
    void readABannerOfEachKind(const std::string& screen) {
        InGameNotificationController& controller = InGameNotificationController::get();
        const std::vector<Button> buttons = buttonsUnderBanners();
        for (const Kind kind : kKinds) {
            AutoManagedPtr<InGameNotificationMenu> banner(InGameNotificationMenu::create(
                "Test", LocalizedText::createAndTranslate("Your daily reward is ready"),
                LocalizedText::createAndTranslate("Collect it in the shop."), {}, nullptr, 0, /*autoClose=*/false,
                /*vibrate=*/false, kind, {}));
            ASSERT_TRUE(banner);
            if (controller.getActiveNotification() || !controller.isInAllowedMenu(*banner)) continue;
            controller.showOrQueueNotification(banner.get(), false);
            player.wait(0.5);
            saveScreenshot(player, fmt::format("banner {} {} {}", sizeName(), screen, kindName(kind)));
            expectClear(*banner, buttons, screen);
            banner->exitMenu();
            player.wait(1.5);
        }
    }

    LogCapture log;
    TemporaryFolder data;
    const ScreenSitting walk = screenSitting(std::get<0>(GetParam()));
    host::Player player{
        {.dataFolder = data.path(), .contentFolder = buildPath("content"), .screenSize = std::get<1>(GetParam())},
        walk.startTime};
    int bannersRead = 0;
};

TEST_P(BannersClearOfButtons, NoBannerLiesOnAButtonThatTakesATouch) {
    player.phone().launch(walk.player);
    player.untilGameStarts();
    playSteps(player, walk.arrival);
    readTheBannersThatCame("the arrival");
    closeScreen(player, {});
    player.wait(1);
    readABannerOfEachKind("the matching screen");
    // A deck that holds a card mimes a swipe over it once she has left it alone a while.
    player.wait(kUntilTheSwipeHint);
    if (player.sees("MatchTutorialMenu")) {
        readTheBannersThatCame("the swipe hint");
        readABannerOfEachKind("the swipe hint");
    }

    for (const ScreenOpening& opening : walk.openings) {
        const std::string screen = opening.title();
        try {
            const std::function<bool()> opened = openScreen(player, opening);
            player.wait(1);
            readTheBannersThatCame(screen);
            const bool inTheFirstTimeFlow = std::ranges::any_of(instancesOf(opening.screen), isInTheFirstTimeFlow);
            if (opened() && !inTheFirstTimeFlow) readABannerOfEachKind(screen);
            closeScreen(player, opening);
        } catch (const host::DriverError& error) {
            ADD_FAILURE() << screen << " did not open or close: " << error.what();
            closeScreen(player, opening);
        }
    }
    EXPECT_GT(bannersRead, 0) << "No screen of the walk let a banner come.";
}

INSTANTIATE_TEST_SUITE_P(, BannersClearOfButtons,
                         testing::Combine(testing::ValuesIn(screenSittingNames()),
                                          testing::Values(Size(828, 1792), Size(750, 1334))),
                         [](const testing::TestParamInfo<Walk>& info) {
                             return std::get<0>(info.param) +
                                    (std::get<1>(info.param).height > 1500 ? "_Tall" : "_Short");
                         });

}  // namespace
