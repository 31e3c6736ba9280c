/*
 * Pairs the English texts of a content pack with one language's, then looks up texts seen on a
 * screen. The constructor fills the tables once, from property lists and JSON tables, and each
 * pair goes through add(), which keys it by its folded form: in capitals, newlines as spaces, no
 * spaces around it. The lookups fold the shown text the same way and try an exact match before the
 * patterns made from texts with placeholders. English that has words but no translation collects
 * in untranslated_, which lacksTranslation reads.
 */
#include "tests/support/PackTranslations.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Base/util/JsonHelpers.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Value.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The files that hold the English texts of the code and the layouts, and their translations.
constexpr const char* kTextFiles[] = {"102_alerts.plist", "102_other.plist", "102_menu_localization.plist",
                                      "102_parameters_text.plist"};

// A file that cannot be opened gives an empty string, since the copy then inserts nothing.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A missing file and one that does not parse both give an empty Value, so callers check the type
// before they read it.
Value readPropertyList(const fs::path& path) {
    if (!fs::exists(path)) return {};
    return parsePropertyList(readFile(path)).value_or(Value());
}

/// One line, in capitals: a layout or the code may set a text in capitals, or break it.
std::string capitals(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // One byte in gives one byte out, so a position in the result is the same position in the
        // text; englishOf relies on that. The cast is needed because toupper is undefined for a
        // negative char, which a byte of a UTF-8 letter can be.
        result += c == '\n' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

/// The same, without the spaces around it.
std::string folded(std::string_view text) {
    const std::string result = capitals(text);
    const auto start = result.find_first_not_of(' ');
    // A text that is empty or all spaces folds to the empty string; without this return, substr
    // would throw on npos.
    if (start == std::string::npos) return {};
    return result.substr(start, result.find_last_not_of(' ') - start + 1);
}

// Two letters side by side make a word: "OK" has one, "x2" and "3/5" have none. Comparing index +
// 1 with the size keeps an empty text from wrapping around below zero.
bool hasAWord(std::string_view text) {
    for (std::size_t index = 0; index + 1 < text.size(); ++index) {
        if (std::isalpha(static_cast<unsigned char>(text[index])) &&
            std::isalpha(static_cast<unsigned char>(text[index + 1]))) {
            return true;
        }
    }
    return false;
}

/// A text that the code fills in, "Ends in [time]", as a pattern of what it shows; nothing where the text is no more
/// than its placeholders and signs.
std::optional<std::regex> patternOf(const std::string& english) {
    static const std::regex placeholder(R"(\[\w+\])");
    if (!std::regex_search(english, placeholder)) return {};
    // "[count]/[total]" leaves only "/", and its pattern would match any "3/5" on the screen, so
    // it gets none.
    if (!hasAWord(std::regex_replace(english, placeholder, ""))) return {};
    std::string pattern;
    // The -1 asks for the text between the placeholders and the 0 for the placeholders themselves,
    // in turn: "Ends in [time]" gives "Ends in " and "[time]", and so the pattern "ENDS IN (.+)".
    std::sregex_token_iterator part(english.begin(), english.end(), placeholder, {-1, 0});
    for (; part != std::sregex_token_iterator(); ++part) {
        const std::string piece = *part;
        if (std::regex_match(piece, placeholder)) {
            pattern += "(.+)";
        } else {
            for (const char c : capitals(piece)) {
                // Signs such as "?" or "." have a meaning in a regular expression, so they are
                // escaped to match as themselves.
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') pattern += '\\';
                pattern += c;
            }
        }
    }
    return std::regex(pattern);
}

// Names keep their brackets, their order and their repeats, so that the name at index n belongs to
// group n + 1 of the pattern that patternOf makes from the same text.
std::vector<std::string> placeholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\[\w+\])");
    std::vector<std::string> names;
    for (std::sregex_iterator found(text.begin(), text.end(), placeholder); found != std::sregex_iterator(); ++found) {
        names.push_back(found->str());
    }
    return names;
}

/// Calls `use` with each text of the English document and the text at the same place in its translation, if any.
void pairTexts(const Value& english, const Value* translation,
               const std::function<void(const std::string&, const std::string*)>& use) {
    // Walks both documents in step. Where the translation lacks a branch or has another type
    // there, null is passed on down, so `use` still gets each English text below it. Values that
    // are not strings, lists or maps are skipped.
    if (english.isString()) {
        use(english.asString(), translation && translation->isString() ? &translation->asStringReference() : nullptr);
    } else if (english.getType() == Value::Type::Vector) {
        const ValueVector* other =
            translation && translation->getType() == Value::Type::Vector ? &translation->asValueVector() : nullptr;
        // List entries pair by index: against a translation with two entries, the third English
        // one comes with null.
        for (std::size_t index = 0; index < english.asValueVector().size(); ++index) {
            pairTexts(english.asValueVector()[index], other && index < other->size() ? &(*other)[index] : nullptr, use);
        }
    } else if (english.getType() == Value::Type::Map) {
        const ValueMap* other =
            translation && translation->getType() == Value::Type::Map ? &translation->asValueMap() : nullptr;
        for (const auto& [key, value] : english.asValueMap()) {
            // The default iterator only fills the place when there is no map; it is not compared
            // then, as `other` is tested first.
            const auto found = other ? other->find(key) : ValueMap::const_iterator();
            pairTexts(value, other && found != other->end() ? &found->second : nullptr, use);
        }
    }
}

// Null goes in and comes out as null, so calls can be chained with fieldOf without a check between
// them.
const ValueMap* mapOrNull(const Value* value) {
    return value && value->getType() == Value::Type::Map ? &value->asValueMap() : nullptr;
}

/// The value of a record's field, if the record is there and has it.
const Value* fieldOf(const ValueMap* record, std::string_view field) {
    const auto found = record ? record->find(field) : ValueMap::const_iterator();
    return record && found != record->end() ? &found->second : nullptr;
}

/// The pack's tables by their names in small letters: "NPCs.json" is "npcs".
std::map<std::string, fs::path> tablesIn(const std::string& packFolder) {
    std::map<std::string, fs::path> tables;
    for (const fs::directory_entry& entry : fs::directory_iterator(packFolder)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // Of two files whose names differ only in case, the first one listed stays.
        tables.emplace(name, entry.path());
    }
    return tables;
}

/// The fields that a table's translations translate in any of its records.
std::set<std::string> translatedFields(const ValueMap& translations) {
    // The union over the records: if one translates "name" and another "name" and "quote", the
    // result holds both fields.
    std::set<std::string> fields;
    for (const auto& [id, record] : translations) {
        if (const ValueMap* texts = mapOrNull(&record)) {
            for (const auto& [field, text] : *texts) fields.insert(field);
        }
    }
    return fields;
}

}  // namespace

PackTranslations::PackTranslations(const std::string& packFolder, const std::string& languageCode) {
    // The texts come first because readDocuments asks known_ whether they already cover a
    // document's English. They also win over later pairs with the same key, since the maps keep
    // the first.
    readTexts(packFolder + "/localization/" + languageCode + "/localizedText");
    readDocuments(packFolder, languageCode);
    readRecords(packFolder, languageCode);
}

void PackTranslations::add(const std::string& english, const std::string& translation) {
    // Recorded before the return below, so that a text whose translation equals it still counts as
    // known.
    known_.insert(folded(english));
    if (!hasAWord(english) || folded(english) == folded(translation)) return;
    translated_.emplace(folded(english), english);
    // Where two English texts share a translation, the first one read is the one that englishOf
    // returns.
    english_.emplace(folded(translation), english);
    if (std::optional<std::regex> pattern = patternOf(english)) patterns_.emplace_back(std::move(*pattern), english);
    // The names are taken from the translation, which may put its placeholders in another order
    // than the English.
    if (std::optional<std::regex> pattern = patternOf(translation)) {
        filled_.push_back({std::move(*pattern), placeholdersOf(translation), english});
    }
}

void PackTranslations::readTexts(const std::string& folder) {
    for (const char* file : kTextFiles) {
        const Value texts = readPropertyList(fs::path(folder) / file);
        if (texts.getType() != Value::Type::Map) continue;
        for (const auto& [english, translation] : texts.asValueMap()) add(english, translation.asString());
    }
}

void PackTranslations::readDocuments(const std::string& packFolder, const std::string& languageCode) {
    const fs::path english = fs::path(packFolder) / "localization/en/localizedPlist";
    const fs::path translated = fs::path(packFolder) / "localization" / languageCode / "localizedPlist";
    if (!fs::exists(english)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(english)) {
        if (entry.path().extension() != ".plist") continue;
        // A translated document has the file name of the English one. Without it the value is
        // empty, and each text arrives below with null.
        const Value translation = readPropertyList(translated / entry.path().filename());
        pairTexts(readPropertyList(entry.path()), &translation, [&](const std::string& text, const std::string* other) {
            // The code translates some of a document's texts itself, as it does its own.
            if (other && folded(*other) != folded(text)) {
                add(text, *other);
            } else if (hasAWord(text) && text.find("://") == std::string::npos && !known_.contains(folded(text))) {
                // Reached with no translation or with one that folds to the same as the English.
                // Texts with "://" are left out as addresses, and so are those that add() has
                // seen.
                untranslated_.insert(folded(text));
            }
        });
    }
}

void PackTranslations::readRecords(const std::string& packFolder, const std::string& languageCode) {
    const fs::path folder = fs::path(packFolder) / "localization" / languageCode / "localizedPlist";
    if (!fs::exists(folder)) return;
    // A table's translations are "TABLE_CODE_ID.plist", the table in small letters: {record id: {field: text}}.
    const std::string infix = "_" + languageCode + "_";
    // Starts with all the tables of the pack; those still here after the loop have no translation
    // file.
    std::map<std::string, fs::path> untranslated = tablesIn(packFolder);
    std::set<std::string> translatedAnywhere;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        // With the language "es", "npcs_es_12" has the infix at 4, so the table is "npcs".
        const auto at = name.find(infix);
        const auto table = at == std::string::npos ? untranslated.end() : untranslated.find(name.substr(0, at));
        if (entry.path().extension() != ".plist" || table == untranslated.end()) continue;
        const Value translations = readPropertyList(entry.path());
        const auto records = orvautils::json::toValueVector(readFile(table->second));
        if (translations.getType() == Value::Type::Map && records) {
            // Only fields translated in some record are read, so one that no record translates,
            // such as a file name might be, is not reported as lacking.
            const std::set<std::string> fields = translatedFields(translations.asValueMap());
            readTable(*records, translations.asValueMap(), fields);
            translatedAnywhere.insert(fields.begin(), fields.end());
        }
        // Done even if one of the two files did not parse. It comes last because table->second is
        // read above, and a further file for the same table will find no entry.
        untranslated.erase(table);
    }
    // A table that the language leaves out whole, such as one added after the others were translated, is English in
    // the fields that the others translate: a card's quote, a task's description. A name may stay as it is.
    translatedAnywhere.erase("name");
    for (const auto& [table, path] : untranslated) {
        if (const auto records = orvautils::json::toValueVector(readFile(path))) {
            // With no translations at all, each text with a word in these fields goes to
            // untranslated_.
            readTable(*records, {}, translatedAnywhere);
        }
    }
}

void PackTranslations::readTable(const ValueVector& records, const ValueMap& translations,
                                 const std::set<std::string>& fields) {
    for (const Value& record : records) {
        const ValueMap* english = mapOrNull(&record);
        const Value* id = fieldOf(english, "profileId");
        // A record without an id cannot be matched to a translation and is skipped.
        if (!id) continue;
        const ValueMap* translation = mapOrNull(fieldOf(&translations, id->asString()));
        for (const std::string& field : fields) {
            const Value* text = fieldOf(english, field);
            const Value* translated = fieldOf(translation, field);
            if (!text || !text->isString()) continue;
            if (translated && translated->isString()) {
                add(text->asString(), translated->asString());
            } else if (hasAWord(text->asString())) {
                untranslated_.insert(folded(text->asString()));
            }
        }
    }
}

std::optional<std::string> PackTranslations::translatedEnglishOf(std::string_view shown) const {
    const std::string text = folded(shown);
    // The exact text goes first, because "(.+)" takes anything and a looser pattern could claim a
    // text that has an entry of its own.
    if (const auto found = translated_.find(text); found != translated_.end()) return found->second;
    for (const auto& [pattern, english] : patterns_) {
        if (std::regex_match(text, pattern)) return english;
    }
    return {};
}

std::optional<std::string> PackTranslations::englishOf(std::string_view shown) const {
    const std::string text = folded(shown);
    // The shown text as one line, of which the folded text is a part, byte for byte.
    std::string line(shown);
    // Swaps byte for byte, so an offset in the folded text plus `start` is the offset here. A
    // blank text leaves `start` at npos, but it matches no pattern, since each of them holds a
    // word.
    std::ranges::replace(line, '\n', ' ');
    const std::size_t start = line.find_first_not_of(' ');
    // Also true of a text without small letters, such as one in digits alone.
    const bool inCapitals = capitals(line) == line;
    const auto written = [&](std::string english) { return inCapitals ? capitals(english) : english; };
    if (const auto found = english_.find(text); found != english_.end()) return written(found->second);
    for (const Filled& filled : filled_) {
        // patternOf matches each placeholder with a group of its own, in their order.
        std::smatch words;
        if (!std::regex_match(text, words, filled.translation)) continue;
        std::string english = filled.english;
        for (std::size_t index = 0; index < filled.placeholders.size() && index + 1 < words.size(); ++index) {
            const std::string& name = filled.placeholders[index];
            if (const auto at = english.find(name); at != std::string::npos) {
                // The words are cut from `line`, not from the folded text, to keep their case. For
                // "  Termina en 5 min" against "Termina en [time]", `start` is 2 and the group
                // begins at 11, so 5 bytes from 13 give "5 min", and "Ends in [time]" becomes
                // "Ends in 5 min".
                const auto from = start + static_cast<std::size_t>(words.position(index + 1));
                english.replace(at, name.size(), line.substr(from, static_cast<std::size_t>(words.length(index + 1))));
            }
        }
        return written(english);
    }
    return {};
}

bool PackTranslations::lacksTranslation(std::string_view shown) const {
    return untranslated_.contains(folded(shown));
}
