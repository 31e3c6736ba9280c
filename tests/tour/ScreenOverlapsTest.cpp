// Every screen that a player reaches, read at both phone sizes, in English and in Spanish: no text may be cut by the
// screen's edge or lie under something drawn above it. A failure names the screen, the label and what covers it, in the
// line that the list of overlaps still to mend takes. A button's caption sits within it as its English does. In
// Spanish, no text of the game's own may show in English.

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "host/app/Player.h"
#include "host/driver/Screen.h"
#include "host/java/PhoneText.h"
#include "matching/cards/MatchBaseCard.h"
#include "tests/support/EveryScreen.h"
#include "tests/support/LabelFaults.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackTranslations.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

/// Whether the label lies on a card of the deck, under another card: only the top one is read.
bool isOnALowerCard(const LabelFault& fault) {
    const auto cardOf = [](const Node* node) -> const Node* {
        for (; node; node = node->getParent()) {
            if (dynamic_cast<const MatchBaseCard*>(node)) return node;
        }
        return nullptr;
    };
    const Node* card = cardOf(fault.label);
    const Node* above = cardOf(fault.above);
    return card && above && card != above;
}

/// Overlaps that are drawn so on purpose. Each field is a pattern, in which * stands for anything; the label's
/// pattern is matched against its text and its name. Where a pattern cannot say it, a rule narrows the overlap.
struct MeantOverlap {
    const char* screen;
    const char* label;
    const char* above;
    bool (*holds)(const LabelFault&) = nullptr;
};

const std::vector<MeantOverlap> kMeant = {
    // The deck's cards lie on one another.
    {"MatchTabbedMenu*", "*", "*", isOnALowerCard},
    // A long text fades out under the bottom edge of the column that scrolls it.
    {"*", "*", "scrollFade in rootNode"},
    // A crossed-out amount has its stroke drawn across it.
    {"RedesignedGemsInAppMenu", "amountOldLabel_*", "engine::Sprite in gainNode_*"},
};

/// The overlaps that the check finds today and that are still to be mended, one a line.
const char* const kStillToMend = "tests/tour/overlaps-still-to-mend.txt";

constexpr std::size_t kLongestText = 48;

/// The text as a line of the list holds it: short enough to read, cut between characters.
std::string shortened(std::string text) {
    if (text.size() <= kLongestText) return text;
    std::size_t end = kLongestText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "…";
}

/// One fault as the list of overlaps still to mend holds it: screen, size, language, label, what lies above.
struct FaultLine {
    std::string screen;
    std::string size;
    std::string language;
    std::string label;
    std::string above;

    std::string line() const { return fmt::format("{} | {} | {} | {} | {}", screen, size, language, label, above); }
    auto operator<=>(const FaultLine&) const = default;
};

std::vector<FaultLine> readStillToMend() {
    std::ifstream file(sourcePath(kStillToMend));
    std::vector<FaultLine> lines;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.starts_with('#')) continue;
        FaultLine fault;
        std::string* fields[] = {&fault.screen, &fault.size, &fault.language, &fault.label, &fault.above};
        std::size_t start = 0;
        for (std::size_t field = 0; field < std::size(fields); ++field) {
            const std::size_t bar = field + 1 < std::size(fields) ? line.find(" | ", start) : std::string::npos;
            *fields[field] = line.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            start = bar == std::string::npos ? line.size() : bar + 3;
        }
        lines.push_back(std::move(fault));
    }
    return lines;
}

bool isMeant(const std::string& screen, const LabelFault& fault) {
    return std::ranges::any_of(kMeant, [&](const MeantOverlap& meant) {
        return host::Screen::matches(meant.screen, screen) &&
               (host::Screen::matches(meant.label, fault.labelText()) ||
                host::Screen::matches(meant.label, fault.labelName())) &&
               host::Screen::matches(meant.above, fault.aboveName()) && (!meant.holds || meant.holds(fault));
    });
}

const char* sizeName(Size size) {
    return size.height > 1500 ? "tall" : "short";
}

using Walk = std::tuple<std::string, Size, std::string>;

/// A sitting of every screen's table, at one size and in one language: each screen is opened as the player opens it,
/// read once its entrance has played and it has settled, and closed again.
class ScreenOverlaps : public testing::Test, public testing::WithParamInterface<Walk> {
protected:
    ScreenOverlaps() { engine::Random::fixSeed(1); }
    void TearDown() override { player.phone().terminate(); }

    /// Opens the screen, and gives what its last reading found while it was still on screen.
    std::vector<LabelFault> read(const ScreenOpening& opening) {
        const std::function<bool()> opened = openScreen(player, opening);
        std::vector<LabelFault> faults = findLabelFaults();
        readLanguage(opening.title());
        // Its entrance plays for a moment; a screen that goes by itself, as a loading screen does, is read as it
        // was last seen.
        for (int look = 0; look < kLooks && opened(); ++look) {
            faults = findLabelFaults();
            readLanguage(opening.title());
            player.wait(kBetweenLooks);
        }
        if (opened()) {
            faults = findLabelFaults();
            readCaptions(opening.title());
        }
        saveScreenshot(player, fmt::format("overlaps {} {}{}", sizeName(std::get<1>(GetParam())), opening.title(),
                                           language() == "en" ? "" : " " + language()));
        return faults;
    }

    static const std::string& language() { return std::get<2>(GetParam()); }

    /// Notes each label in sight that shows the English of the pack: a text that has a translation, which the code
    /// set without translating, or one of a record or a document that the language has none for.
    void readLanguage(const std::string& screen) {
        if (!translations) return;
        for (const Label* label : findReadLabels()) {
            const std::string text = host::Screen::textOf(*label);
            const std::string name = LabelFault{.label = label}.labelName();
            if (const std::optional<std::string> english = translations->translatedEnglishOf(label->getString())) {
                inEnglish.insert(fmt::format("On {}, \"{}\" ({}) shows the English of \"{}\", which has a translation",
                                             screen, shortened(text), name, shortened(*english)));
            } else if (translations->lacksTranslation(label->getString())) {
                inEnglish.insert(fmt::format("On {}, \"{}\" ({}) is English that has no translation", screen,
                                             shortened(text), name));
            }
        }
    }

    /// Notes each caption of a button, or text on a pill, that does not sit within it as its English does.
    void readCaptions(const std::string& screen) {
        const auto englishOf = [this](const std::string& shown) -> std::optional<std::string> {
            if (!translations) return std::nullopt;
            if (std::optional<std::string> english = translations->englishOf(shown)) return english;
            // The phone's own words.
            for (const auto& [english, translated] : host::phoneTranslations(language())) {
                if (translated == shown) return std::string(english);
            }
            return std::nullopt;
        };
        for (const CrowdedCaption& caption : findCrowdedCaptions(englishOf)) {
            crowded.insert(fmt::format(
                "On {}, \"{}\" ({}) crowds {}: {}", screen, shortened(host::Screen::textOf(*caption.label)),
                LabelFault{.label = caption.label}.labelName(), describeNode(*caption.ground), caption.fault));
        }
    }

    static constexpr int kLooks = 4;
    static constexpr double kBetweenLooks = 0.5;

    LogCapture log;
    TemporaryFolder data;
    const std::optional<PackTranslations> translations =
        language() == "en" ? std::nullopt : std::optional(PackTranslations(buildPath("content/pack"), language()));
    std::set<std::string> inEnglish;
    std::set<std::string> crowded;
    const ScreenSitting walk = screenSitting(std::get<0>(GetParam()));
    /// On the sitting's day from its start, as the screens' benchmark plays it.
    host::Player player{
        {.dataFolder = data.path(), .contentFolder = buildPath("content"), .screenSize = std::get<1>(GetParam())},
        walk.startTime};
};

TEST_P(ScreenOverlaps, EveryTextIsWhollyInSightAndUncovered) {
    const std::string size = sizeName(std::get<1>(GetParam()));
    player.phone().java.language = language();
    player.phone().launch(walk.player);
    player.untilGameStarts();
    playSteps(player, walk.arrival);
    closeScreen(player, {});

    std::set<FaultLine> found;
    std::set<std::string> screens;
    for (const ScreenOpening& opening : walk.openings) {
        const std::string screen = opening.title();
        screens.insert(screen);
        try {
            for (const LabelFault& fault : read(opening)) {
                if (isMeant(screen, fault)) continue;
                const std::string what =
                    fault.labelText().empty()
                        ? fault.what()
                        : fmt::format("\"{}\" ({})", shortened(fault.labelText()), fault.labelName());
                found.insert({screen, size, language(), what, shortened(fault.aboveName())});
            }
            closeScreen(player, opening);
        } catch (const host::DriverError& error) {
            ADD_FAILURE() << screen << " did not open or close: " << error.what();
            closeScreen(player, opening);
        }
    }

    for (const std::string& fault : inEnglish) ADD_FAILURE() << fault << " (" << size << ", " << language() << ").";
    for (const std::string& fault : crowded) ADD_FAILURE() << fault << " (" << size << ", " << language() << ").";

    const std::vector<FaultLine> stillToMend = readStillToMend();
    for (const FaultLine& fault : found) {
        EXPECT_TRUE(std::ranges::find(stillToMend, fault) != stillToMend.end())
            << "On " << fault.screen << " (" << size << ", " << language() << "), " << fault.label << " is "
            << (fault.above == "the screen's edge" ? "cut by the screen's edge" : "covered by " + fault.above)
            << ".\nMend it, or add the line to " << kStillToMend << ":\n"
            << fault.line();
    }
    for (const FaultLine& fault : stillToMend) {
        if (fault.size != size || fault.language != language() || !screens.contains(fault.screen)) continue;
        EXPECT_TRUE(found.contains(fault)) << "This overlap is mended: take its line out of " << kStillToMend << ":\n"
                                           << fault.line();
    }
}

// Without a prefix, so that the suite's own name finds it: --gtest_filter='ScreenOverlaps*'.
INSTANTIATE_TEST_SUITE_P(, ScreenOverlaps,
                         testing::Combine(testing::ValuesIn(screenSittingNames()),
                                          testing::Values(Size(828, 1792), Size(750, 1334)),
                                          // English, and Spanish, whose words run longest.
                                          testing::Values(std::string("en"), std::string("es"))),
                         [](const testing::TestParamInfo<Walk>& info) {
                             return std::get<0>(info.param) +
                                    (std::get<1>(info.param).height > 1500 ? "_Tall" : "_Short") +
                                    (std::get<2>(info.param) == "en" ? "" : "_Spanish");
                         });

}  // namespace
