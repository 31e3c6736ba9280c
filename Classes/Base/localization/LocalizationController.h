#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

class LanguageProfile;

/// The player's language. The game is written in English, and each English text is the key of its translation: this
/// picks the language, holds its translations for LocalizedText, and overwrites the texts of the content records.
class LocalizationController : public engine::Service<LocalizationController> {
public:
    static inline const std::string defaultLanguageCode = "en";

    /// Applies the language that the player chose, else the device's, else English.
    void applyLocalization();
    /// Changes over if the player has chosen another language. The translated tables must then be loaded again.
    void reloadLocalizationIfNeeded();
    /// Translates the records, once their tables are loaded.
    void applyProfilesLocalization();

    /// The text itself when it has no translation.
    std::string translate(std::string_view english) const;

    /// True for any language but English.
    bool isLocalizationApplied() const;
    std::string getAppliedLanguageCode() const;
    const LanguageProfile* getLanguageProfile() const;
    static const LanguageProfile* getLanguageProfile(std::string_view code);

    static std::string getSavedLanguageCode();
    static void saveLanguageCode(std::string_view code);

    static std::string getLocalizedTextFolder(std::string_view code);
    static std::string getLocalizedPlistFolder(std::string_view code);
    static std::string getLocalizedProfileFileName(std::string_view table, const LanguageProfile& language);

    // The downloaded copy of the file, else the one shipped with the app, else an empty path. A downloaded copy that
    // does not read is deleted first.
    static std::string getLocalizedTextPath(std::string_view file, std::string_view code);
    static std::string getLocalizedPlistPath(std::string_view file, std::string_view code);
    /// For the applied language, or for English when that lacks the file.
    std::string getLocalizedPlistPath(std::string_view file) const;

    /// GameProfile calls these two when the table of languages comes and goes.
    void setLanguageProfile();
    void unsetLanguageProfile();

    void applyUILocalization();
    void unloadLocalizedProfiles();
    /// Deletes the downloaded copy.
    void removeLocalizedPlist(std::string_view file);
    void removeLocalizedPlists();

    void showNotLocalizedChapterPopup(std::function<void()> onContinue, std::function<void()> onLanguage);

private:
    /// Guards the code and the profile: the loading worker sets them when it reloads the table of languages.
    mutable std::mutex mutex_;
    std::string appliedLanguageCode_;
    const LanguageProfile* languageProfile_ = nullptr;
    std::map<std::string, std::string, std::less<>> translations_;
};
