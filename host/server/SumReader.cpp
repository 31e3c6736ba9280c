#include "host/server/SumReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

using namespace engine;

namespace host {
namespace {

/// Past 2^53 a double no longer holds every whole number, so a sum would come out wrong: such a number is one that it
/// does not work out ("what's 99999999999 times 99999999999?"), and so is a result, or a step of one, that large.
constexpr double kExactAtMost = 9007199254740992.0;
/// How deep brackets, and fractions of fractions, may go: "((2+3)*4)", "half of half of 8". Past it a sum is not
/// worked out.
constexpr int kDeepestPart = 16;
/// The symbols of the signs, each whole: the bytes of "×" are also those of other letters ("é").
constexpr std::pair<std::string_view, char> kSignSymbols[] = {{"+", '+'},      {"-", '-'}, {"\u2212", '-'}, {"*", '*'},
                                                              {"\u00d7", '*'}, {"/", '/'}, {"\u00f7", '/'}};
/// The symbols of a minus before a number: "-3".
constexpr std::string_view kMinusSigns[] = {"-", "\u2212"};
/// The symbols that sign a sum beside numbers, wherever they stand: "what's 2 apples + 3".
constexpr std::string_view kSumSymbols[] = {"+", "*", "/", "=", "%", "\u00d7", "\u00f7"};
/// The marks of a number as a person types it: "10,000.5".
constexpr char kThousandsMark = ',', kDecimalMark = '.';

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// A letter of the ASCII alphabet: a letter of more than one byte is none, and neither is "×".
bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string lowered(std::string_view text) {
    std::string low(text);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

/// Where the content's word, in lower case, is typed at `at` (case aside) as a word of its own, not inside another
/// ("x" of "12x4", not of "box"), where it ends; none where it is not.
std::optional<std::size_t> wordAt(std::string_view text, std::string_view word, std::size_t at) {
    if (word.empty() || text.size() - at < word.size()) return std::nullopt;
    const bool typed =
        std::equal(word.begin(), word.end(), text.begin() + static_cast<long>(at),
                   [](char letter, char c) { return letter == std::tolower(static_cast<unsigned char>(c)); });
    const std::size_t end = at + word.size();
    const bool inside = (isLetter(word.front()) && at > 0 && isLetter(text[at - 1])) ||
                        (isLetter(word.back()) && end < text.size() && isLetter(text[end]));
    return typed && !inside ? std::optional(end) : std::nullopt;
}

/// The number that the figures are, where a double holds it exactly.
std::optional<double> exactNumberOf(std::string_view figures) {
    double number = 0;
    const auto [end, error] = std::from_chars(figures.data(), figures.data() + figures.size(), number);
    if (error != std::errc() || end != figures.data() + figures.size() || !(std::abs(number) < kExactAtMost)) {
        return std::nullopt;
    }
    return number;
}

/// The figures of the number typed from `at` on, without its thousands marks ("10000.5" of "10,000.5"), and where
/// they end; empty where no number is typed there. Thousands marks stand between groups of three figures, after one to
/// three: "10,000" is one number, "12,5" and "1,00" none.
std::pair<std::string, std::size_t> figuresAt(std::string_view text, std::size_t at) {
    const auto digitsFrom = [text](std::size_t from) {
        while (from < text.size() && isDigit(text[from])) ++from;
        return from;
    };
    std::size_t end = digitsFrom(at);
    std::string figures(text.substr(at, end - at));
    const bool mayBeGrouped = !figures.empty() && figures.size() <= 3;
    while (mayBeGrouped && end < text.size() && text[end] == kThousandsMark && digitsFrom(end + 1) == end + 4) {
        figures += text.substr(end + 1, 3);
        end += 4;
    }
    if (end + 1 < text.size() && text[end] == kDecimalMark && isDigit(text[end + 1])) {
        figures += (figures.empty() ? "0." : ".") + std::string(text.substr(end + 1, digitsFrom(end + 1) - end - 1));
        end = digitsFrom(end + 1);
    }
    // A power of ten: "1e3".
    const std::size_t power =
        end + 1 < text.size() && (text[end + 1] == '-' || text[end + 1] == '+') ? end + 2 : end + 1;
    if (!figures.empty() && end < text.size() && (text[end] == 'e' || text[end] == 'E') && power < text.size() &&
        isDigit(text[power])) {
        figures += text.substr(end, digitsFrom(power) - end);
        end = digitsFrom(power);
    }
    return {figures, end};
}

/// Whether the text is two numbers with a dash or a stroke between them, spaces aside: "3/4", "7 - 8".
bool isDashOrStroke(std::string_view text) {
    std::string typed;
    std::ranges::copy_if(text, std::back_inserter(typed),
                         [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    const std::size_t sign = typed.find_first_of("-/");
    return sign != std::string::npos && sign > 0 && sign + 1 < typed.size() &&
           isDigits(std::string_view(typed).substr(0, sign)) && isDigits(std::string_view(typed).substr(sign + 1));
}

/// Whether a sum may begin at `at`: not inside a word or a number ("000" of "10,000", "3" of "a3").
bool beginsHere(std::string_view text, std::size_t at) {
    if (std::isspace(static_cast<unsigned char>(text[at]))) return false;
    if (at == 0) return true;
    const char before = text[at - 1];
    if (std::isalnum(static_cast<unsigned char>(before))) return false;
    const bool markOfANumber = before == kThousandsMark || before == kDecimalMark;
    return !(markOfANumber && at > 1 && isDigit(text[at - 2]));
}

}  // namespace

bool isDigits(std::string_view word) {
    return std::ranges::all_of(word, [](unsigned char c) { return std::isdigit(c) != 0; });
}

/// One sum, read from where it begins: what it comes to, how many operations it holds, and whether each step could be
/// worked out. Each part reads from where the one before it ended; a part that is not there leaves the chain as it was.
class SumReader::Chain {
public:
    Chain(const SumReader& reader, std::string_view text, std::size_t at) : reader_(reader), text_(text), at_(at) {}

    /// The sum from where it begins, as far as it goes; none where it does not begin with a number.
    std::optional<double> read() { return sum(); }
    std::size_t end() const { return at_; }
    std::size_t operations() const { return operations_; }
    bool workedOut() const { return workedOut_; }
    /// Whether brackets, or fractions of fractions, went deeper than a sum is worked out.
    bool tooDeep() const { return tooDeep_; }

private:
    /// Where the chain stands, to go back to where a part is not there.
    struct Mark {
        std::size_t at, operations;
        bool workedOut;
        int depth;
    };
    Mark mark() const { return {at_, operations_, workedOut_, depth_}; }
    void back(const Mark& mark) {
        at_ = mark.at;
        operations_ = mark.operations;
        workedOut_ = mark.workedOut;
        depth_ = mark.depth;
    }

    /// Terms joined by plus and minus; each term is products joined by times and division.
    std::optional<double> sum() { return joined("+-", &Chain::product); }
    std::optional<double> product() { return joined("*/", &Chain::part); }
    std::optional<double> joined(std::string_view signs, std::optional<double> (Chain::*each)());
    /// A number, a sum in brackets, or a fraction or a per cent of what follows it.
    std::optional<double> part();
    std::optional<double> fractionOf();
    std::optional<std::pair<double, double>> fraction();
    std::optional<double> perCentOf(double number);
    std::optional<double> operand();
    std::optional<double> number();
    /// Whether the number that ends at `end` is glued to what follows it.
    bool gluedAt(std::size_t end);
    /// The sign typed next, of those that `signs` holds, by a symbol or a word of the content's; past it where there
    /// is one.
    std::optional<char> sign(std::string_view signs);
    /// Whether one of the words is typed next; past it where one is.
    bool typed(const std::vector<std::string>& words);
    double worked(double first, char sign, double second);
    void skipSpaces() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    const SumReader& reader_;
    std::string_view text_;
    std::size_t at_;
    std::size_t operations_ = 0;
    bool workedOut_ = true;
    int depth_ = 0;
    bool tooDeep_ = false;
};

std::optional<double> SumReader::Chain::joined(std::string_view signs, std::optional<double> (Chain::*each)()) {
    std::optional<double> value = (this->*each)();
    while (value) {
        // A sign that nothing follows ends the sum before it: "what's 3 times" holds none.
        const Mark before = mark();
        const std::optional<char> typedSign = sign(signs);
        const std::optional<double> next = typedSign ? (this->*each)() : std::nullopt;
        if (!next) {
            back(before);
            break;
        }
        value = worked(*value, *typedSign, *next);
    }
    return value;
}

std::optional<double> SumReader::Chain::part() {
    if (depth_ >= kDeepestPart) {
        tooDeep_ = true;
        return std::nullopt;
    }
    ++depth_;
    const Mark from = mark();
    std::optional<double> value = fractionOf();
    if (!value) {
        back(from);
        value = operand();
    }
    if (value) value = perCentOf(*value);
    --depth_;
    return value;
}

std::optional<double> SumReader::Chain::fractionOf() {
    // "1/3 of 9", "half of 10": "of" takes a fraction of what follows, and nothing of a number ("top 10 of 2024").
    const std::optional<std::pair<double, double>> taken = fraction();
    if (!taken || !typed(reader_.of_)) return std::nullopt;
    const std::optional<double> whole = part();
    if (!whole) return std::nullopt;
    return worked(worked(*whole, '*', taken->first), '/', taken->second);
}

std::optional<std::pair<double, double>> SumReader::Chain::fraction() {
    skipSpaces();
    for (const Fraction& named : reader_.fractions_) {
        if (const std::optional<std::size_t> end = wordAt(text_, named.words, at_)) {
            at_ = *end;
            return std::pair(named.over, named.under);
        }
    }
    const std::optional<double> over = number();
    const std::optional<double> under = over && sign("/") ? number() : std::nullopt;
    return under ? std::optional(std::pair(*over, *under)) : std::nullopt;
}

std::optional<double> SumReader::Chain::perCentOf(double number) {
    // "15% of 80", "12 percent of 340".
    const Mark before = mark();
    const std::optional<double> of = sign("%") ? part() : std::nullopt;
    if (of) return worked(number, '%', *of);
    back(before);
    return number;
}

std::optional<double> SumReader::Chain::operand() {
    skipSpaces();
    if (at_ >= text_.size() || text_[at_] != '(') return number();
    const Mark open = mark();
    ++at_;
    const std::optional<double> inside = sum();
    if (!inside) {
        back(open);
        return std::nullopt;
    }
    // A bracket that is never closed leaves the sum unknown: "2 * (3+4" is not 7.
    skipSpaces();
    if (at_ < text_.size() && text_[at_] == ')') {
        ++at_;
    } else {
        workedOut_ = false;
    }
    return inside;
}

std::optional<double> SumReader::Chain::number() {
    skipSpaces();
    const auto minus = std::ranges::find_if(
        kMinusSigns, [this](std::string_view sign) { return text_.substr(at_).starts_with(sign); });
    const bool negative = minus != std::end(kMinusSigns);
    const auto [figures, end] = figuresAt(text_, negative ? at_ + minus->size() : at_);
    if (figures.empty() || gluedAt(end)) return std::nullopt;
    at_ = end;
    const std::optional<double> exact = exactNumberOf(figures);
    if (!exact) workedOut_ = false;
    return exact ? (negative ? -*exact : *exact) : 0;
}

bool SumReader::Chain::gluedAt(std::size_t end) {
    // A number glued to a word is none ("12th", "3apples"), nor is one typed on past its marks ("12,5", "1.2.3"); but
    // a sign of the content's may follow it: "12x4".
    if (end >= text_.size()) return false;
    if (text_[end] == kThousandsMark || text_[end] == kDecimalMark) {
        return end + 1 < text_.size() && isDigit(text_[end + 1]);
    }
    if (!isLetter(text_[end])) return false;
    const Mark before = mark();
    at_ = end;
    const bool aSign = sign("+-*/%").has_value();
    back(before);
    return !aSign;
}

std::optional<char> SumReader::Chain::sign(std::string_view signs) {
    skipSpaces();
    const std::string_view rest = text_.substr(at_);
    for (const auto& [symbol, each] : kSignSymbols) {
        if (signs.find(each) == std::string_view::npos || !rest.starts_with(symbol)) continue;
        at_ += symbol.size();
        return each;
    }
    for (const auto& [word, each] : reader_.signs_) {
        const std::optional<std::size_t> end =
            signs.find(each) == std::string_view::npos ? std::nullopt : wordAt(text_, word, at_);
        if (!end) continue;
        at_ = *end;
        return each;
    }
    return std::nullopt;
}

bool SumReader::Chain::typed(const std::vector<std::string>& words) {
    skipSpaces();
    for (const std::string& word : words) {
        if (const std::optional<std::size_t> end = wordAt(text_, word, at_)) {
            at_ = *end;
            return true;
        }
    }
    return false;
}

double SumReader::Chain::worked(double first, char sign, double second) {
    ++operations_;
    double result = 0;
    switch (sign) {
        case '+': result = first + second; break;
        case '-': result = first - second; break;
        case '*': result = first * second; break;
        // "12 percent of 340".
        case '%': result = first * second / 100; break;
        default:
            if (second == 0) workedOut_ = false;
            result = second == 0 ? 0 : first / second;
            break;
    }
    if (!(std::abs(result) < kExactAtMost)) workedOut_ = false;
    return workedOut_ ? result : 0;
}

SumReader::SumReader(const Words& words, Spelling spelling) : signing_(words.signing), spelling_(std::move(spelling)) {
    constexpr std::string_view kSigns = "+-*/%";
    for (const auto& [typed, sign] : words.signs) {
        if (sign.size() != 1 || kSigns.find(sign[0]) == std::string_view::npos) {
            logError("The relay's \"sumWords\" has \"{}\" stand for \"{}\", which is no sign of {}; it is left out.",
                     typed, sign, kSigns);
            continue;
        }
        signs_.emplace_back(lowered(typed), sign[0]);
    }
    std::ranges::stable_sort(signs_, std::greater(), [](const auto& sign) { return sign.first.size(); });
    for (const std::string& word : words.of) of_.push_back(lowered(word));
    for (const auto& [typed, figures] : words.fractions) {
        const std::size_t line = figures.find('/');
        const std::optional<double> over = exactNumberOf(std::string_view(figures).substr(0, line));
        const std::optional<double> under =
            line == std::string::npos ? 1.0 : exactNumberOf(std::string_view(figures).substr(line + 1));
        if (!over || !under || *under == 0) {
            logError("The relay's \"fractions\" has \"{}\" stand for \"{}\", which is no fraction; it is left out.",
                     typed, figures);
            continue;
        }
        fractions_.push_back({lowered(typed), *over, *under});
    }
    for (const std::string& phrase : words.asking) asking_.push_back(RelayWords::of(phrase, spelling_));
    for (const std::string& phrase : words.after) after_.push_back(RelayWords::of(phrase, spelling_));
}

std::optional<SumReader::Found> SumReader::firstSum(std::string_view message) const {
    // Where brackets go too deep, a sum found inside them is not the whole: "(((...(1+1)...)))*3" is not 2.
    bool tooDeep = false;
    for (std::size_t at = 0; at < message.size(); ++at) {
        if (!beginsHere(message, at)) continue;
        Chain chain(*this, message, at);
        const std::optional<double> result = chain.read();
        tooDeep = tooDeep || chain.tooDeep();
        if (result && chain.operations() > 0) {
            return Found{chain.workedOut() && !tooDeep ? result : std::nullopt,
                         isDashOrStroke(message.substr(at, chain.end() - at)), at, chain.end()};
        }
        // A number alone is no sum, and nothing inside it begins one.
        if (result) at = chain.end() - 1;
    }
    return std::nullopt;
}

bool SumReader::asksWhatItComesTo(std::string_view before) const {
    // "what's 7-8" and "what is 3-1?" ask what the sum comes to; "what time, 7-8?", "what day, 3/4?" and "what's the
    // score, 3-1?" name what they ask of, a time, a day, a score, between the asking and the numbers.
    const RelayWords said = RelayWords::of(before, spelling_);
    return std::ranges::any_of(asking_, [&said](const RelayWords& phrase) {
        return phrase.size() <= said.size() && said.find(phrase, said.size() - phrase.size()) != std::string::npos;
    });
}

bool SumReader::endsTheAsking(std::string_view after) const {
    // "what's 9-5 like for you" asks of the hours, and "whats 7-8 in your timezone?" of the time there.
    if (std::ranges::none_of(after, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) return true;
    const RelayWords said = RelayWords::of(after, spelling_);
    return std::ranges::any_of(
        after_, [&said](const RelayWords& phrase) { return phrase.size() == said.size() && said.find(phrase) == 0; });
}

bool SumReader::asks(std::string_view message, const RelayWords& words, bool asksWhatItIs) const {
    if (const std::optional<Found> sum = firstSum(message)) {
        return !sum->dashOrStroke || (asksWhatItIs && asksWhatItComesTo(message.substr(0, sum->at)) &&
                                      endsTheAsking(message.substr(sum->end)));
    }
    // Two numbers and a sign of a sum, though no sum is typed between them: "what's 3 apples plus 2".
    if (std::ranges::count_if(words.words, isDigits) < 2) return false;
    return std::ranges::any_of(words.words, [this](const std::string& word) { return signing_.contains(word); }) ||
           std::ranges::any_of(kSumSymbols, [message](std::string_view symbol) {
               return message.find(symbol) != std::string_view::npos;
           });
}

std::string SumReader::resultOf(std::string_view message) const {
    const std::optional<Found> sum = firstSum(message);
    return sum && sum->result ? saidAsANumber(*sum->result) : std::string();
}

std::string SumReader::saidAsANumber(double number) {
    if (!(std::abs(number) < kExactAtMost)) return {};
    // Whole where it is whole, and to two places where it is not: "144 divided by 12" is 12, "10 over 4" is 2.5.
    char text[32];
    if (std::snprintf(text, sizeof text, "%.2f", number) >= static_cast<int>(sizeof text)) return {};
    std::string said = text;
    while (said.ends_with('0')) said.pop_back();
    if (said.ends_with('.')) said.pop_back();
    // What two places would say as nothing is not worked out: "0.001 times 0.001" is not 0.
    if (said == "0" || said == "-0") return number == 0 ? "0" : "";
    const std::size_t begin = said.starts_with('-') ? 1 : 0;
    for (std::size_t at = std::min(said.find('.'), said.size()); at > begin + 3; at -= 3) {
        said.insert(at - 3, 1, kThousandsMark);
    }
    return said;
}

}  // namespace host
