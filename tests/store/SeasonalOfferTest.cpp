#include <algorithm>
#include <cmath>
#include <optional>

#include "Base/content/Parameters.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/layout/QELLayer.h"
#include "Base/util/Encryption.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/Files.h"
#include "engine/text/Label.h"
#include "host/java/classes/InappPurchaseManager.h"
#include "shell/state/UIGameState.h"
#include "store/first_purchase/FirstPurchaseOfferController.h"
#include "store/seasonal/SeasonalOfferController.h"
#include "store/seasonal/SeasonalOfferState.h"
#include "store/spending/Payment.h"
#include "tests/support/GameTest.h"
#include "tests/support/LabelFaults.h"
#include "tests/support/Matchers.h"
#include "tests/support/Paths.h"
#include "tests/support/Phones.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The sample's winter sale, and its three packages.
constexpr double kSeasonStart = 1766102400;
constexpr double kSeasonEnd = kSeasonStart + 7 * 86400;

class Seasonal : public GameTest {
protected:
    explicit Seasonal(Size screen = View::kDefaultFrameSize) : GameTest(screen) {}

    /// Starts a little before the sale, or at another time, on the match tab.
    void startAt(double time, host::SamplePlayer sample = returningPlayer().withGems(0)) {
        player.clock().setWallTime(time);
        start(std::move(sample));
        // The game may open on another tab, as it does while a mini-game event runs.
        player.tap("Match");
    }

    /// A player who was offered the sale in an earlier visit, and saw its popup then.
    static host::SamplePlayer offeredBefore(std::vector<int> offeredIds = {94001, 94002, 94003}) {
        return returningPlayer().withGems(0).with([offeredIds] {
            SeasonalOfferState& state = SeasonalOfferState::get();
            state.activationTimestamp = kSeasonStart;
            state.offeredProfileIds = offeredIds;
            UIGameState::get().seasonalOfferShown = true;
        });
    }

    void buy(std::string_view price) {
        player.tap(price);
        player.tap("Pay");
        player.wait(0.5);
    }

    void openThePopupAndTheQuickPurchase() {
        startAt(kSeasonStart - 5, returningPlayer().withGems(0).with([] {
            // Asked first by a quick purchase, and shown first to a player who never paid.
            Parameters::get().parameterMaps["parameters"]["IAP"].asValueMap()["firstPurchaseOffer"] = ValueMap{};
            FirstPurchaseOfferController::get().importParameters();
        }));
        player.wait(10);
        player.until("SeasonalOfferPopup");
        player.wait(1);
        screenshot(name("seasonal_popup"));
        player.tap("exitButton");
        player.untilGone("SeasonalOfferPopup");

        buyIfPossible(500, {});
        player.until("SeasonalOfferPopcornQuickPurchaseMenu");
        player.wait(1);
        screenshot(name("seasonal_quick_purchase"));
        player.tap("exitButton");

        player.tap("Shop");
        player.wait(2);
        EXPECT_TRUE(player.sees("SeasonalPackageCell"));
        screenshot(name("seasonal_shop"));
        // Each package's crossed-out amount stands below its heap of gems, clear of the heap's shadow.
        for (const std::string cell : {"0", "1", "2", "3", "4", "5"}) {
            EXPECT_TRUE(player.node("gainNode_" + cell).isVisible()) << cell;
            EXPECT_LE(player.node("amountOldLabel_" + cell).getWorldBoundingBox().maxY(),
                      player.node("heap_" + cell).getWorldBoundingBox().minY())
                << cell;
        }
    }

    /// Starts buying the 100-gem package in the shop before the end, and has the store confirm it later.
    int gemsForAPurchaseConfirmedAfterTheEnd(double late) {
        startAt(kSeasonEnd - 30, offeredBefore());
        player.tap("Shop");
        store.silent = true;
        player.tap("€4.99");
        player.clock().advance(30 + late);
        player.wait(0.5);
        store.finish("gems_100");
        player.wait(1);
        return player.gems();
    }

    virtual std::string name(const std::string& shot) const { return shot; }

    host::java::InappPurchaseManager& store = java.get<host::java::InappPurchaseManager>();
};

class SeasonalOnAShortPhone : public Seasonal {
protected:
    SeasonalOnAShortPhone() : Seasonal(Size(750, 1334)) {}
    std::string name(const std::string& shot) const override { return shot + "_short"; }
};

TEST_F(Seasonal, TheSaleStartsOnTheMatchTabAndItsExtraGemsComeWithTheFirstPurchaseOnly) {
    startAt(kSeasonStart - 5);
    EXPECT_FALSE(player.sees("SeasonalOfferPopup"));
    player.wait(10);
    player.until("SeasonalOfferPopup");
    EXPECT_TRUE(player.sees("150"));

    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::SeasonalOfferStarted),
                ElementsAre(HasField("offeredProfileIds", ValueVector{94001, 94002, 94003})));

    buy("€4.99");
    EXPECT_EQ(player.gems(), 150);
    EXPECT_FALSE(player.sees("SeasonalOfferPopup"));

    player.tap("Shop");
    buy("€4.99");
    EXPECT_EQ(player.gems(), 250);

    restart();
    player.tap("Match");
    player.wait(2);
    EXPECT_FALSE(player.sees("SeasonalOfferPopup"));
    EXPECT_EQ(player.gems(), 250);
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::SeasonalOfferStarted), testing::SizeIs(1));
}

TEST_F(Seasonal, APurchaseConfirmedUpTo30SecondsAfterTheEndStillGetsItsExtra) {
    EXPECT_EQ(gemsForAPurchaseConfirmedAfterTheEnd(20), 150);
}

TEST_F(Seasonal, APurchaseConfirmedLaterGetsNoExtra) {
    EXPECT_EQ(gemsForAPurchaseConfirmedAfterTheEnd(31), 100);
}

TEST_F(Seasonal, PackagesWhoseRecordsAreGoneAreLeftOut) {
    startAt(kSeasonStart + 60, offeredBefore({424242, 94001}));
    player.tap("saleButton");
    player.until("packageCell_0");
    EXPECT_FALSE(player.sees("packageCell_1"));

    buy("€4.99");
    EXPECT_EQ(player.gems(), 150);
    player.wait(kUntilEventsAreSent);
    EXPECT_THAT(server.requests(RequestType::SeasonalOfferStarted), IsEmpty());
}

// The sale's art comes with the load while the sale can still run for the player, and not otherwise.

struct ArtAtLoad {
    const char* name;
    double time;
    double purchasedTimestamp = 0;
    bool enabled = true;
    bool fetched = true;
};

class SeasonalArtAtLoad : public Seasonal, public testing::WithParamInterface<ArtAtLoad> {
protected:
    /// Lists a file of the asset host's alone under the sale's art, beside the shipped download lists, so that a fetch
    /// of it shows that the loader asked for the item.
    std::string hostAProbeInTheArt() {
        const std::string bytes = "a probe of the seasonal art";
        ValueMap lists =
            orvautils::json::toValueMap(readFile(buildPath("content/pack/downloads.json")).value()).value();
        ValueMap& items = lists["shared"].asValueMap()["shared"].asValueMap()["items"].asValueMap();
        items["56000"].asValueMap()["56000_probe.webp"] = orvautils::encryption::md5(bytes);
        server.offerContent("downloads", orvautils::json::fromValueMap(lists));
        const std::string asset = orvautils::encryption::md5(bytes) + ".webp";
        server.assets().put(asset, bytes);
        return asset;
    }
};

TEST_P(SeasonalArtAtLoad, TheFirstDownloadHoldsTheArtOnlyWhileTheSaleCanRun) {
    const ArtAtLoad& sale = GetParam();
    const std::string probe = hostAProbeInTheArt();
    if (!sale.enabled) {
        publishParameters([](ValueMap& parameters) {
            parameters["IAP"].asValueMap()["seasonalOffer"].asValueMap()["enabled"] = false;
        });
    }
    player.clock().setWallTime(sale.time);
    start(returningPlayer().with([purchased = sale.purchasedTimestamp] {
        if (purchased == 0) return;
        SeasonalOfferState& state = SeasonalOfferState::get();
        state.activationTimestamp = purchased < kSeasonStart ? kSeasonStart - 30 * 86400 : kSeasonStart;
        state.purchasedTimestamp = purchased;
    }));

    EXPECT_EQ(server.assets().fetchCount(probe), sale.fetched ? 1 : 0);
    EXPECT_EQ(SeasonalOfferController::get().canOfferBeActivatedThisSession(), sale.fetched);
}

INSTANTIATE_TEST_SUITE_P(
    Sales, SeasonalArtAtLoad,
    testing::Values(ArtAtLoad{"Ahead", kSeasonStart - 3600}, ArtAtLoad{"Running", kSeasonStart + 3600},
                    ArtAtLoad{"BoughtInAnEarlierSale", kSeasonStart + 3600, kSeasonStart - 29 * 86400},
                    ArtAtLoad{"BoughtInThisOne", kSeasonStart + 3600, kSeasonStart + 60, true, false},
                    ArtAtLoad{"Past", kSeasonEnd + 60, 0, true, false},
                    ArtAtLoad{"Disabled", kSeasonStart - 3600, 0, false, false}),
    [](const testing::TestParamInfo<ArtAtLoad>& info) { return std::string(info.param.name); });

TEST_F(Seasonal, TheSaleHasAPopupAQuickPurchaseAndABanner) {
    openThePopupAndTheQuickPurchase();
    EXPECT_TRUE(player.sees("offerTimerLabel"));
}

TEST_F(SeasonalOnAShortPhone, TheSaleHasAPopupAQuickPurchaseAndABanner) {
    openThePopupAndTheQuickPurchase();
}

/// The sale's seal on either phone, in English and in Spanish, whose word is the longer.
class SaleSeal : public Seasonal, public testing::WithParamInterface<PhoneAndLanguage> {
protected:
    SaleSeal() : Seasonal(std::get<0>(GetParam())) {}

    void SetUp() override {
        Seasonal::SetUp();
        java.answer("OrvaAndroidFunctions.getLanguageCode", std::get<1>(GetParam()));
    }

    /// The size that a label's text is drawn at, in the design's points.
    static float pointsOf(const Label& label) {
        float scale = 1;
        for (const Node* node = &label; node; node = node->getParent()) scale *= node->getScale();
        return label.getRenderingFontSize() * scale / QELDeviceInfo::getDeviceScale();
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, SaleSeal, everyPhoneAndLanguage(), phoneAndLanguageName);

/// The seal sits whole on the footer's bar, in its corner beside the shop's tab, whose icon and caption it leaves
/// uncovered, and its word is drawn whole at the least type size.
TEST_P(SaleSeal, TheWordKeepsItsSizeOnASealInTheBarsCorner) {
    startAt(kSeasonStart + 60, offeredBefore());
    player.until("saleButton");
    player.wait(1);
    const Label& word = player.node<Label>("saleButtonTextIcon");
    EXPECT_EQ(word.getString(), std::get<1>(GetParam()) == "en" ? "SALE" : "OFERTA");
    EXPECT_FLOAT_EQ(word.getRenderingFontSize(), word.getFontSize());
    EXPECT_GE(pointsOf(word), 26 - 0.01f);

    const Rect seal = player.node("saleButtonIcon").getWorldBoundingBox();
    const Rect bar = player.node("footerSize").getWorldBoundingBox();
    EXPECT_TRUE(bar.contains({seal.minX(), seal.minY()}) && bar.contains({seal.maxX(), seal.maxY()}));
    const auto onTheSeal = [](const Node* node) {
        for (; node; node = node->getParent()) {
            if (node->getName() == "saleButtonIcon" || node->getName() == "saleButtonBackground") return true;
        }
        return false;
    };
    for (const LabelFault& fault : findLabelFaults()) {
        if (onTheSeal(fault.label) || onTheSeal(fault.above))
            ADD_FAILURE() << fault.what() << " under " << fault.aboveName();
    }
}

/// The seal stands apart from the shop's tab beside it: its icon and its caption, whose word is the longer in Spanish,
/// keep the theme's gap from what the seal draws, glow and sparks included, while they play.
TEST_P(SaleSeal, KeepsAGapFromTheShopsTab) {
    startAt(kSeasonStart + 60, offeredBefore());
    player.until("saleButton");
    constexpr float kGap = 16;
    const float gap = kGap * QELDeviceInfo::getDeviceScale();
    const auto distance = [](const Rect& a, const Rect& b) {
        const float across = std::max({0.f, b.minX() - a.maxX(), a.minX() - b.maxX()});
        const float up = std::max({0.f, b.minY() - a.maxY(), a.minY() - b.maxY()});
        return std::hypot(across, up);
    };
    // The sparks come and go over six seconds.
    for (int look = 0; look < 12; ++look) {
        std::optional<Rect> seal = seenBoxOf(player.node("saleButtonIcon"));
        ASSERT_TRUE(seal);
        if (const std::optional<Rect> glow = seenBoxOf(player.node("saleButtonBackground"))) seal = seal->united(*glow);
        for (const Node* part : player.node("unselected_icon_0").getChildren()) {
            const std::optional<Rect> box = seenBoxOf(*part);
            ASSERT_TRUE(box) << describeNode(*part);
            EXPECT_GE(distance(*seal, *box), gap) << describeNode(*part) << " at " << look * 0.5 << " s";
        }
        player.wait(0.5);
    }
}

}  // namespace
