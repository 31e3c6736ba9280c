#include "host/server/RelayWords.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <utility>

#include <libstemmer.h>

#include "engine/core/Log.h"

namespace host {
namespace {

constexpr int kWholeWord = 2;
constexpr std::string_view kClauseEnds = ".,!?;:";
constexpr int kFormOfWord = 1;

/// The stemmer keeps state between calls, so each thread has its own.
sb_stemmer& stemmer() {
    thread_local const std::unique_ptr<sb_stemmer, void (*)(sb_stemmer*)> english(sb_stemmer_new("english", "UTF_8"),
                                                                                  sb_stemmer_delete);
    return *english;
}

/// The length of the symbol that the text opens with, in bytes: a character of four bytes (emoji), of the blocks of
/// punctuation, arrows and symbols (U+2000 to U+2BFF), or a variation selector; 0 for a letter or anything else.
std::size_t symbolAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead >= 0xF0 && lead <= 0xF4) return std::min<std::size_t>(4, text.size());
    if (text.size() < 3) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (lead == 0xE2 && second >= 0x80 && second <= 0xAF) return 3;
    if (text.starts_with("\uFE0F")) return 3;
    return 0;
}

/// A letter typed over and over is typed twice: "lmaooooo" is "lmaoo", and "heyyy" meets "heyy". Whether the word
/// was drawn out so at its end.
bool typedTwiceAtMost(std::string& word) {
    bool drawnOut = false;
    for (std::size_t at = 2; at < word.size();) {
        if (word[at] == word[at - 1] && word[at] == word[at - 2] &&
            std::isalpha(static_cast<unsigned char>(word[at]))) {
            word.erase(at, 1);
            drawnOut = drawnOut || at == word.size();
        } else {
            ++at;
        }
    }
    return drawnOut;
}

/// `RelayWords::of` as it goes through a text: the words read so far, the word being read, and the faces met.
class Reading {
public:
    explicit Reading(const Spelling& spelling) : spelling_(spelling) {}

    RelayWords of(std::string_view text) {
        for (std::size_t at = 0; at < text.size();) at = readAt(text, at);
        endWord();
        // A face sent alone says what it shows: "😘" kisses, "🥺" is an aww. Beside words it only colours them.
        if (found_.empty()) {
            for (std::string& face : faces_) {
                word_ = std::move(face);
                endWord();
            }
        }
        return std::move(found_);
    }

private:
    /// Reads what stands at `at`, and gives where what follows it begins.
    std::size_t readAt(std::string_view text, std::size_t at) {
        static constexpr std::string_view kCurlyApostrophe = "\u2019";
        if (text.substr(at).starts_with(kCurlyApostrophe)) {
            word_ += '\'';
            return at + kCurlyApostrophe.size();
        }
        if (const std::size_t symbol = symbolAt(text.substr(at))) {
            readSymbol(text.substr(at, symbol));
            return at + symbol;
        }
        const auto c = static_cast<unsigned char>(text[at]);
        if (std::isalnum(c) || c == '\'' || c >= 0x80) {
            word_ += static_cast<char>(std::tolower(c));
            return at + 1;
        }
        const bool tiesTwoWords = (c == '-' || c == '/') && !word_.empty() && at + 1 < text.size() &&
                                  std::isalnum(static_cast<unsigned char>(text[at + 1]));
        endWord();
        readMark(static_cast<char>(c));
        if (tiesTwoWords) join_ = static_cast<char>(c);
        return at + 1;
    }

    /// An emoji, a dash or a curly quote is no word, nor part of one; but a face that laughs till it cries (or dies)
    /// laughs, once however many there are: "KAI 😭😭" is "kai haha".
    void readSymbol(std::string_view symbol) {
        endWord();
        const std::string_view laugh = spelling_.laughsAs();
        if (spelling_.laughs(symbol) && !laugh.empty() && (found_.words.empty() || found_.words.back() != laugh)) {
            word_ = laugh;
            endWord();
        }
        if (const std::string_view face = spelling_.saidBy(symbol);
            !face.empty() && std::ranges::find(faces_, face) == faces_.end()) {
            faces_.emplace_back(face);
        }
    }

    /// A stop or a comma ends the clause of the word before it; "?!" asks.
    void readMark(char mark) {
        if (kClauseEnds.find(mark) != std::string_view::npos && !found_.marks.empty() && found_.marks.back() != '?') {
            found_.marks.back() = mark;
        }
    }

    void endWord() {
        // A quote around a word is no part of it.
        while (!word_.empty() && word_.back() == '\'') word_.pop_back();
        while (!word_.empty() && word_.front() == '\'') word_.erase(word_.begin());
        // Whatever ends a word unties the next from it, but the dash or stroke that is read after this.
        const char join = std::exchange(join_, 0);
        if (word_.empty()) return;
        const bool drawnOut = typedTwiceAtMost(word_);
        found_.stems.push_back(stemOf(spelling_.meant(spelling_.typedOnce(word_, drawnOut)), spelling_));
        found_.words.push_back(std::exchange(word_, {}));
        found_.marks.push_back(0);
        found_.joins.push_back(join);
    }

    const Spelling& spelling_;
    RelayWords found_;
    std::string word_;
    /// The dash or stroke just read between a word and the next.
    char join_ = 0;
    std::vector<std::string> faces_;
};

bool isWholeWord(const RelayWords& keyword, std::string_view typed) {
    return keyword.words[0] == typed;
}
bool isWholeWord(const Phrase& keyword, std::string_view typed) {
    return keyword.isWhole(typed);
}
std::string_view stemAt(const RelayWords& phrase, std::size_t at) {
    return phrase.stems[at];
}
std::string_view stemAt(const Phrase& phrase, std::size_t at) {
    return phrase.stem(at);
}

/// `RelayWords::find`, of a phrase as a message's words or as a list holds it.
template <class OnePhrase>
std::size_t findIn(const RelayWords& words, const OnePhrase& phrase, std::size_t from) {
    const std::size_t size = phrase.size();
    if (size == 0 || size > words.size()) return std::string::npos;
    for (std::size_t at = from; at + size <= words.size(); ++at) {
        std::size_t matched = 0;
        while (matched < size && words.stems[at + matched] == stemAt(phrase, matched)) ++matched;
        if (matched == size) return at;
    }
    return std::string::npos;
}

template <class Keywords>
int scoreIn(const Keywords& keywords, const RelayWords& message) {
    int total = 0;
    for (const auto& keyword : keywords) {
        if (keyword.size() > 1 && message.holds(keyword)) total += 1 + static_cast<int>(keyword.size());
    }
    for (std::size_t at = 0; at < message.size(); ++at) {
        int best = 0;
        for (const auto& keyword : keywords) {
            if (keyword.size() != 1) continue;
            if (isWholeWord(keyword, message.words[at])) {
                best = kWholeWord;
            } else if (stemAt(keyword, 0) == message.stems[at]) {
                best = std::max(best, kFormOfWord);
            }
        }
        total += best;
    }
    return total;
}

template <class Keywords>
std::size_t firstIn(const Keywords& keywords, const RelayWords& message, std::size_t from) {
    std::size_t first = std::string::npos;
    for (const auto& keyword : keywords) first = std::min(first, message.find(keyword, from));
    return first;
}

/// The entries of a table of the spelling that could be met, each logged and left out where it could not.
template <class Fits>
std::vector<std::pair<std::string, std::string>> entriesOf(const engine::Value& table, std::string_view name,
                                                           Fits fits) {
    std::vector<std::pair<std::string, std::string>> found;
    if (table.getType() == engine::Value::Type::None) return found;
    if (table.getType() != engine::Value::Type::Map) {
        engine::logError("The relay's spelling has no table of {}: it is not a map of texts.", name);
        return found;
    }
    for (const auto& [from, to] : table.asValueMap()) {
        if (to.getType() != engine::Value::Type::String || !fits(from) ||
            RelayWords::of(to.asString(), Spelling::none()).size() != 1) {
            engine::logError("The relay's {} of \"{}\" is not one word; it is left out.", name, from);
            continue;
        }
        found.emplace_back(from, to.asString());
    }
    return found;
}

/// The entries of a list of the spelling that could be met, each logged and left out where it could not.
template <class Fits>
std::vector<std::string> listOf(const engine::Value& list, std::string_view name, Fits fits) {
    std::vector<std::string> found;
    if (list.getType() == engine::Value::Type::None) return found;
    if (list.getType() != engine::Value::Type::Vector) {
        engine::logError("The relay's spelling has no {}: it is not a list.", name);
        return found;
    }
    for (const engine::Value& entry : list.asValueVector()) {
        if (entry.getType() == engine::Value::Type::String && fits(entry.asString())) {
            found.push_back(entry.asString());
        } else {
            engine::logError("The relay's spelling has an entry of {} that could never be met; it is left out.", name);
        }
    }
    return found;
}

/// Whether the text is what RelayWords reads as one word, as it is: "u", "thats", but not "", "Thats" or "how r".
bool isOneWord(std::string_view text) {
    const RelayWords read = RelayWords::of(text, Spelling::none());
    return read.size() == 1 && read.words[0] == text;
}

/// Letters in lower case, as "hiuwy"; none, with an error, where the text is anything else.
std::string lettersOf(const engine::Value& letters, std::string_view name) {
    if (letters.getType() == engine::Value::Type::None) return {};
    if (letters.getType() == engine::Value::Type::String &&
        std::ranges::all_of(letters.asString(), [](unsigned char c) { return std::islower(c) != 0; })) {
        return letters.asString();
    }
    engine::logError("The relay's spelling has no {}: it is not a text of small letters.", name);
    return {};
}

bool isOneSymbol(std::string_view text) {
    return !text.empty() && symbolAt(text) == text.size();
}

}  // namespace

Spelling::Spelling(const engine::ValueMap& spelling) {
    // A word of it is read as it is typed (`none`).
    const auto valueOf = [&spelling](const char* key) {
        const auto found = spelling.find(key);
        return found == spelling.end() ? engine::Value() : found->second;
    };
    for (auto& [from, to] : entriesOf(valueOf("shorthand"), "shorthand", isOneWord)) {
        shorthand_.emplace(std::move(from), std::move(to));
    }
    for (auto& [from, to] : entriesOf(valueOf("faces"), "face", isOneSymbol))
        faces_.emplace(std::move(from), std::move(to));
    laughs_ = listOf(valueOf("laughs"), "\"laughs\"", isOneSymbol);
    keptEndings_ = listOf(valueOf("keptEndings"), "\"keptEndings\"", isOneWord);
    keptDoubled_ = listOf(valueOf("keptDoubled"), "\"keptDoubled\"", isOneWord);
    if (const engine::Value laugh = valueOf("laughsAs"); laugh.getType() != engine::Value::Type::None) {
        if (laugh.getType() == engine::Value::Type::String && isOneWord(laugh.asString())) {
            laughsAs_ = laugh.asString();
        } else {
            engine::logError("The relay's spelling has a \"laughsAs\" that is no one word; a laugh reads as none.");
        }
    }
    neverDoubledAtEnd_ = lettersOf(valueOf("neverDoubledAtEnd"), "\"neverDoubledAtEnd\"");
    doubledAtEnd_ = lettersOf(valueOf("doubledAtEnd"), "\"doubledAtEnd\"");
}

std::string Spelling::typedOnce(std::string word, bool drawnOut) const {
    const std::size_t size = word.size();
    if (size < 3 || word[size - 1] != word[size - 2] || std::ranges::find(keptDoubled_, word) != keptDoubled_.end()) {
        return word;
    }
    if (neverDoubledAtEnd_.find(word.back()) != std::string::npos ||
        (drawnOut && doubledAtEnd_.find(word.back()) != std::string::npos)) {
        word.pop_back();
    }
    return word;
}

bool Spelling::keepsWhole(std::string_view word, std::string_view stem) const {
    return stem.size() < word.size() && std::ranges::any_of(keptEndings_, [word](std::string_view ending) {
               return word.size() > ending.size() && word.ends_with(ending);
           });
}

std::string_view Spelling::meant(std::string_view word) const {
    const auto found = shorthand_.find(word);
    return found == shorthand_.end() ? word : std::string_view(found->second);
}

bool Spelling::laughs(std::string_view symbol) const {
    return std::ranges::find(laughs_, symbol) != laughs_.end();
}

std::string_view Spelling::saidBy(std::string_view face) const {
    const auto found = faces_.find(face);
    return found == faces_.end() ? std::string_view() : std::string_view(found->second);
}

const Spelling& Spelling::none() {
    static const Spelling asTyped;
    return asTyped;
}

std::string stemOf(std::string_view word, const Spelling& spelling) {
    const sb_symbol* stem =
        sb_stemmer_stem(&stemmer(), reinterpret_cast<const sb_symbol*>(word.data()), static_cast<int>(word.size()));
    if (!stem) return std::string(word);
    std::string found(reinterpret_cast<const char*>(stem), static_cast<std::size_t>(sb_stemmer_length(&stemmer())));
    // An ending that makes another kind of word of it stays, by the spelling: "lovely" is no form of "love", nor
    // "sometimes" of "sometime".
    return spelling.keepsWhole(word, found) ? std::string(word) : found;
}

RelayWords RelayWords::of(std::string_view text, const Spelling& spelling) {
    return Reading(spelling).of(text);
}

std::size_t RelayWords::find(const RelayWords& phrase, std::size_t from) const {
    return findIn(*this, phrase, from);
}

std::size_t RelayWords::find(const Phrase& phrase, std::size_t from) const {
    return findIn(*this, phrase, from);
}

std::size_t RelayWords::firstQuestionEnd() const {
    const auto question = std::ranges::find(marks, '?');
    return question == marks.end() ? 0 : static_cast<std::size_t>(question - marks.begin()) + 1;
}

std::size_t RelayWords::firstQuestionBegin() const {
    for (std::size_t at = firstQuestionEnd(); at > 1; --at) {
        if (marks[at - 2] == '.' || marks[at - 2] == '!') return at - 1;
    }
    return 0;
}

RelayWords RelayWords::slice(std::size_t from, std::size_t to) const {
    to = std::min(to, size());
    from = std::min(from, to);
    const auto range = [&](const auto& all) {
        return std::decay_t<decltype(all)>(all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(to));
    };
    RelayWords slice{range(words), range(stems), range(marks), range(joins)};
    if (!slice.joins.empty()) slice.joins.front() = 0;
    return slice;
}

bool RelayWords::holdsWord(std::string_view word) const {
    return std::ranges::find(words, word) != words.end();
}

std::string RelayWords::text(std::size_t from, std::size_t to) const {
    std::string joined;
    for (std::size_t at = from; at < std::min(to, size()); ++at) {
        if (at > from) joined += joins[at] != 0 ? joins[at] : ' ';
        joined += words[at];
    }
    return joined;
}

void RelayWords::append(const RelayWords& from, std::size_t at, bool tied) {
    words.push_back(from.words[at]);
    stems.push_back(from.stems[at]);
    marks.push_back(from.marks[at]);
    joins.push_back(tied ? from.joins[at] : 0);
}

int scoreOf(const std::vector<RelayWords>& keywords, const RelayWords& message) {
    return scoreIn(keywords, message);
}

int scoreOf(const Phrases& keywords, const RelayWords& message) {
    return scoreIn(keywords, message);
}

std::size_t firstOf(const std::vector<RelayWords>& keywords, const RelayWords& message, std::size_t from) {
    return firstIn(keywords, message, from);
}

std::size_t firstOf(const Phrases& keywords, const RelayWords& message, std::size_t from) {
    return firstIn(keywords, message, from);
}

WordTable::Id WordTable::idOf(std::string_view text) {
    const auto [found, added] = ids_.try_emplace(std::string(text), static_cast<Id>(starts_.size() - 1));
    if (added) {
        texts_ += text;
        starts_.push_back(static_cast<std::uint32_t>(texts_.size()));
    }
    return found->second;
}

void WordTable::close() {
    ids_ = {};
    texts_.shrink_to_fit();
    starts_.shrink_to_fit();
}

void LineTable::close() {
    WordTable::close();
    sorted_.resize(size());
    for (Id id = 0; id < sorted_.size(); ++id) sorted_[id] = id;
    std::ranges::sort(sorted_, {}, [this](Id id) { return text(id); });
}

std::optional<LineTable::Id> LineTable::find(std::string_view line) const {
    const auto found = std::ranges::lower_bound(sorted_, line, {}, [this](Id id) { return text(id); });
    if (found == sorted_.end() || text(*found) != line) return std::nullopt;
    return *found;
}

Phrases::Phrases(const std::vector<std::string>& texts, WordTable& table, const Spelling& spelling) : table_(&table) {
    for (const std::string& text : texts) add(text, table, spelling);
    words_.shrink_to_fit();
    stems_.shrink_to_fit();
    ends_.shrink_to_fit();
    forms_.shrink_to_fit();
}

bool Phrases::add(std::string_view text, WordTable& table, const Spelling& spelling) {
    table_ = &table;
    const std::size_t bar = std::min(text.find('|'), text.size());
    const RelayWords phrase = RelayWords::of(text.substr(0, bar), spelling);
    if (phrase.empty()) return false;
    for (std::size_t at = 0; at < phrase.size(); ++at) {
        words_.push_back(table.idOf(phrase.words[at]));
        stems_.push_back(table.idOf(phrase.stems[at]));
    }
    for (std::size_t from = bar + 1; from < text.size() && phrase.size() == 1;) {
        const std::size_t end = std::min(text.find('|', from), text.size());
        if (const RelayWords form = RelayWords::of(text.substr(from, end - from), spelling); form.size() == 1) {
            forms_.emplace_back(static_cast<std::uint32_t>(ends_.size()), table.idOf(form.words[0]));
        }
        from = end + 1;
    }
    ends_.push_back(static_cast<std::uint32_t>(words_.size()));
    return true;
}

bool Phrase::isWhole(std::string_view typed) const {
    if (word(0) == typed) return true;
    const auto& forms = list_->forms_;
    auto form = std::ranges::lower_bound(forms, at_, {}, &std::pair<std::uint32_t, WordTable::Id>::first);
    for (; form != forms.end() && form->first == at_; ++form) {
        if (list_->table_->text(form->second) == typed) return true;
    }
    return false;
}

}  // namespace host
