/*
 * Checks how PackTranslations tells English left on screen from text that is properly translated.
 * The fixture writes a small content pack into a temporary folder, and each test then reads it for
 * Spanish. One test looks up the English behind a shown text, the other asks which English texts
 * have no Spanish.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/PropertyList.h"
#include "engine/core/Value.h"
#include "tests/support/PackTranslations.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

/// A pack of a few texts, a document and a table, some of them left untranslated.
class PackTranslationsTest : public testing::Test {
protected:
    PackTranslationsTest() {
        // The keys are the English texts; words in square brackets are placeholders that the game
        // fills in.
        plist("localization/es/localizedText/102_other.plist", ValueMap{{"Player ID", Value("ID de jugador")},
                                                                        {"Ends in [time]", Value("Termina en [time]")},
                                                                        {"[NPCShortName]!", Value("¡[NPCShortName]!")},
                                                                        {"Google Play", Value("Google Play")}});
        plist("localization/en/localizedPlist/102_tips.plist",
              ValueVector{Value("Tap a card."), Value("Say hello!"), Value("Google Play")});
        // Lists are matched by position: the first tip has a translation, while the second and
        // third have none.
        plist("localization/es/localizedPlist/102_tips.plist", ValueVector{Value("Toca una tarjeta.")});
        pack.write("zodiacs.json", R"([{"profileId": 501, "zodiacName": "Aries", "icon": "ram.webp"},
                                       {"profileId": 502, "zodiacName": "Taurus", "icon": "bull.webp"}])");
        // Records are matched by profileId, here 502, so Taurus has a translation and Aries, 501,
        // has none.
        plist("localization/es/localizedPlist/zodiacs_es_302.plist",
              ValueMap{{"502", Value(ValueMap{{"zodiacName", Value("Tauro")}})}});
    }

    void plist(const char* name, Value content) const { pack.write(name, printPropertyList(content)); }

    TemporaryFolder pack;
};

// A text shown in capitals, broken over lines or with its placeholder filled still leads back to
// its key, whereas Spanish on screen gives nothing.
TEST_F(PackTranslationsTest, FindTheEnglishOfATranslatedTextHoweverTheCodeShowsIt) {
    const PackTranslations spanish(pack.path(), "es");
    const struct {
        const char* shown;
        std::optional<std::string> english;
    } cases[] = {
        {"Player ID", "Player ID"},
        {"PLAYER ID", "Player ID"},
        {"Player\nID", "Player ID"},
        {"Ends in 3 d 04 h", "Ends in [time]"},
        {"Tap a card.", "Tap a card."},
        {"Taurus", "Taurus"},
        {"ID de jugador", std::nullopt},
        {"Termina en 3 d 04 h", std::nullopt},
        {"Tauro", std::nullopt},
        // Translated to itself, or no more than a placeholder.
        {"Google Play", std::nullopt},
        {"Sam!", std::nullopt},
    };
    for (const auto& each : cases) EXPECT_EQ(spanish.translatedEnglishOf(each.shown), each.english) << each.shown;
}

TEST_F(PackTranslationsTest, ListTheEnglishOfDocumentsAndRecordsThatTheLanguageLeavesOut) {
    const PackTranslations spanish(pack.path(), "es");
    EXPECT_TRUE(spanish.lacksTranslation("Aries"));
    EXPECT_TRUE(spanish.lacksTranslation("Say hello!"));
    EXPECT_FALSE(spanish.lacksTranslation("Taurus"));
    // The Spanish list leaves it out, but the text table translates it, if only to itself, and
    // that is enough.
    EXPECT_FALSE(spanish.lacksTranslation("Google Play"));
    // Its record has no Spanish either, but a file name is not a text to translate.
    EXPECT_FALSE(spanish.lacksTranslation("ram.webp"));
}

}  // namespace
