#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/server/RelayWords.h"

namespace host {

/// Whether the word is a whole number's digits: "12", not "12th" nor "½". Each byte is read as unsigned: a letter of
/// more than one byte in UTF-8 is no digit.
bool isDigits(std::string_view word);

/// Reads the sum that a player's message asks, and works it out. A sum is typed in figures, symbols and the content's
/// words, as a chain of operations taken in the usual order: brackets first, then a fraction or a per cent of what
/// follows ("1/3 of 9", "half of 10", "15% of 80"), then times and division, then plus and minus, each from the left
/// ("2+2*3" is 8). A number is read whole, with its thousands marks, its decimals, its sign and a power of ten
/// ("10,000", "1,234.5", "-3", "1e3"). A number glued to a word ("12th", "3apples") is none, and a thing named between
/// two numbers ends the sum: "3 apples plus 2" is asked, and not worked out, as the reader cannot tell whether the two
/// are of one thing.
class SumReader {
public:
    /// The content's words of a sum, as it gives them.
    struct Words {
        /// The words that stand for a sign, and the sign: "times" for "*"; "%" is "per cent of", as "percent of" is.
        std::map<std::string, std::string, std::less<>> signs;
        /// The words by which a fraction or a per cent is taken of what follows: "of".
        std::set<std::string, std::less<>> of;
        /// The words that name a fraction, and the fraction in figures: "half" for "1/2".
        std::map<std::string, std::string, std::less<>> fractions;
        /// The words, as the relay reads a message's words, that sign a sum where its numbers are not typed as one:
        /// "times", "divided".
        std::set<std::string, std::less<>> signing;
        /// The words that ask what a sum comes to, said just before it: "what", "what is", "how much is". Each meets
        /// its forms, by their stems, as the relay's lists do: "what" meets "what's" and "whats".
        std::set<std::string, std::less<>> asking;
        /// The words that may follow a sum typed with a dash or a stroke, and ask what it comes to: "make" of "what
        /// does 7-8 make", "come to". Each meets its forms, as `asking` does.
        std::set<std::string, std::less<>> after;
    };

    SumReader() = default;
    /// The words of `asking`, and those that a message says before its sum, are read with the spelling, as the relay
    /// reads a message's words. A sign that is none of '+', '-', '*', '/' and '%', and a fraction that is no fraction
    /// in figures, are each an error in the log, and left out.
    SumReader(const Words& words, Spelling spelling);

    /// Whether the message asks a sum: it types one, or names two numbers and a sign of a sum around them ("what's 3
    /// apples plus 2"). `words` are the message's words as the relay reads them; `asksWhatItIs`, the message opens by
    /// asking what. A sum typed as two numbers with a dash or a stroke between them, and no more, is asked only where
    /// the message opens so, the words just before it ask what it comes to, and it ends the message or a word of
    /// `after` does ("what's 10/4", "what is 3-1?", "what does 7-8 make"), as a date, a score, a range, hours or a
    /// rating is typed so too: "my birthday is 3/4", "score was 3-1", "is 7-8 ok?", "what time, 7-8?" and "what's the
    /// score, 3-1?", which ask of the time and the score, and "what's 9-5 like for you", of a working day.
    bool asks(std::string_view message, const RelayWords& words, bool asksWhatItIs) const;
    /// What the first sum that the message types comes to, as the character says it ("30,000"); empty where it types
    /// none, or one that cannot be worked out: a number or a result past what a double holds exactly, a division by
    /// nothing.
    std::string resultOf(std::string_view message) const;

    /// The number as the character says it: whole where it is whole, else to two places, with thousands marks
    /// ("30,000", "2.5"); empty where that would say it wrong.
    static std::string saidAsANumber(double number);

private:
    class Chain;
    /// A sum found in a message: what it comes to, none where it cannot be worked out.
    struct Found {
        std::optional<double> result;
        /// It is two numbers with a dash or a stroke between them, and no more: "3/4", "7-8".
        bool dashOrStroke = false;
        /// Where in the message it begins, and one past where it ends.
        std::size_t at = 0, end = 0;
    };
    /// The first sum that the message types; none where it types none.
    std::optional<Found> firstSum(std::string_view message) const;
    /// Whether what a message says before a sum ends by asking what the sum comes to: "ok so what's", not "what time,".
    bool asksWhatItComesTo(std::string_view before) const;
    /// Whether what a message says after a sum says nothing more than marks and faces, or a word of `after`: "?!",
    /// "make?", not "like for you".
    bool endsTheAsking(std::string_view after) const;

    /// Each word that stands for a sign, in lower case, with its sign; the longest first, so that "per cent of" is
    /// read before a shorter word that it opens with.
    std::vector<std::pair<std::string, char>> signs_;
    std::vector<std::string> of_;
    /// Each word of a fraction, in lower case, with the fraction as the numbers above and below the line.
    struct Fraction {
        std::string words;
        double over = 1, under = 1;
    };
    std::vector<Fraction> fractions_;
    std::set<std::string, std::less<>> signing_;
    std::vector<RelayWords> asking_, after_;
    Spelling spelling_;
};

}  // namespace host
