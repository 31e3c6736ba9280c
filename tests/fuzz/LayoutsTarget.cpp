// A layout file, built into a screen as every screen is built, and shown for a frame.

#include <filesystem>

#include "Base/layout/QELLayer.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/Files.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/GameContent.h"
#include "tests/support/Paths.h"

namespace {

// The screen asks for the .plist name, while run() writes the input under the .json one, so the
// two must change together.
constexpr const char* kLayout = "FuzzedScreen.plist";
constexpr const char* kLayoutFile = "FuzzedScreen.json";

class FuzzedScreen : public QELLayer {
public:
    static FuzzedScreen* create() { return engine::createObjectFunction<FuzzedScreen>(); }
    bool init() { return initScreen(kLayout); }
};

class LayoutsTarget : public FuzzTarget {
public:
    // The result tells only whether the screen could be built; a refused layout still gets both
    // frames.
    bool run(std::string_view input) override {
        engine::replaceFile(game_.data / kLayoutFile, input);
        // Every input goes by the same file name, so a layout cached from the last one could be
        // shown instead.
        game_.app.layoutCache.clear();
        FuzzedScreen* screen = FuzzedScreen::create();
        if (screen) game_.scene->addChild(screen);
        game_.frame();
        if (screen) screen->removeFromParent();
        // Comes after the removal, so that what the screen leaves in the autorelease pool goes
        // before the next input.
        game_.frame();
        return screen != nullptr;
    }

    /// Every layout of the sample content.
    std::vector<std::string> seeds() override {
        std::vector<std::string> layouts;
        for (const std::string& file : filesIn(buildPath("content/pack"))) {
            if (std::filesystem::path(file).extension() != ".json") continue;
            std::string text = engine::readFile(file).value_or("");
            const auto parsed = orvautils::json::toValueMap(text);
            // Other JSON files are passed over: a layout has "children" at its top level and
            // "rootNode" somewhere in its text.
            if (parsed && parsed->contains("children") && text.find("\"rootNode\"") != std::string::npos)
                layouts.push_back(std::move(text));
        }
        return layouts;
    }

private:
    GameContent game_;
};

}  // namespace

LUMIQ_FUZZ_TARGET("layouts", LayoutsTarget);
