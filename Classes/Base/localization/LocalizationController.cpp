/*
 * Chooses the language, finds its files and puts its texts in place. Applying it loads the table
 * of languages, checks the wanted code against that table, adds the language's folders to the
 * search paths and fills the map that translate reads. Content records are translated separately,
 * from one file per table, after those tables are loaded. Files are sought among the downloads
 * first and then in the shipped folder of the language. A change of language undoes all this in
 * turn before applying the new one.
 */
#include "Base/localization/LocalizationController.h"

#include <charconv>

#include <fmt/format.h>

#include "Base/app/BaseApp.h"
#include "Base/content/ContentHashes.h"
#include "Base/content/GameProfile.h"
#include "Base/content/LocalizedProfile.h"
#include "Base/downloads/DownloadsProfile.h"
#include "Base/layout/QELUtils.h"
#include "Base/localization/LanguageProfile.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/StringHelpers.h"
#include "engine/core/FileUtils.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Settings.h"
#include "platform/bridge/DeviceLocale.h"
#include "platform/bridge/IosFunctions.h"

using namespace engine;
namespace file = orvautils::file;

namespace {

constexpr std::string_view kLanguageSetting = "languageSetInGame";

// The list serves both translating and unloading. A table missing from it would be neither
// translated nor unloaded when the language changes.
constexpr std::string_view kLocalizedProfileTables[] = {tables::kAchievements,
                                                        tables::kAICharacters,
                                                        tables::kAudios,
                                                        tables::kAspirations,
                                                        tables::kCharacters,
                                                        tables::kCharacterHairstyles,
                                                        tables::kCharacterBackgrounds,
                                                        tables::kCharacterOutfits,
                                                        tables::kConversationDates,
                                                        tables::kConversations,
                                                        tables::kCustomDates,
                                                        tables::kDailyTasks,
                                                        tables::kDatingShows,
                                                        tables::kLoveMeters,
                                                        tables::kNPCs,
                                                        tables::kTraits,
                                                        tables::kZodiacs,
                                                        tables::kDatingExperiences,
                                                        tables::kDatingShowTasks};

/// English texts and their translations. Where two have the same text, the later file wins.
constexpr std::string_view kTranslationFiles[] = {"102_alerts.plist", "102_other.plist", "102_menu_localization.plist",
                                                  "102_parameters_text.plist"};
/// Files that a feature reads whole, in the applied language.
constexpr std::string_view kLocalizedDocuments[] = {"102_tips.plist", "102_privacy_policy.plist",
                                                    "111_lumiq_hub_parameters.plist"};

/// A language need not translate everything, so a file that is missing is simply empty.
ValueMap readDictionary(const std::string& name) {
    if (name.empty() || !file::exists(name)) return {};
    return std::move(loadPropertyList(name).asValueMap());
}

// The path holds no language code, so a file name has a single downloaded copy whatever language
// it was fetched for.
std::string downloadedCopy(std::string_view fileName) {
    return BaseApp::get().downloadsPath + std::string(fileName);
}

bool isPropertyList(std::string_view text) {
    return parsePropertyList(text).has_value();
}

/// A downloaded copy that does not read would hide the shipped one for good: it matches the hash that the download
/// lists name, so it is never fetched anew. Dropped, it is fetched again at the next load and the shipped one serves.
void dropBrokenDownload(std::string_view fileName) {
    dropCopyThatDoesNotRead(BaseApp::get().downloadsPath, fileName, isPropertyList);
}

// The broken copy has to go before the search, because the downloaded path is tried first and only
// its existence is tested.
std::string findLocalizedFile(std::string_view fileName, const std::string& shippedFolder) {
    dropBrokenDownload(fileName);
    for (const std::string& path : {downloadedCopy(fileName), shippedFolder + std::string(fileName)}) {
        if (file::exists(path)) return path;
    }
    return {};
}

std::string withLineBreaks(std::string text) {
    QELUtils::normalizeNewline(text);
    return text;
}

bool languagesAreLoaded() {
    return !GameProfile::get().getProfiles(tables::kLanguages).empty();
}

// Keys are record ids as text: "12" finds record 12. Keys that do not start with a number are
// skipped, as are ids without a record and records that are not a LocalizedProfile.
void translateRecords(std::string_view table, const ValueMap& entriesById) {
    for (const auto& [key, entry] : entriesById) {
        int id = 0;
        if (std::from_chars(key.data(), key.data() + key.size(), id).ec != std::errc()) continue;
        if (auto* record = dynamic_cast<LocalizedProfile*>(GameProfile::get().getProfile(id, table))) {
            record->setLocalizedText(entry.asValueMap());
        }
    }
}

}  // namespace

void LocalizationController::applyLocalization() {
    // The wanted code can only be checked against a loaded table, so this comes before anything
    // else.
    GameProfile::get().load(GameProfile::LANGUAGES_PROFILE_NAME);

    const std::string saved = getSavedLanguageCode();
    const std::string wanted = saved.empty() ? getDeviceLanguageCode() : saved;
    {
        // The lock is confined to this block because setLanguageProfile takes the same mutex,
        // which is not recursive.
        const std::lock_guard lock(mutex_);
        appliedLanguageCode_ = wanted.empty() ? defaultLanguageCode : wanted;
    }
    setLanguageProfile();
    // Runs after the check above, which may have changed the code to English; the translations
    // must follow the final code.
    applyUILocalization();

    // With nothing saved and a device language that the table lacks, "en" is applied and saved
    // here. Otherwise the saved and applied codes would differ and reloadLocalizationIfNeeded
    // would change over each time. Without the table the code is unchecked, so it is not saved.
    if (const std::string applied = getAppliedLanguageCode(); applied != saved && languagesAreLoaded()) {
        saveLanguageCode(applied);
    }
}

// The old language is taken down completely first: its records, its downloaded files and its
// search paths. Only then does applyLocalization read the newly saved code.
void LocalizationController::reloadLocalizationIfNeeded() {
    if (getSavedLanguageCode() == getAppliedLanguageCode()) return;
    unloadLocalizedProfiles();
    removeLocalizedPlists();
    unsetLanguageProfile();
    applyLocalization();
}

// Does nothing until a language profile is set, since both the code and the id in the file names
// come from it.
void LocalizationController::applyProfilesLocalization() {
    const LanguageProfile* language = getLanguageProfile();
    if (!language) return;
    for (std::string_view table : kLocalizedProfileTables) {
        const std::string fileName = getLocalizedProfileFileName(table, *language);
        // Done before reading, so that readDictionary does not meet a downloaded copy that fails
        // to parse.
        dropBrokenDownload(fileName);
        translateRecords(table, readDictionary(fileName));
    }
}

// The lookup is exact, so a text that differs from its key by one character comes back in English.
// An empty text is never looked up.
std::string LocalizationController::translate(std::string_view english) const {
    const auto translation = english.empty() ? translations_.end() : translations_.find(english);
    return translation == translations_.end() ? std::string(english) : translation->second;
}

// Also false while no profile is set, even if the applied code is already that of another
// language.
bool LocalizationController::isLocalizationApplied() const {
    const LanguageProfile* language = getLanguageProfile();
    return language && language->languageCode != defaultLanguageCode;
}

std::string LocalizationController::getAppliedLanguageCode() const {
    const std::lock_guard lock(mutex_);
    return appliedLanguageCode_;
}

const LanguageProfile* LocalizationController::getLanguageProfile() const {
    const std::lock_guard lock(mutex_);
    return languageProfile_;
}

// Takes no lock, because setLanguageProfile calls it while holding the mutex. Codes are compared
// exactly, and the first match wins.
const LanguageProfile* LocalizationController::getLanguageProfile(std::string_view code) {
    for (const LanguageProfile* language : GameProfile::get().getProfiles(tables::kLanguages)) {
        if (language->languageCode == code) return language;
    }
    return nullptr;
}

std::string LocalizationController::getSavedLanguageCode() {
    return Settings::get().getString(kLanguageSetting);
}

void LocalizationController::saveLanguageCode(std::string_view code) {
    Settings::get().setString(kLanguageSetting, code);
}

std::string LocalizationController::getLocalizedTextFolder(std::string_view code) {
    return fmt::format("localization/{}/localizedText/", code);
}

std::string LocalizationController::getLocalizedPlistFolder(std::string_view code) {
    return fmt::format("localization/{}/localizedPlist/", code);
}

// For a table named "Traits" and a language "fr" with id 3 this gives "traits_fr_3.plist".
std::string LocalizationController::getLocalizedProfileFileName(std::string_view table,
                                                                const LanguageProfile& language) {
    return fmt::format("{}_{}_{}.plist", toLowerCase(std::string(table)), language.languageCode, language.profileId);
}

std::string LocalizationController::getLocalizedTextPath(std::string_view file, std::string_view code) {
    return findLocalizedFile(file, getLocalizedTextFolder(code));
}

std::string LocalizationController::getLocalizedPlistPath(std::string_view file, std::string_view code) {
    return findLocalizedFile(file, getLocalizedPlistFolder(code));
}

// The English folder is tried only when there is neither a downloaded copy nor one shipped for the
// applied language.
std::string LocalizationController::getLocalizedPlistPath(std::string_view file) const {
    const std::string path = getLocalizedPlistPath(file, getAppliedLanguageCode());
    return path.empty() ? getLocalizedPlistPath(file, defaultLanguageCode) : path;
}

void LocalizationController::setLanguageProfile() {
    const std::lock_guard lock(mutex_);
    // Without the table (the app went to the background while it loaded) the code cannot be checked: it stays, so
    // that the player's language comes back with the table instead of falling to English.
    if (!languagesAreLoaded()) return;
    // An unknown code falls back to English, which is then looked up in turn. If the table lacks
    // English too, the profile is null and no search path is added.
    if (!getLanguageProfile(appliedLanguageCode_)) appliedLanguageCode_ = defaultLanguageCode;
    languageProfile_ = getLanguageProfile(appliedLanguageCode_);
    if (!languageProfile_ || appliedLanguageCode_.empty()) return;

    FileUtils::get().addSearchPath(getLocalizedPlistFolder(appliedLanguageCode_));
    FileUtils::get().addSearchPath(getLocalizedTextFolder(appliedLanguageCode_));
}

// Reads the code from the profile record, so it must run while that record still exists. The
// applied code is kept, and setLanguageProfile can find the profile again from it.
void LocalizationController::unsetLanguageProfile() {
    const std::lock_guard lock(mutex_);
    if (languageProfile_ && !languageProfile_->languageCode.empty()) {
        FileUtils::get().removeSearchPath(getLocalizedPlistFolder(languageProfile_->languageCode));
        FileUtils::get().removeSearchPath(getLocalizedTextFolder(languageProfile_->languageCode));
    }
    languageProfile_ = nullptr;
}

void LocalizationController::applyUILocalization() {
    // Cleared before the early return, so that a change to English leaves no old translations and
    // translate hands back its argument.
    translations_.clear();
    const std::string code = getAppliedLanguageCode();
    if (code == defaultLanguageCode) return;

    for (std::string_view file : kTranslationFiles) {
        for (const auto& [english, translation] : readDictionary(getLocalizedTextPath(file, code))) {
            // Key and translation get the same line breaks. Since translate does not convert its
            // argument, callers must pass the text with its line breaks already in that form.
            translations_[withLineBreaks(english)] = withLineBreaks(translation.asString());
        }
    }
}

// Translating overwrites the texts inside the records, so the tables must be loaded anew before
// another language is applied to them.
void LocalizationController::unloadLocalizedProfiles() {
    for (std::string_view table : kLocalizedProfileTables) GameProfile::get().unload(table);
    DownloadsProfile::get().unload();
}

void LocalizationController::removeLocalizedPlist(std::string_view file) {
    const std::string path = downloadedCopy(file);
    if (!file::exists(path)) return;
    IosFunctions::removeFileOrDirectory(path);
    // The cached entry goes along with the file, so that a later lookup by this name does not lead
    // to the deleted copy.
    FileUtils::get().removeCachedEntry(file);
}

// These names are the same in every language, and a downloaded copy is preferred to a shipped one.
// Left in place, the old language's files would be taken for the new one's.
void LocalizationController::removeLocalizedPlists() {
    for (std::string_view file : kTranslationFiles) removeLocalizedPlist(file);
    for (std::string_view file : kLocalizedDocuments) removeLocalizedPlist(file);
}
