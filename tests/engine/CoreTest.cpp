/*
 * Checks the parts of the engine that need no scene: counted objects and their release pool,
 * values that convert loosely, property lists, file lookup, stored settings and random numbers.
 * Pool, file lookup, settings and seed are reached through shared objects, so what one call leaves
 * behind is seen by the next. Tests that touch the disk work in temporary folders.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/core/AutoManagedPtr.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Reports its own end through a flag that the test owns. init() stores the pointer before it
// returns its verdict, because the destructor writes through it even after a failed init.
struct Mortal : Ref {
    bool init(bool& deathFlag, bool succeed) {
        dead = &deathFlag;
        return succeed;
    }
    ~Mortal() override { *dead = true; }
    bool* dead = nullptr;
};

TEST(Counting, ANewObjectOutlivesTheFrameOnlyWhileItIsHeld) {
    bool dead = false;
    AutoManagedPtr<Ref> holder = createObjectFunction<Mortal>(dead, true);
    // Clearing the pool gives up its claim on the new object, so the holder's is the last one
    // left.
    AutoreleasePool::get().clear();
    EXPECT_FALSE(dead);

    holder.reset();
    EXPECT_TRUE(dead);
}

TEST(Counting, AFailedInitLeavesNothingBehind) {
    bool dead = false;
    EXPECT_EQ(createObjectFunction<Mortal>(dead, false), nullptr);
    // No clear of the pool comes first: the failed object is gone as soon as the call returns.
    EXPECT_TRUE(dead);
}

TEST(Counting, PausesOfThePoolNest) {
    bool dead = false;
    createObjectFunction<Mortal>(dead, true);
    {
        AutoreleasePool::Pause outer;
        { AutoreleasePool::Pause inner; }
        // The inner pause has ended, but the outer one still holds, so this clear frees nothing.
        AutoreleasePool::get().clear();
        EXPECT_FALSE(dead);
    }
    AutoreleasePool::get().clear();
    EXPECT_TRUE(dead);
}

// Numbers lose their fraction toward zero and stop at the limits of int, so 1e12 gives INT_MAX.
// Text is read as far as it makes a number, as in " 12 gems", and lists fall back to 0, false and
// empty text.
TEST(Values, ConvertLeniently) {
    const struct {
        Value value;
        int integer;
        bool truth;
        const char* text;
    } cases[] = {
        {{}, 0, false, ""},           {-2.9, -2, true, "-2.9"},
        {0.1f, 0, true, "0.1"},       {1e12, INT_MAX, true, "1000000000000"},
        {true, 1, true, "true"},      {" 12 gems", 12, true, " 12 gems"},
        {"false", 0, false, "false"}, {ValueVector{1, 2}, 0, false, ""},
    };
    for (const auto& [value, integer, truth, text] : cases) {
        SCOPED_TRACE(value.describe());
        EXPECT_EQ(value.asInt(), integer);
        EXPECT_EQ(value.asBool(), truth);
        EXPECT_EQ(value.asString(), text);
    }
}

TEST(Values, OneCanBeReplacedByItsOwnChild) {
    Value value = ValueMap{{"inner", ValueVector{1, "two"}}};
    // The right side lives inside the value being overwritten, so it must be taken out before the
    // old map is destroyed.
    value = value.asValueMap()["inner"];
    EXPECT_EQ(value, Value(ValueVector{1, "two"}));
}

TEST(PropertyLists, KeepEveryKindThroughPrintingAndParsing) {
    // Each entry is easy to lose: markup characters, text that is only a space, a time with more
    // digits than a float holds, and an empty map.
    const Value original = ValueMap{{"text", "<a> & \"b\" 💌"},
                                    {"blank", " "},
                                    {"time", 1798290000.125},
                                    {"list", ValueVector{-1, true, ValueMap{}}}};
    EXPECT_EQ(parsePropertyList(printPropertyList(original)), std::optional(original));
}

TEST(PropertyLists, ABadFileGivesNullAndOneLineThatNamesIt) {
    // This text is well formed once closed, so it is refused for its depth of 5000 arrays.
    std::string abyss = "<plist>";
    for (int i = 0; i < 5000; ++i) abyss += "<array>";
    for (int i = 0; i < 5000; ++i) abyss += "</array>";

    TemporaryFolder folder;
    LogCapture log;
    for (const std::string& text :
         {std::string(), std::string("<plist><dict><key>a</key></dict></plist>"), abyss + "</plist>"}) {
        EXPECT_TRUE(loadPropertyList(folder.write("bad.plist", text)).isNull());
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.plist")));
    }
}

TEST(SearchPaths, ADownloadedCopyWinsOnceTheOldPlaceIsForgotten) {
    TemporaryFolder pack, downloads;
    FileUtils& files = FileUtils::get();
    files.mount(pack.path(), downloads.path());
    files.addSearchPath(downloads.path(), true);
    pack.write("npcs.json", "shipped");
    EXPECT_EQ(files.getContents("npcs.json"), "shipped");

    downloads.write("npcs.json", "downloaded");
    // The first lookup remembered where it found the name, so the new copy stays unseen until that
    // entry is removed.
    EXPECT_EQ(files.getContents("npcs.json"), "shipped");
    files.removeCachedEntry("npcs.json");
    EXPECT_EQ(files.getContents("npcs.json"), "downloaded");

    files.removeSearchPath(downloads.path());
    EXPECT_EQ(files.getContents("npcs.json"), "shipped");
}

TEST(SettingsStore, SurvivesARestartButNotAWipe) {
    TemporaryFolder folder;
    const std::string path = folder.write("settings.plist", "garbage");
    Settings& settings = Settings::get();
    // A file that can't be read as settings doesn't keep the store from opening and saving over
    // it.
    settings.open(path);
    settings.setDouble("exitTime", 1798290000.25);
    settings.setBool("music", false);
    settings.remove("music");
    settings.close();

    settings.open(path);
    EXPECT_EQ(settings.getDouble("exitTime"), 1798290000.25);
    // The default of true comes back because the stored false was removed before closing.
    EXPECT_TRUE(settings.getBool("music", true));

    settings.wipe();
    settings.open(path);
    EXPECT_FALSE(settings.has("exitTime"));
}

TEST(RandomNumbers, AFixedSeedRepeatsARun) {
    const auto run = [] {
        Random::fixSeed(7);
        // The full int range has 2^32 values, one more than a 32-bit unsigned number can count.
        // The seed governs both the shared generator and a newly made one.
        return std::pair(Random::shared().between(INT_MIN, INT_MAX), Random().next());
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
