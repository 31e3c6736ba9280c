/*
 * Runs the translation against small shipped files and checks texts, records and document paths as
 * the language is chosen, switched, reloaded or interrupted. The helpers keep a fixed order: a
 * language is applied first, then the table is loaded, and then the translations are laid over its
 * records. The applied language code and the pointer to the language's record are separate, since
 * the record goes away with its table while the code must last. The last test plays the popup for
 * chapters without a translation.
 */
#include "Base/content/ZodiacProfile.h"
#include "Base/localization/LanguageProfile.h"
#include "Base/localization/LocalizedText.h"
#include "Base/util/FileHelpers.h"
#include "engine/core/PropertyList.h"
#include "tests/Base/ContentTest.h"
#include "tests/support/GameTest.h"

using engine::printPropertyList, engine::ValueMap;

namespace {

std::string translated(std::string_view english) {
    return LocalizedText::createAndTranslate(english).text;
}

class Localization : public ContentTest {
protected:
    Localization() {
        ship("languages.json", R"([{"profileId": 1, "languageCode": "en"}, {"profileId": 2, "languageCode": "de"}])");
        ship("zodiacs.json", R"([{"profileId": 5, "zodiacName": "Leo"}, {"profileId": 6, "zodiacName": "Virgo"}])");
        // Both files translate "Continue", and the tests expect the one from 102_other.plist, the
        // later by name, to win.
        ship("localization/de/localizedText/102_alerts.plist",
             printPropertyList(ValueMap{{"Continue", "Fortfahren"}, {"Hi,\\n[name]", "Hallo,\\n[name]"}}));
        ship("localization/de/localizedText/102_other.plist",
             printPropertyList(ValueMap{{"Continue", "Weiter"}, {"the", ""}}));
        // Records are matched by profileId. An empty text keeps the English one, and a key without
        // a record, such as 404, or an entry that is not a map must not disturb the rest.
        ship("localization/de/localizedPlist/zodiacs_de_2.plist",
             printPropertyList(ValueMap{{"5", ValueMap{{"zodiacName", "Löwe"}}},
                                        {"6", ValueMap{{"zodiacName", ""}}},
                                        {"404", ValueMap{{"zodiacName", "Niemand"}}},
                                        {"leo", "not a record"}}));
    }

    void launchOnADeviceIn(const std::string& language) {
        java.language = language;
        localization.applyLocalization();
        finishLoading();
    }

    void switchTo(std::string_view language) {
        LocalizationController::saveLanguageCode(language);
        localization.reloadLocalizationIfNeeded();
        finishLoading();
    }

    std::string sign(int id) const { return content.getProfile(id, tables::kZodiacs)->zodiacName; }

private:
    void finishLoading() {
        // A failed ASSERT returns from this helper alone, so the translations are skipped but the
        // calling test runs on.
        ASSERT_TRUE(content.load(tables::kZodiacs));
        localization.applyProfilesLocalization();
    }
};

TEST_F(Localization, AnOfferedDeviceLanguageTranslatesTextsAndRecords) {
    launchOnADeviceIn("de");
    EXPECT_EQ(LocalizationController::getSavedLanguageCode(), "de");
    EXPECT_EQ(translated("Continue"), "Weiter");
    // For texts, unlike records, an empty translation counts and gives an empty text.
    EXPECT_EQ(translated("the"), "");
    EXPECT_EQ(translated("Untranslated"), "Untranslated");
    // The files hold a backslash and an n where the code has a real line break; both the lookup
    // and the result have to bridge that.
    EXPECT_EQ(LocalizedText::createAndTranslate("Hi,\n[name]").with("[name]", "Sam").text, "Hallo,\nSam");
    EXPECT_EQ(sign(5), "Löwe");
    EXPECT_EQ(sign(6), "Virgo");
}

TEST_F(Localization, AnUnknownDeviceLanguageGivesEnglish) {
    launchOnADeviceIn("tlh");
    EXPECT_EQ(LocalizationController::getSavedLanguageCode(), "en");
    EXPECT_FALSE(localization.isLocalizationApplied());
    EXPECT_EQ(translated("Continue"), "Continue");
    EXPECT_EQ(sign(5), "Leo");
}

TEST_F(Localization, SwitchingBackRestoresEnglishAndDeletesTheDownloadedTexts) {
    // The downloaded file has the same name as a shipped one and takes precedence, so "Los" is
    // expected instead of "Weiter".
    const std::string downloaded =
        folders.data.write("downloads/102_other.plist", printPropertyList(ValueMap{{"Continue", "Los"}}));
    launchOnADeviceIn("de");
    switchTo("de");
    EXPECT_EQ(translated("Continue"), "Los");

    switchTo("en");
    EXPECT_EQ(translated("Continue"), "Continue");
    EXPECT_EQ(sign(5), "Leo");
    // Finding either file would fail this: the download has to be deleted, and the German records
    // must no longer be found by their bare name.
    EXPECT_FALSE(orvautils::file::exists(downloaded) || orvautils::file::exists("zodiacs_de_2.plist"));
}

TEST_F(Localization, ADocumentThatTheLanguageLacksIsReadInEnglish) {
    ship("localization/en/localizedPlist/102_tips.plist", "tips");
    launchOnADeviceIn("de");
    EXPECT_EQ(localization.getLocalizedPlistPath("102_tips.plist"), "localization/en/localizedPlist/102_tips.plist");
    EXPECT_EQ(localization.getLocalizedPlistPath("102_privacy_policy.plist"), "");
}

TEST_F(Localization, TheLanguageSurvivesANewTableOfLanguagesFromTheWorker) {
    launchOnADeviceIn("de");
    content.unload(tables::kLanguages);
    EXPECT_EQ(localization.getLanguageProfile(), nullptr);

    runOnThread(kLoadingWorker, [this] { content.load(tables::kLanguages); });
    while (!threads.areWorkersIdle()) {
        // The result is dropped. The call searches for files on this thread while the worker may
        // still be loading the table, so that the two run side by side.
        orvautils::file::exists("zodiacs_de_2.plist");
        EXPECT_EQ(localization.getAppliedLanguageCode(), "de");
    }
    EXPECT_EQ(localization.getLanguageProfile(), content.getProfile(2, tables::kLanguages));
    EXPECT_TRUE(orvautils::file::exists("zodiacs_de_2.plist"));
}

TEST_F(Localization, GoingToTheBackgroundWhileTheLanguagesLoadKeepsThePlayersLanguage) {
    ship("languages.json", R"([{"profileId": 1, "languageCode": "en"}, {"profileId": 3, "languageCode": "es"}])");
    LocalizationController::saveLanguageCode("es");
    director.pause();
    localization.applyLocalization();
    // With the table unread no language can match, and this must not be taken for an unknown
    // language and saved as English.
    EXPECT_EQ(LocalizationController::getSavedLanguageCode(), "es");
    EXPECT_EQ(localization.getLanguageProfile(), nullptr);

    director.resume();
    localization.applyLocalization();
    EXPECT_EQ(localization.getLanguageProfile(), content.getProfile(3, tables::kLanguages));

    // A new table that the background cut short: the load gives up and tells the controller all the same.
    content.unload(tables::kLanguages);
    director.pause();
    EXPECT_FALSE(content.load(tables::kLanguages));
    localization.setLanguageProfile();
    EXPECT_EQ(localization.getAppliedLanguageCode(), "es");

    director.resume();
    // This load has to restore the record by itself; the test makes no further call to the
    // controller.
    ASSERT_TRUE(content.load(tables::kLanguages));
    EXPECT_EQ(localization.getAppliedLanguageCode(), "es");
    EXPECT_EQ(localization.getLanguageProfile(), content.getProfile(3, tables::kLanguages));
    EXPECT_EQ(LocalizationController::getSavedLanguageCode(), "es");
}

using UntranslatedChapters = GameTest;

TEST_F(UntranslatedChapters, OfferEnglishOrAnotherLanguageAndATouchBesideChoosesNeither) {
    java.language = "es";
    start(returningPlayer());
    std::string chosen;
    const auto show = [&] {
        LocalizationController::get().showNotLocalizedChapterPopup([&] { chosen += "continue;"; },
                                                                   [&] { chosen += "language;"; });
        player.wait(1);
    };

    show();
    EXPECT_TRUE(player.sees("Próximamente"));
    screenshot("not_localized_chapter");
    // This touch must add nothing to the text: the comparison at the end has room for the two
    // buttons alone.
    player.tapAt({20, 300});
    player.wait(1);
    EXPECT_FALSE(player.sees("Próximamente"));

    for (const char* button : {"Continuar", "Idioma"}) {
        show();
        player.tap(button);
        player.wait(1);
    }
    EXPECT_EQ(chosen, "continue;language;");
}

}  // namespace
