#pragma once

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

/// What the content pack translates into one language, read from its files as the game reads them: the English texts
/// with their translations, the English of the documents and the records with theirs, and the English of the
/// translated documents and records that the language leaves out. A test reads a screen against it: a label that shows
/// an English text of the pack while the game plays in another language was set without being translated.
class PackTranslations {
public:
    PackTranslations(const std::string& packFolder, const std::string& languageCode);

    /// The English text that the label's text is, in capitals too, or with its placeholders filled in, where the
    /// language translates it otherwise.
    std::optional<std::string> translatedEnglishOf(std::string_view shown) const;
    /// The English of a text shown in the language, in capitals where the text is, and with the same words put in for
    /// its placeholders; nothing where the text is no translation of the pack's.
    std::optional<std::string> englishOf(std::string_view shown) const;
    /// Whether the text is the English of a document or a record that the language has no translation for.
    bool lacksTranslation(std::string_view shown) const;

private:
    void add(const std::string& english, const std::string& translation);
    void readTexts(const std::string& folder);
    void readDocuments(const std::string& packFolder, const std::string& languageCode);
    void readRecords(const std::string& packFolder, const std::string& languageCode);
    /// The fields of a table's records, read against their translations: {record id: {field: text}}.
    void readTable(const engine::ValueVector& records, const engine::ValueMap& translations,
                   const std::set<std::string>& fields);

    /// By the English in capitals, each with one line: the English as written.
    std::map<std::string, std::string, std::less<>> translated_;
    std::vector<std::pair<std::regex, std::string>> patterns_;
    /// By the translation in capitals, each with one line: the English as written.
    std::map<std::string, std::string, std::less<>> english_;
    /// A translation that the code fills in, with the names of its placeholders in their order: the English.
    struct Filled {
        std::regex translation;
        std::vector<std::string> placeholders;
        std::string english;
    };
    std::vector<Filled> filled_;
    /// Every English text that the language translates, if only to itself, as a brand's name is.
    std::set<std::string, std::less<>> known_;
    std::set<std::string, std::less<>> untranslated_;
};
