#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The words of a text as the relay's characters match them: in lower case, a phone's curly apostrophe as the plain
/// one, a letter typed three times or more as two ("heyyy" as "heyy"), each with its stem by Snowball's English
/// stemmer, so that "baking" meets "bake" and "married" meets "marry"; the stem of a word drawn out at its end is
/// that of the word typed once ("no wayyy" meets "no way", "how are youuu" meets "how are you").
struct RelayWords {
    std::vector<std::string> words;
    std::vector<std::string> stems;
    /// The comma or stop that follows each word, or 0: a phrase said back ends there ("the gym, legs are dead").
    std::vector<char> marks;

    static RelayWords of(std::string_view text);
    bool empty() const { return words.empty(); }
    std::size_t size() const { return words.size(); }
    /// Where the stems of `phrase` stand together in these, from `from` on; npos when they do not.
    std::size_t find(const RelayWords& phrase, std::size_t from = 0) const;
    bool holds(const RelayWords& phrase) const { return find(phrase) != std::string::npos; }
    bool holdsWord(std::string_view word) const;
    bool endsClause(std::size_t at) const { return marks[at] != 0; }
    /// Where the first question of the text ends ("do you have siblings? ..."), one past its last word; 0 where it
    /// asks nothing.
    std::size_t firstQuestionEnd() const;
    /// Where the sentence of the first question begins: after the stop before it ("Saturn!! Are the rings out?").
    std::size_t firstQuestionBegin() const;
    /// The words from `from` to `to`, excluded, with their stems and marks.
    RelayWords slice(std::size_t from, std::size_t to) const;
    /// The words from `from` to `to`, excluded, with spaces between.
    std::string text(std::size_t from, std::size_t to) const;
};

/// The stem of one word in lower case.
std::string stemOf(std::string_view word);

/// How strongly the keywords point at a message: each of its words counts once, by the keyword that fits it best (2
/// for the word itself, 1 for another form of it), and each phrase that it holds counts one more than its words, so
/// that "working on a song" is about the song, and "how are you" says more than "you".
int scoreOf(const std::vector<RelayWords>& keywords, const RelayWords& message);

/// Where the first of the keywords stands in the message from `from` on; npos when none does.
std::size_t firstOf(const std::vector<RelayWords>& keywords, const RelayWords& message, std::size_t from = 0);

}  // namespace host
