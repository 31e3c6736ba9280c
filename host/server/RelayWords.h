#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Value.h"

namespace host {

class Phrase;

/// How players type what the characters' lists know, as the content gives it ("spelling"): words typed short or spelt
/// another way and the word that the lists know them by ("fav" as "favourite", "thats" as "that's", "u" as "you"), the
/// faces that laugh, and what a face or a heart sent alone says ("kiss" for a kissing face). Whatever reads words is
/// handed the spelling that it reads them with (`RelayWords::of`): the relay's reader holds the content's, and reads
/// its lists, its characters' and each message with it.
class Spelling {
public:
    /// A spelling that reads every word as it is typed.
    Spelling() = default;
    /// From {"shorthand": {"u": "you", ...}, "laughs": ["...", ...], "laughsAs": "haha", "faces": {"...": "kiss", ...},
    /// "keptEndings": ["ly", ...], "neverDoubledAtEnd": "hiuwy", "doubledAtEnd": "aego", "keptDoubled": ["too"]}. An
    /// entry that could never be met (not a string, empty, more than one word, or a face that is not one symbol) is an
    /// error in the log and left out.
    explicit Spelling(const engine::ValueMap& spelling);

    /// The word that the lists know the typed word by: itself, where it is no shorthand.
    std::string_view meant(std::string_view word) const;
    bool laughs(std::string_view symbol) const;
    /// The word that a laughing face reads as, once however many there are; empty where the content names none.
    std::string_view laughsAs() const { return laughsAs_; }
    /// A word drawn out at its end, as it means typed once: "heyy" and "youu" (a letter that no word doubles at its
    /// end), and, where `drawnOut` (it was typed three times or more), "nooo", "byeee" or "omggg" (one that words do
    /// double there); but a word that keeps its double ("too") is itself.
    std::string typedOnce(std::string word, bool drawnOut) const;
    /// Whether the word keeps itself whole rather than its stem, by an ending that makes another kind of word of it:
    /// "lovely" is no form of "love", nor "sometimes" of "sometime".
    bool keepsWhole(std::string_view word, std::string_view stem) const;
    /// What the face says sent alone; empty where it is no face that the content knows.
    std::string_view saidBy(std::string_view face) const;

    /// The spelling that reads every word as it is typed, for a text that is no player's.
    static const Spelling& none();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
    Table shorthand_, faces_;
    std::vector<std::string> laughs_, keptEndings_, keptDoubled_;
    std::string laughsAs_, neverDoubledAtEnd_, doubledAtEnd_;
};

/// The words of a text as the relay's characters match them: in lower case, a phone's curly apostrophe as the plain
/// one, a letter typed three times or more as two ("heyyy" as "heyy"), each with its stem by Snowball's English
/// stemmer, so that "baking" meets "bake" and "married" meets "marry"; the stem of a word drawn out at its end is
/// that of the word typed once ("no wayyy" meets "no way", "how are youuu" meets "how are you"), and the stem of
/// shorthand that of the word meant, by the spelling that it is read with (`Spelling`).
struct RelayWords {
    std::vector<std::string> words;
    std::vector<std::string> stems;
    /// The comma or stop that follows each word, or 0: a phrase said back ends there ("the gym, legs are dead").
    std::vector<char> marks;
    /// The dash or stroke that ties each word to the one before it, typed between them with no space, or 0: a phrase
    /// said back keeps it ("7-8", "24/7", "step-mom").
    std::vector<char> joins;

    static RelayWords of(std::string_view text, const Spelling& spelling);
    bool empty() const { return words.empty(); }
    std::size_t size() const { return words.size(); }
    /// Where the stems of `phrase` stand together in these, from `from` on; npos when they do not.
    std::size_t find(const RelayWords& phrase, std::size_t from = 0) const;
    std::size_t find(const Phrase& phrase, std::size_t from = 0) const;
    bool holds(const RelayWords& phrase) const { return find(phrase) != std::string::npos; }
    bool holds(const Phrase& phrase) const { return find(phrase) != std::string::npos; }
    bool holdsWord(std::string_view word) const;
    bool endsClause(std::size_t at) const { return marks[at] != 0; }
    /// Where the first question of the text ends ("do you have siblings? ..."), one past its last word; 0 where it
    /// asks nothing.
    std::size_t firstQuestionEnd() const;
    /// Where the sentence of the first question begins: after the stop before it ("Saturn!! Are the rings out?").
    std::size_t firstQuestionBegin() const;
    /// The words from `from` to `to`, excluded, with their stems and marks.
    RelayWords slice(std::size_t from, std::size_t to) const;
    /// The words from `from` to `to`, excluded, with spaces between, or the dash or stroke that ties them.
    std::string text(std::size_t from, std::size_t to) const;
    /// Adds the word of `words` at `at`, with its stem and mark, and its tie to the one before where `tied`.
    void append(const RelayWords& words, std::size_t at, bool tied);
};

/// Texts of words and stems, each held once, that lists of phrases name by their index.
class WordTable {
public:
    using Id = std::uint32_t;

    /// The text's index, where it is added if it is new.
    Id idOf(std::string_view text);
    std::string_view text(Id id) const {
        return std::string_view(texts_).substr(starts_[id], starts_[id + 1] - starts_[id]);
    }
    std::size_t size() const { return starts_.size() - 1; }
    /// Lets go of what finds a text's index, which only adding needs: once every list is in.
    void close();

private:
    /// Every text, one after another, and where each begins, with the end of the last.
    std::string texts_;
    std::vector<std::uint32_t> starts_{0};
    std::unordered_map<std::string, Id> ids_;
};

/// The lines that a character says, each held once in one text, which its lists name by their index; and, once every
/// line is in, the line of a text said in a chat, found by its text.
class LineTable : public WordTable {
public:
    /// Sorts the lines for `find`, once every line is in.
    void close();
    /// The index of the line that the text is; none where it is no line.
    std::optional<Id> find(std::string_view text) const;

private:
    /// Every index, in the order of its line's text.
    std::vector<Id> sorted_;
};

/// A list of phrases as the content gives them for reading (a topic's words), each read as RelayWords reads a text,
/// held small: of each word only its text and its stem, each as its index in a table that many lists share. Only
/// reading goes through it: a phrase is looked up in a message (`RelayWords::find`, `scoreOf`, `firstOf`).
class Phrases {
public:
    Phrases() = default;
    /// A text that has no words is left out. A word may name after it, each after a "|", the other forms of it that
    /// count as the word itself ("surf|surfing"): for a list where the whole-word weight is meant of more than one
    /// form. Each is read with the spelling (`RelayWords::of`). The table must outlive the list.
    Phrases(const std::vector<std::string>& texts, WordTable& table, const Spelling& spelling);
    /// Adds the text as the list's last phrase, where it has words; whether it did.
    bool add(std::string_view text, WordTable& table, const Spelling& spelling);

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    Phrase operator[](std::size_t at) const;

    class Iterator {
    public:
        using value_type = Phrase;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const Phrases* list, std::size_t at) : list_(list), at_(at) {}
        Phrase operator*() const;
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const Phrases* list_ = nullptr;
        std::size_t at_ = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    friend class Phrase;
    const WordTable* table_ = nullptr;
    /// The words of every phrase, one after another, and where each phrase ends.
    std::vector<WordTable::Id> words_, stems_;
    std::vector<std::uint32_t> ends_;
    /// The other forms of a word that count as the word itself, by the index of its phrase, in its order.
    std::vector<std::pair<std::uint32_t, WordTable::Id>> forms_;
};

/// One phrase of a list of phrases.
class Phrase {
public:
    Phrase(const Phrases& list, std::size_t at)
        : list_(&list),
          at_(static_cast<std::uint32_t>(at)),
          begin_(at == 0 ? 0 : list.ends_[at - 1]),
          end_(list.ends_[at]) {}
    std::size_t size() const { return end_ - begin_; }
    std::string_view word(std::size_t at) const { return list_->table_->text(list_->words_[begin_ + at]); }
    std::string_view stem(std::size_t at) const { return list_->table_->text(list_->stems_[begin_ + at]); }
    std::string_view lastWord() const { return word(size() - 1); }
    /// Whether the typed word is this one-word phrase itself, or a form of it that counts as it.
    bool isWhole(std::string_view typed) const;

private:
    const Phrases* list_;
    std::uint32_t at_, begin_, end_;
};

inline Phrase Phrases::operator[](std::size_t at) const {
    return {*this, at};
}

inline Phrase Phrases::Iterator::operator*() const {
    return {*list_, at_};
}

/// The stem of one word in lower case; the word itself where the spelling keeps it whole (`Spelling::keepsWhole`).
std::string stemOf(std::string_view word, const Spelling& spelling);

/// How strongly the keywords point at a message: each of its words counts once, by the keyword that fits it best (2
/// for the word itself, 1 for another form of it), and each phrase that it holds counts one more than its words, so
/// that "working on a song" is about the song, and "how are you" says more than "you".
int scoreOf(const std::vector<RelayWords>& keywords, const RelayWords& message);
int scoreOf(const Phrases& keywords, const RelayWords& message);

/// Where the first of the keywords stands in the message from `from` on; npos when none does.
std::size_t firstOf(const std::vector<RelayWords>& keywords, const RelayWords& message, std::size_t from = 0);
std::size_t firstOf(const Phrases& keywords, const RelayWords& message, std::size_t from = 0);

}  // namespace host
