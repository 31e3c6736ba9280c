#include "host/server/MessageReading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <tuple>

#include "Base/values/ValueAccessors.h"
#include "engine/core/Log.h"

using namespace engine;

namespace host {
namespace {

/// How many words before a cue a "not" denies it: "you're not very funny".
constexpr std::size_t kNegationReach = 3;
/// How many words may stand between "my" and someone close: "my little brother".
constexpr std::size_t kBeforeSomeoneClose = 1;
/// How many words may lead into a message before what it says: "ok so but what".
constexpr std::size_t kLeadInsAtMost = 3;
/// How long each of two things of a choice may be: "go to mars or to the bottom of the ocean".
constexpr std::size_t kLongestOption = 6;
/// How long each may be where a comma stands before "or": "spend a week at the south pole watching the auroras".
constexpr std::size_t kLongestOptionAcrossAComma = 10;
/// How long each may be in a choice said alone, without a question: "beach holiday or city break".
constexpr std::size_t kLongestOptionAlone = 3;
/// How long a plan named by its time may be without a question mark: "drinks thursday, you in".
constexpr std::size_t kLongestPlanAlone = 6;
/// How many words a message may say that opens with what the player is doing: "eating cereal in bed lol".
constexpr std::size_t kDoingAloneAtMost = 6;
/// How many words a question may ask and be a reaction: "5am??", "a seal?"
constexpr std::size_t kReactionAtMost = 2;

Phrases cuesOf(const ValueMap& cues, std::string_view key, WordTable& table, const Spelling& spelling) {
    std::vector<std::string> texts;
    for (const Value& cue : valueVectorForKey(cues, key)) {
        if (cue.getType() == Value::Type::String) texts.push_back(cue.asString());
    }
    return {texts, table, spelling};
}

std::set<std::string, std::less<>> wordsOf(const ValueMap& words, std::string_view key, const Spelling& spelling) {
    std::set<std::string, std::less<>> found;
    for (const Value& word : valueVectorForKey(words, key)) {
        if (word.getType() == Value::Type::String) found.insert(RelayWords::of(word.asString(), spelling).text(0, 1));
    }
    found.erase("");
    return found;
}

std::set<std::string, std::less<>> openingsOf(const ValueMap& words, std::string_view key) {
    std::set<std::string, std::less<>> found;
    for (const Value& word : valueVectorForKey(words, key)) {
        if (word.getType() != Value::Type::String || word.asString().empty()) continue;
        std::string opening = word.asString();
        for (char& c : opening) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        found.insert(std::move(opening));
    }
    return found;
}

std::map<std::string, std::string, std::less<>> pairsOf(const ValueMap& words, std::string_view key) {
    std::map<std::string, std::string, std::less<>> found;
    for (const auto& [word, saidBack] : valueMapForKey(words, key)) {
        if (saidBack.getType() == Value::Type::String && !word.empty()) found.emplace(word, saidBack.asString());
    }
    return found;
}

/// Whether the word ends with the ending, where there is one: no word ends with the ending that the content lacks.
bool hasEnding(std::string_view word, std::string_view ending) {
    return !ending.empty() && word.ends_with(ending);
}

/// Whether the text holds a word, as the relay reads it: not "", "!!" or " ".
bool holdsAWord(const Value& text, const Spelling& spelling) {
    return text.getType() == Value::Type::String && !RelayWords::of(text.asString(), spelling).empty();
}

/// The content's list that the reader needs, where its section holds it: without the entries that are no word, each of
/// them an error in the log, and empty, with an error, where the section has no such list.
ValueMap neededList(const ValueMap& section, const ReaderList& list, const Spelling& spelling) {
    const std::string key(list.key);
    const Value* found = tryGetValue(section, key);
    const bool map = list.holds == ReaderList::Pairs;
    if (!found || found->getType() != (map ? Value::Type::Map : Value::Type::Vector)) {
        logError("The relay's content has no {} \"{}\" in \"{}\".", map ? "map" : "list", key, list.section);
        return {};
    }
    const auto noWord = [&key](std::string_view entry) {
        logError("The relay's \"{}\" holds \"{}\", which is no word; it is left out.", key, entry);
    };
    if (map) {
        ValueMap kept;
        for (const auto& [word, value] : found->asValueMap()) {
            if (holdsAWord(word, spelling) && value.getType() == Value::Type::String && !value.asString().empty()) {
                kept.emplace(word, value);
            } else {
                noWord(word);
            }
        }
        return {{key, std::move(kept)}};
    }
    ValueVector kept;
    for (const Value& entry : found->asValueVector()) {
        if (holdsAWord(entry, spelling)) {
            kept.push_back(entry);
        } else {
            noWord(entry.getType() == Value::Type::String ? entry.asString() : "(not a text)");
        }
    }
    return {{key, std::move(kept)}};
}

std::string withoutPrefix(std::string text, std::string_view prefix) {
    if (text.starts_with(prefix)) text.erase(0, prefix.size());
    return text;
}

constexpr std::string_view kSentenceEnds = ".!?\n";
constexpr std::string_view kClauseEnds = ".!?\n,;:";

/// Where the words that may deny a cue at `at`, or say that another does it, begin: a few words before it, and no
/// further back than its sentence: "I don't know. You're easy to talk to."
std::size_t reachOf(const RelayWords& words, std::size_t at) {
    for (std::size_t before = at; before > at - std::min(at, kNegationReach); --before) {
        if (std::string_view(".!?").find(words.marks[before - 1]) != std::string_view::npos) return before;
    }
    return at - std::min(at, kNegationReach);
}

/// A sentence of a message, and whether it asks something.
struct Sentence {
    std::string_view text;
    bool asks = false;
};

/// The parts of a text between any of the `ends`, and whether a question mark ends each: "ok. tea or coffee?!"
std::vector<Sentence> partsOf(std::string_view text, std::string_view ends, const Spelling& spelling) {
    std::vector<Sentence> parts;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t stop = std::min(text.find_first_of(ends, begin), text.size());
        std::size_t next = stop;
        bool asks = false;
        for (; next < text.size() && ends.find(text[next]) != std::string_view::npos; ++next) {
            asks = asks || text[next] == '?';
        }
        if (!RelayWords::of(text.substr(begin, stop - begin), spelling).empty()) {
            parts.push_back({text.substr(begin, stop - begin), asks});
        }
        begin = next;
    }
    return parts;
}

}  // namespace

std::string_view nameOf(MessageKind kind) {
    return traitsOf(kind).name;
}

MessageReader::MessageReader(const ValueMap& kinds, const ValueMap& words, Spelling spelling,
                             std::shared_ptr<WordTable> table)
    : spelling_(std::move(spelling)),
      table_(table),
      cues_(std::size(kReaderLists)),
      news_(std::size(kReaderLists)),
      words_(std::size(kReaderLists)),
      pairs_(std::size(kReaderLists)) {
    for (std::size_t at = 0; at < std::size(kReaderLists); ++at) {
        const auto& [section, key, holds, needed] = kReaderLists[at];
        const ValueMap checked =
            needed ? neededList(section == "words" ? words : kinds, kReaderLists[at], spelling_) : ValueMap();
        const ValueMap& from = needed ? checked : section == "words" ? words : kinds;
        switch (holds) {
            case ReaderList::Cues: cues_[at] = cuesOf(from, key, *table, spelling_); break;
            case ReaderList::News: news_[at] = newsCuesOf(from, key, *table); break;
            case ReaderList::Words: words_[at] = wordsOf(from, key, spelling_); break;
            case ReaderList::Openings: words_[at] = openingsOf(from, key); break;
            case ReaderList::Pairs: pairs_[at] = pairsOf(from, key); break;
        }
    }
    sums_ = SumReader({.signs = pairs<"sumWords">(),
                       .of = wordSet<"fractionOf">(),
                       .fractions = pairs<"fractions">(),
                       .signing = wordSet<"sumSigns">(),
                       .asking = wordSet<"askingASum">(),
                       .after = wordSet<"afterASum">()},
                      spelling_);
}

std::string MessageReader::withoutPossessive(std::string word) const {
    const std::string_view ending = onlyOf<"possessiveEnding">();
    if (hasEnding(word, ending)) word.resize(word.size() - ending.size());
    return word;
}

bool MessageReader::isAlwaysCapitalised(std::string_view word) const {
    std::string lower(word.substr(0, word.find('\'')));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return wordSet<"alwaysCapitalised">().contains(lower);
}

MessageReader::NewsCues MessageReader::newsCuesOf(const ValueMap& kinds, std::string_view key, WordTable& table) const {
    NewsCues found;
    for (const auto& [cue, about] : valueMapForKey(kinds, key)) {
        // A cue that has no words is left out, and so is what it says.
        if (found.cues.add(cue, table, spelling_)) {
            found.abouts.push_back(about.getType() == Value::Type::String ? about.asString() : "");
        }
    }
    return found;
}

bool MessageReader::isSaidBack(std::string_view word) const {
    return std::ranges::any_of(pairs<"saidBack">(), [word](const auto& pair) { return pair.second == word; });
}

std::string MessageReader::saidBackOf(const std::string& word) const {
    const auto found = pairs<"saidBack">().find(word);
    return found == pairs<"saidBack">().end() ? word : found->second;
}

std::string MessageReader::spokenBack(std::string_view option) const {
    std::string said;
    // The words as they are written ("go to Mars"), each of them said back as the character would.
    while (!option.empty()) {
        const std::size_t space = std::min(option.find(' '), option.size());
        const std::string_view word = option.substr(0, space);
        option.remove_prefix(std::min(space + 1, option.size()));
        if (word.empty()) continue;
        std::string lower(word);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto pronoun = pairs<"spokenBack">().find(lower);
        said +=
            (said.empty() ? "" : " ") + (pronoun == pairs<"spokenBack">().end() ? std::string(word) : pronoun->second);
    }
    return said;
}

bool MessageReader::asksWhich(std::string_view word) const {
    return std::ranges::any_of(wordSet<"askingWhich">(),
                               [word](const std::string& opening) { return word.starts_with(opening); });
}

std::size_t MessageReader::firstAfterLeadIns(const RelayWords& words) const {
    // A message may open with words that lead into it: "ok so, what's the worst film you love", "random q but how".
    std::size_t first = 0;
    while (first < std::min<std::size_t>(kLeadInsAtMost, words.size()) &&
           wordSet<"leadIns">().contains(words.words[first])) {
        ++first;
    }
    return first;
}

bool MessageReader::opensAsAQuestion(const RelayWords& words) const {
    const std::size_t first = firstAfterLeadIns(words);
    // "What a beautiful life you lead" marvels, and asks nothing.
    if (first + 1 < words.size() && wordSet<"askingWhat">().contains(words.words[first]) &&
        wordSet<"articles">().contains(words.words[first + 1])) {
        return false;
    }
    if (first >= words.size() || !wordSet<"questionOpenings">().contains(words.words[first])) return false;
    // "When I was a girl, ..." and "how I wish" tell; "Oh, how lovely." marvels.
    if (asksWhich(words.words[first]) && first + 1 < words.size() &&
        (wordSet<"me">().contains(words.words[first + 1]) || wordSet<"others">().contains(words.words[first + 1]))) {
        return false;
    }
    return !(wordSet<"askingHow">().contains(words.words[first]) && words.size() == first + 2 &&
             words.marks.back() != '?');
}

bool MessageReader::isQuestion(const Message& message, const RelayWords& words) const {
    if (opensAsAQuestion(words)) return true;
    // A sentence that asks, unless it tells of the player and only sounds unsure: "i kind of draw? like little comics".
    const std::vector<Part>& sentences = message.sentences;
    if (std::ranges::any_of(sentences, [this](const Part& sentence) {
            const RelayWords& asked = sentence.words;
            const std::size_t first = firstAfterLeadIns(asked);
            return sentence.asks && (first >= asked.size() || !wordSet<"me">().contains(asked.words[first]));
        })) {
        return true;
    }
    // So does a last clause that asks the character: "Be honest, do you actually play guitar well or do you just look
    // good holding one."
    if (const std::vector<Part>& clauses = message.clauses; clauses.size() > 1) {
        const RelayWords& last = clauses.back().words;
        if (opensAsAQuestion(last) && holdsAnyOf(last, wordSet<"you">())) return true;
    }
    // "you ever have something just fall apart on you" asks without a question mark.
    const std::size_t first = firstAfterLeadIns(words);
    if (first + 1 < words.size() && wordSet<"youSubject">().contains(words.words[first]) &&
        wordSet<"askingEver">().contains(words.words[first + 1])) {
        return true;
    }
    // "fav planet go", "best film ever, go": a few words that name a favourite and end on "go" ask for it.
    constexpr std::size_t kAskedToGoAtMost = 7;
    if (!words.empty() && words.size() <= kAskedToGoAtMost && wordSet<"askingToGo">().contains(words.words.back()) &&
        std::ranges::any_of(words.words, [this](const std::string& word) {
            return wordSet<"superlatives">().contains(word) ||
                   std::ranges::any_of(wordSet<"favourites">(),
                                       [&word](const std::string& favourite) { return word.starts_with(favourite); });
        })) {
        return true;
    }
    // "ok i have to ask. what's this terrible film you love", but not "mine is Fast 7. don't @ me".
    if (sentences.size() < 2) return false;
    const RelayWords& last = sentences.back().words;
    const std::size_t lastFirst = firstAfterLeadIns(last);
    return opensAsAQuestion(last) && !wordSet<"negations">().contains(last.words[lastFirst]);
}

RelayWords MessageReader::without(const RelayWords& words, const Cues& cues) {
    std::vector<bool> dropped(words.size());
    for (const Phrase cue : cues) {
        for (std::size_t at = words.find(cue); at != std::string::npos; at = words.find(cue, at + 1)) {
            std::fill_n(dropped.begin() + static_cast<long>(at), cue.size(), true);
        }
    }
    RelayWords kept;
    for (std::size_t at = 0; at < words.size(); ++at) {
        // A comma after a word left out still ends what comes before it: "a teacher too actually, primary school".
        if (dropped[at] && words.endsClause(at) && !kept.empty() && !kept.endsClause(kept.size() - 1)) {
            kept.marks.back() = words.marks[at];
        }
        if (!dropped[at]) kept.append(words, at, at > 0 && !dropped[at - 1] && !kept.empty());
    }
    return kept;
}

bool MessageReader::fitsTheSuperlative(const RelayWords& message, const RelayWords& line) const {
    WordSet asked;
    for (const std::string& word : message.words) {
        if (wordSet<"superlatives">().contains(word)) asked.insert(word);
    }
    bool named = false;
    for (const std::string& word : line.words) {
        if (!wordSet<"superlatives">().contains(word)) continue;
        if (asked.contains(word)) return true;
        named = true;
    }
    return asked.empty() || !named;
}

bool MessageReader::fitsTheAsking(const RelayWords& message, const RelayWords& line) const {
    // "Right now? ...", "How many? ...": a first sentence of a few words that asks, and not for agreement: "Right?",
    // "Isn't it?"
    constexpr long kSaidBackAtMost = 3;
    const auto end =
        std::ranges::find_if(line.marks, [](char mark) { return mark == '.' || mark == '!' || mark == '?'; });
    const bool saysBack =
        end != line.marks.end() && *end == '?' && end - line.marks.begin() < kSaidBackAtMost &&
        !wordSet<"questionTags">().contains(line.words[static_cast<std::size_t>(end - line.marks.begin())]);
    const bool yesOrNo =
        std::ranges::any_of(cues<"answerOpenings">(), [&line](const Phrase& cue) { return line.find(cue) == 0; });
    if (!saysBack && !yesOrNo) return true;
    const std::size_t asked = message.firstQuestionEnd();
    if (asked == 0 && !opensAsAQuestion(message)) return false;
    if (!yesOrNo) return true;
    // The first question opens with a word of what, who, how, where, when or why, or does not.
    std::size_t opening = 0;
    for (std::size_t at = asked > 0 ? asked - 1 : 0; at > 0; --at) {
        if (message.endsClause(at - 1) && message.marks[at - 1] != ',') {
            opening = at;
            break;
        }
    }
    const RelayWords question = message.slice(opening, asked > 0 ? asked : message.size());
    const std::size_t first = firstAfterLeadIns(question);
    return first >= question.size() || !asksWhich(question.words[first]);
}

bool MessageReader::holdsAny(const RelayWords& words, const Cues& cues) {
    return std::ranges::any_of(cues, [&words](const Phrase& cue) { return words.holds(cue); });
}

bool MessageReader::holdsAnyOf(const RelayWords& words, const WordSet& set) {
    return std::ranges::any_of(words.words, [&set](const std::string& word) { return set.contains(word); });
}

bool MessageReader::byAnother(const RelayWords& words, std::size_t at) const {
    // What another does is none of hers: "nobody thanks you till the water stops", "my mom won't shut up".
    const RelayWords before = words.slice(reachOf(words, at), at);
    return holdsAnyOf(before, wordSet<"others">()) || holdsAny(before, cues<"someoneClose">());
}

bool MessageReader::asksARiddle(const Message& message) const {
    // A question that opens as riddles do, and then a short answer that asks nothing and says nothing of the player:
    // "What's an astronaut's favourite key? The space bar." Without its question mark, the answer gives its reason:
    // "why didnt the sun go to college. bc it already had a million degrees".
    constexpr std::size_t kPunchlineAtMost = 10;
    const std::vector<Part>& sentences = message.sentences;
    for (std::size_t at = 0; at + 1 < sentences.size(); ++at) {
        const RelayWords &asked = sentences[at].words, &answer = sentences[at + 1].words;
        // Asked of a thing, not of the character: not "why do you like stars? just curious".
        const bool opensAsARiddle = std::ranges::any_of(cues<"riddles">(), [&](const Phrase& cue) {
            const std::size_t first = firstAfterLeadIns(asked);
            return asked.find(cue) == first &&
                   !holdsAnyOf(asked.slice(first + cue.size(), asked.size()), wordSet<"you">());
        });
        // Nor is a remark on the question its answer: "How do you make a living teaching surfing? Seems seasonal."
        const bool remarks = !answer.empty() && (wordSet<"isOrSeems">().contains(answer.words[0]) ||
                                                 wordSet<"remarking">().contains(answer.words[0]));
        if (!opensAsARiddle || sentences[at + 1].asks || answer.size() > kPunchlineAtMost ||
            holdsAnyOf(answer, wordSet<"me">()) || holdsAnyOf(answer, wordSet<"you">()) || remarks) {
            continue;
        }
        const bool givesItsReason = holdsAny(answer.slice(0, 1), cues<"punchlines">());
        if (sentences[at].asks || givesItsReason) return true;
    }
    return false;
}

bool MessageReader::holdsAffirmed(const RelayWords& words, const Cues& cues, bool* denied, std::size_t from) const {
    bool affirmed = false;
    for (const Phrase cue : cues) {
        for (std::size_t at = words.find(cue, from); at != std::string::npos; at = words.find(cue, at + 1)) {
            const auto reach = words.words.begin() + static_cast<long>(reachOf(words, at));
            if (byAnother(words, at)) continue;
            const bool negated =
                std::any_of(reach, words.words.begin() + static_cast<long>(at),
                            [this](const std::string& word) { return wordSet<"negations">().contains(word); });
            if (negated && denied) *denied = true;
            affirmed = affirmed || !negated;
        }
    }
    return affirmed;
}

bool MessageReader::opensWithAWordAlone(std::string_view message) {
    const auto isLetter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '\''; };
    const auto word = std::ranges::find_if(message, isLetter);
    const auto end = std::find_if_not(word, message.end(), isLetter);
    return end != message.end() && std::string_view(",!.").find(*end) != std::string_view::npos &&
           std::any_of(end, message.end(), isLetter);
}

bool MessageReader::greets(const RelayWords& words) const {
    // A word of greeting, not a question that greets: "how are you doing, apart from the waves?"
    const std::size_t first = firstAfterLeadIns(words);
    return std::ranges::any_of(cues<"greeting">(), [&](const Phrase& cue) {
        if (words.find(cue, first) != first) return false;
        for (std::size_t at = 0; at < cue.size(); ++at) {
            if (wordSet<"questionOpenings">().contains(cue.word(at))) return false;
        }
        return true;
    });
}

bool MessageReader::isGreetingOnly(const RelayWords& words) const {
    std::vector<bool> covered(words.size());
    const auto cover = [&](const Cues& cues) {
        bool found = false;
        for (const Phrase cue : cues) {
            for (std::size_t at = words.find(cue); at != std::string::npos; at = words.find(cue, at + 1)) {
                std::fill_n(covered.begin() + static_cast<long>(at), cue.size(), true);
                found = true;
            }
        }
        return found;
    };
    if (!cover(cues<"greeting">())) return false;
    cover(cues<"greetingFiller">());
    // A greeting, the words that go with one ("today"), and at most one more word: the character's name.
    return std::ranges::count(covered, false) <= 1;
}

bool MessageReader::opensWithAGreeting(const Message& message) const {
    const std::vector<Part>& clauses = message.clauses;
    // Something follows the greeting, or it is a greeting alone.
    if (clauses.size() < 2) return false;
    const RelayWords& opening = clauses.front().words;
    const std::size_t first = firstAfterLeadIns(opening);
    // A greeting, and at most a name or "you" after it: "well hello, stargazer", "Hello Kai.", "hey you!"
    return std::ranges::any_of(cues<"greeting">(), [&](const Phrase& cue) {
        return opening.find(cue, first) == first && opening.size() <= first + cue.size() + 1;
    });
}

RelayWords MessageReader::statementsOf(const Message& message, bool untilAskedOfThem) const {
    std::string said;
    for (const Part& sentence : message.sentences) {
        // What follows a question of the character's own asks with it: "What's the worst film you love? Please say
        // it has terrible physics."
        const RelayWords& words = sentence.words;
        if (untilAskedOfThem && opensAsAQuestion(words) && holdsAnyOf(words, wordSet<"you">())) break;
        if (!sentence.asks && !opensAsAQuestion(words)) {
            // What only might be tells nothing: "I'd probably be terrible", "no way i'd get up that early, i'd die".
            std::string sure;
            for (const Sentence& clause : partsOf(sentence.text, kClauseEnds, spelling_)) {
                if (untilAskedOfThem && holdsAnyOf(RelayWords::of(clause.text, spelling_), wordSet<"whatMightBe">()))
                    continue;
                sure += (sure.empty() ? "" : ", ") + std::string(clause.text);
            }
            if (!sure.empty()) said += sure + ". ";
            continue;
        }
        // In a question, what comes before the clause that asks: "I had a terrible day, how was yours?"
        const std::vector<Sentence> clauses = partsOf(sentence.text, kClauseEnds, spelling_);
        const auto asking = std::ranges::find_if(clauses, [this](const Sentence& clause) {
            return opensAsAQuestion(RelayWords::of(clause.text, spelling_));
        });
        const auto end = asking != clauses.end() ? asking : clauses.end() - (clauses.empty() ? 0 : 1);
        for (auto clause = clauses.begin(); clause != end; ++clause) said += std::string(clause->text) + ", ";
    }
    return RelayWords::of(said, spelling_);
}

bool MessageReader::leaves(std::string_view message) const {
    // "ok gotta go", "ok i'm off. no serenading me", "i'm falling asleep. night kai, or morning i guess": at its end,
    // or after a word that says goodbye, a name may follow the cue, but not in "i'm a nurse, nights mostly".
    // A clause ends at "but" too: "gotta run but I'm holding you to friday", and at an emoji: "ok biscuit needs his
    // walk 🐶 talk tmrw??".
    std::string marked(message);
    for (std::size_t at = 0; at < marked.size(); ++at) {
        if (static_cast<unsigned char>(marked[at]) < 0xF0) continue;
        // The whole of it, to the next character's first byte.
        do {
            marked[at++] = '.';
        } while (at < marked.size() && (static_cast<unsigned char>(marked[at]) & 0xC0) == 0x80);
        --at;
    }
    std::vector<Sentence> clauses;
    for (const Sentence& part : partsOf(marked, kClauseEnds, spelling_)) {
        std::string_view rest = part.text;
        for (auto [at, size] = clauseBreakIn(rest); at != std::string_view::npos;
             std::tie(at, size) = clauseBreakIn(rest)) {
            clauses.push_back({rest.substr(0, at), false});
            rest.remove_prefix(at + size);
        }
        clauses.push_back({rest, part.asks});
    }
    for (std::size_t index = 0; index < clauses.size(); ++index) {
        const RelayWords clause = RelayWords::of(clauses[index].text, spelling_);
        // "on my break at work, night shift" leaves nowhere.
        if (holdsAny(clause, cues<"notLeaving">())) continue;
        const std::size_t first = firstAfterLeadIns(clause);
        const bool named = index + 1 == clauses.size() || (index > 0 && first < clause.size() &&
                                                           wordSet<"goodbyeOpenings">().contains(clause.words[first]));
        if (isCue(clauses[index].text, cues<"leaving">(), named)) return true;
    }
    return false;
}

std::pair<std::size_t, std::size_t> MessageReader::clauseBreakIn(std::string_view text) const {
    std::pair<std::size_t, std::size_t> first{std::string_view::npos, 0};
    for (const std::string& word : wordSet<"clauseBreaks">()) {
        const std::string spaced = " " + word + " ";
        if (const std::size_t at = text.find(spaced); at < first.first) first = {at, spaced.size()};
    }
    return first;
}

bool MessageReader::endsWith(const Message& message, const Cues& cues, bool orOneMore) const {
    const std::vector<Part>& clauses = message.clauses;
    return !clauses.empty() && isCue(clauses.back().text, cues, orOneMore);
}

bool MessageReader::isCue(std::string_view clause, const Cues& cues, bool orOneMore) const {
    const RelayWords last = RelayWords::of(clause, spelling_);
    // Before the cue only the words that lead in or say who ("ok i gotta go"), and at most a name after it, and the
    // words that trail ("night kai x").
    std::size_t first = 0;
    while (first < last.size() &&
           (wordSet<"leadIns">().contains(last.words[first]) || wordSet<"me">().contains(last.words[first])))
        ++first;
    std::size_t size = last.size();
    while (size > first && wordSet<"leadIns">().contains(last.words[size - 1])) --size;
    return std::ranges::any_of(cues, [&](const Phrase& cue) {
        return last.find(cue, first) == first && size <= first + cue.size() + (orOneMore ? 1 : 0);
    });
}

bool MessageReader::asksOnlyAWordOrTwo(const Message& message) const {
    const std::vector<Part>& sentences = message.sentences;
    const auto asks = [](const Part& sentence) { return sentence.asks; };
    return std::ranges::any_of(sentences, asks) && std::ranges::all_of(sentences, [&](const Part& sentence) {
               const RelayWords& words = sentence.words;
               return !asks(sentence) ||
                      (words.size() - std::min(words.size(), firstAfterLeadIns(words)) <= kReactionAtMost &&
                       !opensAsAQuestion(words) && !holdsAnyOf(words, wordSet<"you">()));
           });
}

bool MessageReader::namesAPlan(const RelayWords& words, bool question) const {
    if (!holdsAny(words, cues<"planTimes">()) || holdsAny(words, cues<"notInvitation">())) return false;
    // A question of a few words proposes a time ("friday at 7?"); a longer one names what, or asks: "Saturn is at
    // opposition soon, right?"
    constexpr std::size_t kTimeAloneAtMost = 4;
    std::size_t asked = words.firstQuestionEnd(), askedFrom = 0;
    if (asked == 0) asked = words.size();
    for (std::size_t at = asked - 1; at > 0; --at) {
        if (words.marks[at - 1] == '.' || words.marks[at - 1] == '!') {
            askedFrom = at;
            break;
        }
    }
    if (question && asked - askedFrom > kTimeAloneAtMost && !holdsAny(words, cues<"planThings">()) &&
        !holdsAny(words, cues<"invitation">())) {
        return false;
    }
    // And what it asks names the plan or its time: not "So you teach surfing in the summer. Are your students mostly
    // kids?"
    const RelayWords asking = words.slice(askedFrom, asked);
    if (question && !holdsAny(asking, cues<"planTimes">()) && !holdsAny(asking, cues<"planThings">()) &&
        !holdsAny(asking, cues<"invitation">())) {
        return false;
    }
    // "What are you doing on Saturday?" asks; "how about Thursday at eight?" proposes.
    if (opensAsAQuestion(words) && !holdsAny(words, cues<"invitation">())) return false;
    // Without a question, what is planned is named too, and not as her own: "drinks thursday. you in", not "exam
    // tomorrow lol" or "i'm making tacos tonight".
    return question || (words.size() <= kLongestPlanAlone && holdsAny(words, cues<"planThings">()) &&
                        !holdsAnyOf(words, wordSet<"me">()));
}

bool MessageReader::asksHowTheyAre(const RelayWords& words) const {
    if (holdsAny(words, cues<"howAreYou">())) return true;
    // "Hey again! How was the surf today?"
    if (words.size() < 2 || !std::ranges::any_of(cues<"greeting">(), [&words](const Phrase& cue) {
            return cue.size() == 1 && words.find(cue) == 0;
        })) {
        return false;
    }
    const auto how = std::ranges::find_if(
        words.stems, [this](const std::string& stem) { return wordSet<"askingHow">().contains(stem); });
    return how != words.stems.end() && how - words.stems.begin() <= 3 && holdsAnyOf(words, wordSet<"greetingTimes">());
}

std::vector<std::string> MessageReader::optionsOf(const Message& message, bool alone) const {
    const std::vector<Part>& clauses = message.clauses;
    for (std::size_t index = 0; index < clauses.size(); ++index) {
        const RelayWords& words = clauses[index].words;
        const auto orAt =
            std::ranges::find_if(words.words, [this](const std::string& word) { return isBetweenTwo(word); });
        if (orAt == words.words.end()) continue;
        // Said alone, the choice is what the message opens with, after a word or two that lead into it ("ok
        // important question. sunrise or sunset"), and nothing of the player's: not "I'll bring wine or beer".
        constexpr std::size_t kPrefaceAtMost = 3;
        const bool prefaced =
            std::all_of(clauses.begin(), clauses.begin() + static_cast<long>(index), [this](const Part& before) {
                return before.words.size() <= kPrefaceAtMost && !holdsAnyOf(before.words, wordSet<"me">());
            });
        if (alone && (!prefaced || holdsAnyOf(words, wordSet<"me">()))) return {};
        const auto at = static_cast<std::size_t>(orAt - words.words.begin());
        // "would you rather spend a week at the South Pole, or a week on an island?": the first thing is the clause
        // before.
        if (at == 0 && index > 0 && !alone)
            return optionsAcrossAComma(RelayWords::of(clauses[index - 1].text, spelling_), words);
        if (at == 0 || at + 1 == words.size() || wordSet<"notAChoice">().contains(words.words[at + 1])) return {};
        return optionsAround(words, at, alone);
    }
    return {};
}

std::vector<std::string> MessageReader::optionsAround(const RelayWords& words, std::size_t at, bool alone) const {
    // The second thing ends where the words turn to something else: "surfing or guitar if you could only keep one".
    std::size_t end = at + 1;
    while (end < words.size() && !wordSet<"afterChoice">().contains(words.words[end])) ++end;
    // A long one is what it names before where it is: "a field in the middle of nowhere" offers a field.
    if (end - at - 1 > (alone ? kLongestOptionAlone : kLongestOption)) {
        const auto place =
            std::find_if(words.words.begin() + static_cast<long>(at + 2), words.words.begin() + static_cast<long>(end),
                         [this](const std::string& word) { return wordSet<"places">().contains(word); });
        end = static_cast<std::size_t>(place - words.words.begin());
    }
    const std::size_t length = end - at - 1;
    const std::size_t from = firstOptionFrom(words, at, length);
    const std::size_t longest = alone ? kLongestOptionAlone : kLongestOption;
    if (length == 0 || length > longest || from >= at || at - from > longest) return {};
    if (alone && from != firstAfterLeadIns(words)) return {};
    if (!offersTwoThings(words, from, at, end)) return {};
    return {words.text(from, at), words.text(at + 1, end)};
}

std::size_t MessageReader::firstOptionFrom(const RelayWords& words, std::size_t at, std::size_t length) const {
    // The first is what "you" would do ("do you build your own guitars or just repair them", "would you rather
    // surf or sail"), or as long as the second: "the beach or the mountains".
    std::size_t from = at >= length ? at - length : 0;
    // A choice that opens the clause is all that comes before "or": "red wine or white?"
    if (const std::size_t opening = firstAfterLeadIns(words); at - opening <= kLongestOptionAlone) from = opening;
    // "like actual aliens or just bacteria" offers actual aliens, and "do you actually play or just fix them"
    // playing.
    const auto isFiller = [this](const std::string& word) {
        return std::ranges::any_of(cues<"tellingFillers">(), [&word](const Phrase& filler) {
            return filler.size() == 1 && filler.word(0) == word;
        });
    };
    while (from < at && (wordSet<"liking">().contains(words.words[from]) || isFiller(words.words[from]))) ++from;
    // Nor is the asking its part: "is there a star or a constellation ..." offers "a star".
    while (from < at && wordSet<"questionOpenings">().contains(words.words[from])) {
        ++from;
        while (from < at && !isSubject(words.words[from]) && !wordSet<"articles">().contains(words.words[from])) ++from;
    }
    for (std::size_t before = at; before > 0 && at - before <= kLongestOption; --before) {
        if (!wordSet<"youSubject">().contains(words.words[before - 1])) continue;
        from = before;
        while (from < at && wordSet<"liking">().contains(words.words[from])) ++from;
        break;
    }
    return from;
}

bool MessageReader::offersTwoThings(const RelayWords& words, std::size_t from, std::size_t at, std::size_t end) const {
    // "what do you do when you're not surfing or fixing guitars?" offers no two things.
    if (std::any_of(words.words.begin() + static_cast<long>(from >= 2 ? from - 2 : 0),
                    words.words.begin() + static_cast<long>(at),
                    [this](const std::string& word) { return wordSet<"negations">().contains(word); })) {
        return false;
    }
    // "Is your family into surfing too or are you the odd one out?" offers no two things.
    const auto saysNothing = [&](std::size_t begin, std::size_t stop) {
        return std::all_of(words.words.begin() + static_cast<long>(begin),
                           words.words.begin() + static_cast<long>(stop),
                           [this](const std::string& word) { return !isSubject(word); });
    };
    if (saysNothing(from, at) || saysNothing(at + 1, end)) return false;
    // Nor is one that asks whether there is any: "do you have any brothers or sisters?", "you have brother or
    // sister?", but not "would you rather have a cat or a dog".
    const bool having = from > 0 && wordSet<"anyOf">().contains(words.words[from - 1]) &&
                        (from < 2 || !wordSet<"liking">().contains(words.words[from - 2]));
    if (wordSet<"anyOf">().contains(words.words[from]) || having) return false;
    // Nor is one that asks again: "do you do any sports or is it all telescopes", but "beach bonfire or fancy
    // cocktail bar" offers two.
    const auto invitesWith = [&](const std::string& word) {
        return std::ranges::any_of(cues<"invitation">(), [&word](const Phrase& cue) { return cue.word(0) == word; });
    };
    return !wordSet<"questionOpenings">().contains(words.words[at + 1]) || invitesWith(words.words[at + 1]);
}

std::vector<std::string> MessageReader::optionsAcrossAComma(const RelayWords& before, const RelayWords& words) const {
    std::size_t from = firstAfterLeadIns(before);
    for (std::size_t at = before.size(); at > 0; --at) {
        if (wordSet<"youSubject">().contains(before.words[at - 1])) {
            from = at;
            break;
        }
    }
    while (from < before.size() && wordSet<"liking">().contains(before.words[from])) ++from;
    // "Do you have children? Or nieces and nephews?" asks whether.
    if (from > 0 && wordSet<"anyOf">().contains(before.words[from - 1]) &&
        (from < 2 || !wordSet<"liking">().contains(before.words[from - 2]))) {
        return {};
    }
    std::size_t end = 1;
    while (end < words.size() && !wordSet<"afterChoice">().contains(words.words[end])) ++end;
    const bool fits = from < before.size() && before.size() - from <= kLongestOptionAcrossAComma && end > 1 &&
                      end - 1 <= kLongestOptionAcrossAComma && !wordSet<"questionOpenings">().contains(words.words[1]);
    if (!fits) return {};
    return {before.text(from, before.size()), words.text(1, end)};
}

/// The words from `from` on until a phrase ends, at most `longest`, said back to the player ("my" as "your").
std::string MessageReader::phraseFrom(const RelayWords& words, std::size_t from, std::size_t longest,
                                      bool articleFirst) const {
    std::vector<std::string> phrase;
    std::size_t at = from;
    if (std::optional<std::string> article = articleFirst ? articleAt(words, at) : std::nullopt) {
        phrase.push_back(*std::move(article));
        ++at;
    }
    // The article is no word of the thing: "a bubble tea place" is three words long.
    const std::size_t articles = phrase.size();
    for (; at < words.size() && phrase.size() < longest + articles && !wordSet<"phraseEnd">().contains(words.words[at]);
         ++at) {
        if (endsThePhrase(words.words[at], phrase)) break;
        phrase.push_back(words.words[at]);
        // Nor does it run past a comma: "the gym, legs are dead".
        if (words.endsClause(at)) break;
    }
    if (phrase.empty() || (phrase.size() == 1 && (wordSet<"articles">().contains(phrase[0]) || isSaidBack(phrase[0]))))
        return {};
    // Each word stands where it was typed, from `from` on, tied to the one before as it was: "your step-mom".
    std::string text;
    for (std::size_t index = 0; index < phrase.size(); ++index) {
        if (index > 0) text += words.joins[from + index] != 0 ? words.joins[from + index] : ' ';
        text += phrase[index];
    }
    return text;
}

std::optional<std::string> MessageReader::articleAt(const RelayWords& words, std::size_t at) const {
    if (at >= words.size()) return std::nullopt;
    const std::string& word = words.words[at];
    if (const auto ofHers = pairs<"saidBack">().find(word); ofHers != pairs<"saidBack">().end()) return ofHers->second;
    if (wordSet<"articles">().contains(word)) return word;
    return std::nullopt;
}

bool MessageReader::endsThePhrase(const std::string& word, std::vector<std::string>& phrase) const {
    // A phrase names a thing, and ends where something is done, or with what was being done: "my best friend moved",
    // "his arm skateboarding".
    // Nor is a count or a letter for a word a part of it: "bubble tea 4 days a week", "lying in bed w a mask".
    if (isDigits(word) || (word.size() == 1 && !wordSet<"oneLetterWords">().contains(word))) return true;
    // "trying" ends "sitting on my floor trying to play"; "string" and "wedding" are things.
    const bool doing = hasEnding(word, onlyOf<"doingEnding">()) && !wordSet<"thingsInIng">().contains(word);
    // But "her driving test" is a thing.
    const bool named = std::ranges::any_of(phrase, [this](const std::string& each) {
        return !wordSet<"articles">().contains(each) && !wordSet<"possessives">().contains(each) && !isSaidBack(each);
    });
    if (phrase.empty() || word.size() <= 4 || !(hasEnding(word, onlyOf<"doneEnding">()) || (doing && named))) {
        return false;
    }
    // "my sister's moving" names the sister.
    phrase.back() = withoutPossessive(phrase.back());
    return true;
}

std::string MessageReader::someoneCloseIn(const RelayWords& words, std::size_t before) const {
    // The nearest before the news, by "my" or "our": in "just got a text from my sister. Our dad's back in the
    // hospital" the news is the dad's.
    for (std::size_t my = std::min(before, words.size()); my-- > 0;) {
        if (!pairs<"saidBack">().contains(words.words[my])) continue;
        for (std::size_t at = my + 1; at <= my + 1 + kBeforeSomeoneClose && at < before; ++at) {
            if (wordSet<"phraseEnd">().contains(words.words[at])) break;
            if (const std::optional<Phrase> cue = someoneCloseAt(words, at)) {
                return theirs(words, my, at + cue->size(), before);
            }
        }
    }
    return {};
}

std::optional<Phrase> MessageReader::someoneCloseAt(const RelayWords& words, std::size_t at) const {
    for (const Phrase cue : cues<"someoneClose">()) {
        if (words.find(cue, at) == at) return cue;
    }
    return std::nullopt;
}

std::string MessageReader::theirs(const RelayWords& words, std::size_t my, std::size_t end, std::size_t before) const {
    // The news is theirs where they are the ones it happened to: not in "my friend and I had a fight".
    if (std::any_of(words.words.begin() + static_cast<long>(end), words.words.begin() + static_cast<long>(before),
                    [this](const std::string& word) { return wordSet<"me">().contains(word); })) {
        return {};
    }
    // "my brother's wedding" names the brother, and "my best friend's dad" her dad.
    if (hasEnding(words.words[end - 1], onlyOf<"possessiveEnding">()) && end < before) {
        for (const Phrase theirs : cues<"someoneClose">()) {
            if (words.find(theirs, end) == end) end += theirs.size();
        }
    }
    const std::string person = withoutPossessive(words.text(my + 1, end));
    return pairs<"saidBack">().find(words.words[my])->second + " " + person;
}

MessageReader::News MessageReader::newsIn(const RelayWords& words, const NewsCues& cues) {
    News news;
    // The first cue that the message holds, and where.
    for (std::size_t each = 0; each < cues.cues.size(); ++each) {
        if (const std::size_t at = words.find(cues.cues[each]); at != std::string::npos && at < news.at) {
            news.at = at;
            news.cue = cues.cues[each];
            news.about = &cues.abouts[each];
        }
    }
    if (!news.cue) return news;
    // Someone close is named before the first cue, or the last: "good news, my sister got engaged".
    news.lastAt = news.at;
    news.lastSize = news.cue->size();
    for (const Phrase cue : cues.cues) {
        for (std::size_t at = words.find(cue); at != std::string::npos; at = words.find(cue, at + 1)) {
            if (at <= news.lastAt) continue;
            news.lastAt = at;
            news.lastSize = cue.size();
        }
    }
    // What the first cue that names it says the news is about: "the long shift", not the hospital said after it.
    for (std::size_t each = 0; each < cues.cues.size(); ++each) {
        const std::string& about = cues.abouts[each];
        if (const std::size_t at = words.find(cues.cues[each]); !about.empty() && at < news.namedAt) {
            news.named = about;
            news.namedAt = at;
        }
    }
    return news;
}

std::string MessageReader::aboutOf(const RelayWords& words, const NewsCues& cues) const {
    const News news = newsIn(words, cues);
    if (!news.cue) return {};
    std::size_t newsAt = news.at, newsSize = news.cue->size();
    if (const std::string person = whoseNews(words, news, newsAt, newsSize); !person.empty()) {
        return theirNews(words, news, person, newsAt + newsSize);
    }
    return herNews(words, news);
}

std::string MessageReader::whoseNews(const RelayWords& words, const News& news, std::size_t& newsAt,
                                     std::size_t& newsSize) const {
    // News of someone close, who comes before it, is theirs: "your dad's job".
    // But news that the player told of herself first is hers: "I got a raise! my boss finally noticed".
    const bool ownFirst = std::any_of(words.words.begin(), words.words.begin() + static_cast<long>(news.at),
                                      [this](const std::string& word) { return wordSet<"me">().contains(word); });
    // Nor is what they did to her theirs: "my mom keeps yelling at me".
    const std::size_t afterCue = news.at + news.cue->size();
    const bool toHer = afterCue < words.size() && wordSet<"phraseEnd">().contains(news.cue->lastWord()) &&
                       wordSet<"me">().contains(words.words[afterCue]);
    if (toHer) return {};
    if (std::string person = someoneCloseIn(words, news.at); !person.empty()) return person;
    // Named before the last cue, what that cue says happened is theirs: "bad news is my coach tore his knee".
    // And what the last cue says was done to her is hers too: "work was awful today, my boss yelled at me".
    const std::size_t afterLastCue = news.lastAt + news.lastSize;
    const bool lastToHer = afterLastCue < words.size() && wordSet<"me">().contains(words.words[afterLastCue]);
    if (ownFirst || lastToHer) return {};
    newsAt = news.lastAt;
    newsSize = news.lastSize;
    return someoneCloseIn(words, news.lastAt);
}

std::string MessageReader::theirNews(const RelayWords& words, const News& news, const std::string& person,
                                     std::size_t newsEnd) const {
    // What happened to them is named in the sentence of the news: "my mum's in hospital ... it's a worry" is about
    // her.
    std::size_t sentenceEnd = news.at;
    while (sentenceEnd < words.size() &&
           std::string_view(".!?").find(words.marks[sentenceEnd]) == std::string_view::npos) {
        ++sentenceEnd;
    }
    // Nor is what she feels of it theirs: "my cat is sick and i'm worried" is about the cat.
    const bool namedOfHers =
        news.namedAt != std::string::npos &&
        std::any_of(words.words.begin() + static_cast<long>(news.at),
                    words.words.begin() + static_cast<long>(news.namedAt), [this](const std::string& word) {
                        return wordSet<"me">().contains(word) && !wordSet<"herOwn">().contains(word);
                    });
    const std::string& ofTheirs = !news.about->empty()                          ? *news.about
                                  : news.namedAt <= sentenceEnd && !namedOfHers ? news.named
                                                                                : *news.about;
    // Nor is the next sentence's first words what happened: "my old dog has been limping. The vet says ..."
    const bool newsEndsASentence = std::string_view(".!?").find(words.marks[newsEnd - 1]) != std::string_view::npos;
    std::string thing = !ofTheirs.empty()   ? ofTheirs
                        : newsEndsASentence ? std::string()
                                            : phraseFrom(words, newsEnd, 3, true);
    for (const Phrase article : cues<"notOfTheirThing">()) {
        thing = withoutPrefix(thing, std::string(article.word(0)) + " ");
    }
    for (const std::string& possessive : wordSet<"possessives">()) thing = withoutPrefix(thing, possessive + " ");
    if (thing.empty() || wordSet<"possessives">().contains(thing)) return person;
    return person + (person.ends_with('s') ? "'" : std::string(onlyOf<"possessiveEnding">())) + " " + thing;
}

std::string MessageReader::herNews(const RelayWords& words, const News& news) const {
    const std::size_t afterNews = news.at + news.cue->size();
    // News told of him or her names what was theirs: "he broke his hip" is about his hip.
    if (wordSet<"possessives">().contains(news.cue->lastWord())) {
        if (std::string thing = phraseFrom(words, afterNews, 3, false); !thing.empty()) {
            return std::string(news.cue->lastWord()) + " " + thing;
        }
    }
    if (!news.named.empty()) return news.named;
    if (const auto [mine, phrase] = herOwnIn(words, news); !phrase.empty()) {
        // "My day was lovely, I bought peaches" names no news of a day: the news is said without it.
        return wordSet<"greetingTimes">().contains(phrase) ? "" : saidBackOf(mine) + " " + phrase;
    }
    // News of "a puppy" is about the puppy.
    std::string phrase = phraseFrom(words, afterNews, 3, true);
    for (const auto& [article, definite] : pairs<"ofTheThing">()) {
        if (phrase.starts_with(article + " ")) phrase.replace(0, article.size(), definite);
    }
    return phrase;
}

std::pair<std::string, std::string> MessageReader::herOwnIn(const RelayWords& words, const News& news) const {
    // The "my" nearest before the news, or the first after it: "my cat knocked a plant off, then my train got
    // cancelled" is about the train, and "I failed my exam" about the exam.
    const auto isMy = [this](const std::string& word) { return wordSet<"herThing">().contains(word); };
    auto my = std::ranges::find_if(words.words, isMy);
    for (auto before = my; before != words.words.end() && before - words.words.begin() < static_cast<long>(news.at);
         before = std::find_if(before + 1, words.words.end(), isMy)) {
        my = before;
    }
    // But a thing named right after the news, before her "my", is what it is about: "I finally saw the Andromeda
    // galaxy with my own eyes".
    const std::size_t afterNews = news.at + news.cue->size();
    const bool thingFirst = my != words.words.end() && my - words.words.begin() > static_cast<long>(afterNews) &&
                            afterNews < words.size() && wordSet<"articles">().contains(words.words[afterNews]);
    if (my == words.words.end() || thingFirst) return {};
    const auto at = static_cast<std::size_t>(my - words.words.begin());
    // Up to the news: "my fingers hurt" is about your fingers.
    const std::size_t longest = at < news.at ? std::min<std::size_t>(3, news.at - at - 1) : 3;
    return {*my, phraseFrom(words, at + 1, longest, false)};
}

std::size_t MessageReader::thingDoneFrom(const RelayWords& words, std::size_t from) const {
    // Past who it is done for and how much of it: "made myself a massive bowl of ramen", "cooked way too much pasta".
    const auto is = [&](std::size_t at, const WordSet& any) {
        return at < words.size() && any.contains(words.words[at]);
    };
    if (is(from, wordSet<"doneFor">()) && from + 1 < words.size() && !words.endsClause(from)) ++from;
    std::size_t amount = from;
    if (is(amount, wordSet<"farMore">())) ++amount;
    if (is(amount, wordSet<"more">())) ++amount;
    if (is(amount, wordSet<"muchOf">()))
        return amount + 1 < words.size() && !words.endsClause(amount) ? amount + 1 : from;
    return from;
}

std::string MessageReader::activityOf(const RelayWords& words) const {
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (!isADoing(words, at) || !doneByHer(words, at)) continue;
        if (const std::optional<std::string> object = thingDoneAt(words, at)) {
            return object->empty() ? words.words[at] : words.words[at] + " " + *object;
        }
    }
    for (const Phrase cue : cues<"activity">()) {
        // Done by the player: "I made pasta", "just finished a run", not "he made half of them up".
        const std::size_t at = words.find(cue);
        const bool byThePlayer = at != std::string::npos &&
                                 (at <= firstAfterLeadIns(words) || wordSet<"me">().contains(words.words[at - 1]) ||
                                  wordSet<"doingSubject">().contains(words.words[at - 1]));
        if (!byThePlayer) continue;
        if (std::string phrase = phraseFrom(words, thingDoneFrom(words, at + cue.size()), 3, true); !phrase.empty()) {
            return phrase;
        }
    }
    return {};
}

bool MessageReader::isADoing(const RelayWords& words, std::size_t at) const {
    const std::string& word = words.words[at];
    if (word.size() < 5 || !hasEnding(word, onlyOf<"doingEnding">()) || wordSet<"notDoing">().contains(word))
        return false;
    // Nor is what she feels, is or looks for a thing she does: "i'm looking for something serious", "i'm having
    // fun", "i'm bad at flirting", "running out of things to say".
    if (std::ranges::any_of(cues<"notActivity">(), [&](const Phrase& cue) {
            const std::size_t from = at >= cue.size() ? at - cue.size() : 0;
            const std::size_t found = words.find(cue, from);
            return found == at || (found != std::string::npos && found + cue.size() == at);
        })) {
        return false;
    }
    // "I love surfing" says what the player likes, not what they are doing, and "not having her around" or "I've
    // never been surfing" what she is not.
    if (at > 0 && wordSet<"liking">().contains(words.words[at - 1])) return false;
    const auto before = [&](std::size_t reach, const WordSet& set) {
        return std::any_of(words.words.begin() + static_cast<long>(at >= reach ? at - reach : 0),
                           words.words.begin() + static_cast<long>(at),
                           [&set](const std::string& word) { return set.contains(word); });
    };
    // Nor what she only should be doing: "rn im supposed to be studying for a stats exam but im here instead".
    return !before(3, wordSet<"shouldBe">()) && !before(2, wordSet<"negations">());
}

bool MessageReader::doneByHer(const RelayWords& words, std::size_t at) const {
    // Or opens a clause of a message of hers: "I'm out on the porch with a glass of red, listening to the
    // crickets".
    // But not where another does it: "my landlord just told me he's selling the building".
    const auto lookBack = words.words.begin() + static_cast<long>(at >= 4 ? at - 4 : 0);
    const auto doing = words.words.begin() + static_cast<long>(at);
    const auto lastOther =
        std::find_if(std::make_reverse_iterator(doing), std::make_reverse_iterator(lookBack),
                     [this](const std::string& before) { return wordSet<"others">().contains(before); });
    const auto from = lastOther.base();
    const bool byThePlayer = at == 0 || (words.endsClause(at - 1) && holdsAnyOf(words, wordSet<"me">())) ||
                             (from == lookBack && std::any_of(from, doing, [this](const std::string& before) {
                                  return wordSet<"doingSubject">().contains(before);
                              }));
    // "if you were the one teaching" is what the character does.
    const bool byThem = std::any_of(
        lookBack, doing, [this](const std::string& before) { return wordSet<"youSubject">().contains(before); });
    // Nor is what she does to the character ("i'm judging you a little"), nor what is done at her: "my day was
    // mostly cats screaming at me".
    const bool toThem = (at + 1 < words.size() && wordSet<"you">().contains(words.words[at + 1])) ||
                        (at + 2 < words.size() && wordSet<"places">().contains(words.words[at + 1]) &&
                         wordSet<"you">().contains(words.words[at + 2]));
    const bool atHer = at + 2 < words.size() && wordSet<"places">().contains(words.words[at + 1]) &&
                       wordSet<"me">().contains(words.words[at + 2]) &&
                       (at + 3 == words.size() || words.endsClause(at + 2));
    return byThePlayer && !byThem && !toThem && !atHer;
}

std::optional<std::string> MessageReader::thingDoneAt(const RelayWords& words, std::size_t at) const {
    // "planning this trip" plans the trip.
    const bool pointedAt =
        at + 1 < words.size() && !words.endsClause(at) && wordSet<"pointing">().contains(words.words[at + 1]);
    std::string object =
        pointedAt ? phraseFrom(words, at + 2, 3, false) : phraseFrom(words, thingDoneFrom(words, at + 1), 3, true);
    if (pointedAt && !object.empty()) object = words.words[at + 1] + " " + object;
    // Or where it is done: "sitting on your balcony", "looking at swimsuits", "listening to a lot of jazz".
    if (object.empty() && at + 1 < words.size() && !words.endsClause(at) &&
        wordSet<"places">().contains(words.words[at + 1])) {
        std::size_t from = at + 2;
        if (from + 2 < words.size() && wordSet<"articles">().contains(words.words[from]) &&
            wordSet<"smallAmounts">().contains(words.words[from + 1]) &&
            wordSet<"amountOf">().contains(words.words[from + 2])) {
            from += 3;
        }
        if (std::string place = phraseFrom(words, from, 2, true); !place.empty()) {
            object = words.words[at + 1] + " " + place;
        }
    }
    // What is done may be what the clause is about, not what she is doing: "talking to a surfer is an upgrade".
    const std::size_t next = at + 1 + RelayWords::of(object, spelling_).size();
    if (!object.empty() && next < words.size() && !words.endsClause(next - 1) &&
        wordSet<"isOrSeems">().contains(words.words[next])) {
        return std::nullopt;
    }
    return object;
}

std::string MessageReader::toldOf(const RelayWords& message) const {
    // "I actually play a little piano" tells as much as "I play piano".
    const RelayWords words = without(message, cues<"tellingFillers">());
    for (const Phrase cue : cues<"tellsOfHerself">()) {
        for (std::size_t at = words.find(cue); at != std::string::npos; at = words.find(cue, at + 1)) {
            std::size_t from = at + cue.size();
            if (from >= words.size() || wordSet<"notTold">().contains(words.words[from])) continue;
            // "I'm a nurse" names a nurse; "I play a little piano" names piano, and "I'm a bit tired" nothing.
            const bool cueNamesOne = wordSet<"articles">().contains(cue.lastWord());
            if (cueNamesOne && wordSet<"smallAmounts">().contains(words.words[from])) continue;
            // "I work at a vet clinic" names a vet clinic.
            if (!cueNamesOne && wordSet<"phraseEnd">().contains(cue.lastWord())) {
                if (std::string place = phraseFrom(words, from, 3, true); !place.empty()) return place;
                continue;
            }
            while (!cueNamesOne && from < words.size() &&
                   (wordSet<"articles">().contains(words.words[from]) ||
                    wordSet<"smallAmounts">().contains(words.words[from]))) {
                ++from;
            }
            const std::string thing = phraseFrom(words, from, 3, false);
            if (thing.empty()) continue;
            return cueNamesOne ? std::string(cue.lastWord()) + " " + thing : thing;
        }
    }
    return {};
}

MessageReader::Message MessageReader::wordsAndParts(std::string_view text) const {
    Message message{.text = text, .words = RelayWords::of(text, spelling_)};
    for (const Sentence& sentence : host::partsOf(text, kSentenceEnds, spelling_)) {
        message.sentences.push_back({sentence.text, sentence.asks, RelayWords::of(sentence.text, spelling_)});
    }
    for (const Sentence& clause : host::partsOf(text, kClauseEnds, spelling_)) {
        message.clauses.push_back({clause.text, clause.asks, RelayWords::of(clause.text, spelling_)});
    }
    return message;
}

MessageReader::Message MessageReader::split(std::string_view text) const {
    Message message = wordsAndParts(text);
    const RelayWords& words = message.words;
    message.first = firstAfterLeadIns(words);
    message.question = isQuestion(message, words);
    message.toThem = holdsAnyOf(words, wordSet<"you">());
    message.fromThePlayer = isFromThePlayer(message);
    // "what time do you go to bed?" asks of the character's night.
    message.asksWhat = message.first < words.size() && asksWhich(words.words[message.first]);
    // What the message says, without what it asks: the praise and the news are there.
    message.said = statementsOf(message);
    // "I'm terrible at balance" is no news.
    message.told = without(statementsOf(message, true), cues<"notNews">());
    for (const Part& sentence : message.sentences) {
        if (sentence.asks || opensAsAQuestion(sentence.words)) message.asked += std::string(sentence.text) + ". ";
    }
    message.asking = RelayWords::of(message.asked, spelling_);
    // Two things offered are no rudeness, though one of them would be: "were you a cool kid or a weird one?"
    if (message.question) message.choice = optionsOf(message, false);
    message.tone = toneOf(message);
    message.invites = invitesIn(message);
    return message;
}

bool MessageReader::isFromThePlayer(const Message& message) const {
    const RelayWords& words = message.words;
    const std::size_t first = message.first;
    // The player tells it, of herself or of someone she knows ("he broke his hip"), or with the "I" left out of one of
    // its clauses: "hii. not much, just lying in bed".
    const bool subjectDropped = std::ranges::any_of(message.clauses, [this](const Part& clause) {
        const std::size_t at = firstAfterLeadIns(clause.words);
        return at < clause.words.size() && wordSet<"droppedSubject">().contains(clause.words.words[at]);
    });
    // "watching netflix", "eating cereal in bed", but not "teaching surfing sounds like the best job ever".
    const bool doingAlone = words.size() <= kDoingAloneAtMost && first < words.size() &&
                            words.words[first].size() > 4 && hasEnding(words.words[first], onlyOf<"doingEnding">()) &&
                            !wordSet<"notDoing">().contains(words.words[first]);
    return holdsAnyOf(words, wordSet<"me">()) || holdsAnyOf(words, wordSet<"others">()) || subjectDropped || doingAlone;
}

MessageReader::Tone MessageReader::toneOf(const Message& message) const {
    const RelayWords& words = message.words;
    const bool question = message.question;
    Tone tone;
    // "Is that a dumb question" is not rude, nor "kind of" kind.
    const RelayWords forRudeness = without(words, cues<"notRude">());
    const RelayWords saidForRudeness = without(message.said, cues<"notRude">());
    const RelayWords forKindness = without(words, cues<"notKind">());
    tone.rude = message.toThem && holdsAffirmed(message.choice.empty() ? forRudeness : saidForRudeness,
                                                cues<"rudeness">(), &tone.rudenessDenied);
    tone.kind = isKind(message, forKindness, &tone.kindnessDenied);
    // Boredom is rude unless it is of the player's own things: "my job is so boring".
    // Said, not asked: "the surf talk is kinda boring me. tell me something else".
    // And of what she is, where she calls it boring and not herself bored: "i'm a software engineer, very boring".
    // And of her job or pastime, as she tells it: "i work at a bank and its so boring".
    const bool ofHers = holdsAnyOf(words, wordSet<"herThing">()) || !toldOf(words).empty() ||
                        (holdsAnyOf(words, wordSet<"me">()) && !holdsAnyOf(words, wordSet<"ofWhatWasSaid">()) &&
                         !holdsAnyOf(words, wordSet<"feelingBored">()));
    tone.bored = !ofHers && holdsAffirmed(saidForRudeness, cues<"boredom">());
    // What is rude alone is rude in a question only where it opens it ("who cares?"), not in a list: "aliens, fate,
    // whatever?"
    tone.rudeAlone = std::ranges::any_of(cues<"rudenessAlone">(), [&](const Phrase& cue) {
        const std::size_t at = forRudeness.find(cue);
        return at != std::string::npos && !byAnother(forRudeness, at) &&
               (!question || at <= 1 || saidForRudeness.holds(cue));
    });
    // Praise before a tease is kind teasing: "ok ur kinda cute for a space nerd".
    tone.praisedFirst = tone.kind && tone.rude &&
                        firstOf(cues<"compliment">(), without(forKindness, cues<"tellingFillers">())) <
                            firstOf(cues<"rudeness">(), forRudeness);
    return tone;
}

bool MessageReader::isKind(const Message& message, const RelayWords& forKindness, bool* denied) const {
    const bool question = message.question;
    // "Nice, tell me about your telescope": a word of praise before a comma says nothing of the character.
    const std::size_t praiseFrom = opensWithAWordAlone(message.text) ? 1 : 0;
    // Nor do the words said for colour part praise from its cue: "you're really sweet", "sounds like a really
    // balanced life".
    const auto kindIn = [&](const RelayWords& in, std::size_t from) {
        return std::ranges::any_of(std::array{in, without(in, cues<"tellingFillers">())},
                                   [&](const RelayWords& praise) {
                                       return (holdsAnyOf(praise, wordSet<"you">()) &&
                                               holdsAffirmed(praise, cues<"compliment">(), denied, from)) ||
                                              holdsAffirmed(praise, cues<"complimentAlone">(), denied);
                                   });
    };
    if (!question) return kindIn(forKindness, praiseFrom);
    // A question is kind where it opens as praise does ("has anyone told you ..."), or where another of its
    // sentences praises: "your voice note?? your voice is so soothing".
    // But praise before a question of the character's own is its preface: "you seem nice. do you ever worry about
    // anything?" asks.
    // Of its last clause: "Be honest, do you actually play guitar well or do you just look good holding one."
    const RelayWords lastAsked = message.clauses.empty() ? RelayWords{} : message.clauses.back().words;
    // And so is praise before a question of what the character said: "you fixed a guitar for a kid? that's sweet. what
    // was wrong with it"
    const std::size_t lastFirst = firstAfterLeadIns(lastAsked);
    const bool asksOfThem = !message.sentences.empty() && opensAsAQuestion(lastAsked) &&
                            (holdsAnyOf(lastAsked, wordSet<"you">()) ||
                             (lastFirst < lastAsked.size() && asksWhich(lastAsked.words[lastFirst])));
    // Praise that asks only by its marks is praise: "seriously your smile in that second pic?? unfair".
    const bool clauseAsks =
        std::ranges::any_of(message.clauses, [this](const Part& clause) { return opensAsAQuestion(clause.words); });
    const bool praisedAsking = holdsAny(message.words, cues<"complimentQuestions">()) || (!clauseAsks && !asksOfThem);
    return (praisedAsking && kindIn(forKindness, 0)) ||
           (kindIn(without(message.said, cues<"notKind">()), 0) && !asksOfThem);
}

bool MessageReader::invitesIn(const Message& message) const {
    const RelayWords& words = message.words;
    // "We could grab tacos after", "you should show me Saturn sometime": a plan proposed needs no question mark. Asked,
    // it is proposed in what asks: not "is fixing guitars hard? my strings keep going out of tune".
    const bool openingInvites = !words.empty() && wordSet<"invitingOpenings">().contains(words.words.front());
    const bool proposes = (message.question && holdsAny(message.asking, cues<"invitation">())) ||
                          (openingInvites && holdsAny(words, cues<"invitation">()));
    // "Did you always want to do this?" asks of the past, and proposes nothing.
    return !holdsAny(words, cues<"notInvitation">()) && (holdsAny(words, cues<"invitationAlone">()) || proposes);
}

bool MessageReader::asksAFactIn(const Message& message) const {
    const RelayWords& words = message.words;
    // "Do you teach kids or adults?" asks what is so of the character, not which it would pick, and it answers from its
    // life; "do you prefer sunrise or sunset?" and "are you a cat or a dog person?" ask it to pick.
    // Asked as it would be told, it asks a fact too: "u teach surfing? like to kids or adults or what".
    // It is the sentence that offers the two things that asks: "My bass buzzes. Is that a me problem or a bass
    // problem?"
    const auto offering = std::ranges::find_if(message.sentences, [this](const Part& sentence) {
        return holdsAnyOf(sentence.words, wordSet<"betweenTwo">());
    });
    const RelayWords& offered = offering == message.sentences.end() ? words : offering->words;
    const auto asksAsAFact = [this](const RelayWords& asked, std::size_t at) {
        return at < asked.size() && (wordSet<"askingAFact">().contains(asked.words[at]) ||
                                     wordSet<"youSubject">().contains(asked.words[at]));
    };
    return (message.toThem || message.chat.aboutThemselves) &&
           (asksAsAFact(words, message.first) || asksAsAFact(offered, firstAfterLeadIns(offered))) &&
           !holdsAny(words, cues<"preferring">());
}

// The stages of a reading, in their order: the first whose test holds gives the kind. Each test is of one thing that
// a message may do; where two could, the earlier says what the message is.
const MessageReader::Stage MessageReader::kStages[] = {
    {MessageKind::Goodbye, &MessageReader::saysGoodbye},
    {MessageKind::Greeting, &MessageReader::onlyGreets},
    {MessageKind::Statement, &MessageReader::tellsARiddle},
    {MessageKind::Greeting, &MessageReader::greetsAndAsksHowTheyAre},
    {MessageKind::Rudeness, &MessageReader::isRude},
    {MessageKind::Compliment, &MessageReader::praises},
    {MessageKind::Unknowable, &MessageReader::asksASum},
    {MessageKind::AboutThem, &MessageReader::guessesAtThem},
    {MessageKind::BadNews, &MessageReader::tellsBadNews},
    {MessageKind::GoodNews, &MessageReader::tellsGoodNews},
    {MessageKind::Unknowable, &MessageReader::playsAGuessingGame},
    {MessageKind::AboutThem, &MessageReader::asksTheirQuestionBack},
    {MessageKind::Greeting, &MessageReader::asksHowTheyAre},
    {MessageKind::AboutThem, &MessageReader::asksOfTheirLife},
    {MessageKind::Unknowable, &MessageReader::asksWhatTheyCannotKnow},
    {MessageKind::Choice, &MessageReader::offersTwoPlans},
    {MessageKind::Invitation, &MessageReader::invites},
    {MessageKind::Invitation, &MessageReader::proposesATime},
    {MessageKind::AboutThem, &MessageReader::asksWhichIsSoOfThem},
    {MessageKind::Choice, &MessageReader::asksThemToChoose},
    {MessageKind::AboutThem, &MessageReader::asksOfThem},
    {MessageKind::Unknowable, &MessageReader::asksWhatOnlyTheyWouldKnow},
    {MessageKind::Statement, &MessageReader::reactsByAsking},
    {MessageKind::Question, &MessageReader::asks},
    {MessageKind::Choice, &MessageReader::namesTwoThings},
    {MessageKind::Activity, &MessageReader::tellsOfHerself},
    {MessageKind::Activity, &MessageReader::tellsWhatSheDoes},
    {MessageKind::Greeting, &MessageReader::greetsAndTells},
    {MessageKind::Statement, &MessageReader::tells},
};

const MessageReader::Revision MessageReader::kRevisions[] = {
    {std::nullopt, MessageKind::OfferedAnswer, &MessageReader::isAnOfferedAnswer},
    {MessageKind::AboutThem, MessageKind::Greeting, &MessageReader::asksBackAtOnce},
    {MessageKind::AboutThem, MessageKind::Greeting, &MessageReader::asksBackOfNothing},
    {MessageKind::Question, MessageKind::AboutThem, &MessageReader::asksOfTheirOwn},
    {MessageKind::Unknowable, MessageKind::AboutThem, &MessageReader::asksWhatTheirOwnKnows},
    {MessageKind::Greeting, MessageKind::Statement, &MessageReader::greetsAndTellsOfATopic},
    {MessageKind::Rudeness, MessageKind::Statement, &MessageReader::answersTheOpeningShortly},
    {MessageKind::Statement, MessageKind::GuessAnswered, &MessageReader::answersTheGuess},
    {std::nullopt, MessageKind::GuessAnswered, &MessageReader::saysWhetherTheGuessWasRight},
};

MessageReading MessageReader::read(std::string_view text, const ChatSoFar& chat) const {
    Message message = split(text);
    message.chat = chat;
    return read(message);
}

MessageReading MessageReader::read(const Message& message) const {
    MessageReading reading;
    for (const auto& [kind, test] : kStages) {
        if (std::optional<MessageReading> found = (this->*test)(message)) {
            reading = *std::move(found);
            reading.kind = kind;
            break;
        }
    }
    reading.unrevised = reading.kind;
    for (const auto& [from, to, test] : kRevisions) {
        if ((!from || reading.kind == *from) && (this->*test)(message, reading)) reading.kind = to;
    }
    return reading;
}

using Found = std::optional<MessageReading>;

Found MessageReader::saysGoodbye(const Message& message) const {
    const RelayWords& words = message.words;
    const std::size_t first = message.first;
    // "Night Kai, thanks for the laughs", but not "night shifts are the worst".
    const bool saysGoodbyeFirst =
        first < words.size() && wordSet<"goodbyeOpenings">().contains(words.words[first]) &&
        RelayWords::of(message.text.substr(0, message.text.find_first_of(",.!?")), spelling_).size() <= first + 2;
    const bool goodbyeSaid = holdsAny(words, cues<"goodbye">()) && !(message.asksWhat && opensAsAQuestion(words));
    if (goodbyeSaid || saysGoodbyeFirst || leaves(message.text)) return MessageReading{};
    return {};
}

Found MessageReader::onlyGreets(const Message& message) const {
    if (isGreetingOnly(message.words)) return MessageReading{};
    return {};
}

Found MessageReader::tellsARiddle(const Message& message) const {
    if (asksARiddle(message)) return MessageReading{.riddle = true};
    return {};
}

Found MessageReader::greetsAndAsksHowTheyAre(const Message& message) const {
    // "Hi Juno! So glad we matched, your profile made me laugh. How has your day been?" greets first of all.
    if (opensWithAGreeting(message) && asksHowTheyAre(message.words)) return MessageReading{};
    return {};
}

Found MessageReader::isRude(const Message& message) const {
    const Tone& tone = message.tone;
    const bool kindnessDenied = message.toThem && !message.question && tone.kindnessDenied && !tone.kind;
    if ((tone.rude && !tone.praisedFirst) || tone.bored || tone.rudeAlone || kindnessDenied) return MessageReading{};
    return {};
}

Found MessageReader::praises(const Message& message) const {
    const bool rudenessDenied = message.toThem && !message.question && message.tone.rudenessDenied;
    if (message.tone.kind || rudenessDenied) return MessageReading{};
    return {};
}

Found MessageReader::asksASum(const Message& message) const {
    // A sum is asked whatever else is said: "what's 17 times 23? my calculator died".
    // Typed without a question mark too: "ok rapid fire whats 9 x 8".
    const bool asking = message.question || holdsAnyOf(message.words, wordSet<"questionOpenings">());
    if (asking && sums_.asks(message.text, message.words, message.asksWhat)) {
        return MessageReading{.about = sums_.resultOf(message.text), .beyondThem = true};
    }
    return {};
}

Found MessageReader::guessesAtThem(const Message& message) const {
    // A guess at the character asks whether it is so: "lemme guess ur like 27", "you must be a morning person", and
    // is no news: "i bet you've broken a lot of hearts".
    if (!message.question && message.toThem && holdsAny(message.said, cues<"guessesOfThem">())) {
        return MessageReading{};
    }
    return {};
}

/// Where the news is in what was told, by the first of its cues, and of two there the longer: "my best friend just got
/// engaged and i'm gonna cry" is good news, and so is "he lost his first tooth".
std::pair<std::size_t, long> MessageReader::newsAt(const RelayWords& told, const NewsCues& cues) {
    std::pair<std::size_t, long> first{std::string::npos, 0};
    for (const Phrase cue : cues.cues) {
        if (const std::size_t at = told.find(cue); at != std::string::npos) {
            first = std::min(first, std::pair{at, -static_cast<long>(cue.size())});
        }
    }
    return first;
}

bool MessageReader::tellsNews(const Message& message) const {
    // News comes first, even where a question follows it: "I had a terrible day, how was yours?" But a question
    // holds none: "who won the cup final?"
    // What it proposes before it tells anything is an invitation: "we should get tacos sometime when im not dead
    // tired".
    const RelayWords opening = message.sentences.empty() ? RelayWords{} : message.sentences.front().words;
    const bool invitesFirst =
        message.invites && (holdsAny(opening, cues<"invitationAlone">()) || holdsAny(opening, cues<"invitation">()));
    // A few words that say nothing of "you", nor of what was said ("that sounds sick"), are hers too: "ugh long day at
    // work".
    constexpr std::size_t kToldAloneAtMost = 8;
    const bool toldAlone = !message.toThem && !holdsAnyOf(message.words, wordSet<"ofWhatWasSaid">()) &&
                           message.words.size() <= kToldAloneAtMost;
    return (message.fromThePlayer || toldAlone) && !opensAsAQuestion(message.words) && !invitesFirst;
}

Found MessageReader::tellsBadNews(const Message& message) const {
    const auto bad = newsAt(message.told, newsCues<"badNews">());
    if (bad.first == std::string::npos || bad > newsAt(message.told, newsCues<"goodNews">()) || !tellsNews(message)) {
        return {};
    }
    return MessageReading{.about = aboutOf(message.told, newsCues<"badNews">())};
}

Found MessageReader::tellsGoodNews(const Message& message) const {
    if (newsAt(message.told, newsCues<"goodNews">()).first == std::string::npos || !tellsNews(message)) return {};
    return MessageReading{.about = aboutOf(message.told, newsCues<"goodNews">())};
}

Found MessageReader::playsAGuessingGame(const Message& message) const {
    // "Bet you can't guess my middle name": a game, with or without a question mark.
    if (holdsAny(message.words, cues<"guessing">())) return MessageReading{.beyondThem = true};
    return {};
}

Found MessageReader::asksTheirQuestionBack(const Message& message) const {
    // "I'm good, how about you?" asks the character's own question back.
    if (endsWith(message, cues<"askingBack">(), false)) return MessageReading{.asksBack = true};
    return {};
}

Found MessageReader::asksHowTheyAre(const Message& message) const {
    // A greeting that asks how the character is wins over anything else in it but news.
    if (asksHowTheyAre(message.words)) return MessageReading{};
    return {};
}

Found MessageReader::asksOfTheirLife(const Message& message) const {
    // "Would you like to get coffee on Sunday, after your surf?" invites, though it speaks of the character's day;
    // "what made you want to surf?" asks.
    // Of its own life too, what it would pick is a choice: "would you rather surf with sharks or play to an empty
    // room?"
    const bool asksWhatNotHow =
        message.asksWhat && !wordSet<"askingHow">().contains(message.words.words[message.first]);
    if (message.question && message.chat.aboutThemselves && (message.choice.empty() || asksAFactIn(message)) &&
        (!message.invites || asksWhatNotHow)) {
        return MessageReading{};
    }
    return {};
}

Found MessageReader::asksWhatTheyCannotKnow(const Message& message) const {
    // Of what it asks, not of what it tells first: "I just got home from marking spelling tests. Can you see the
    // rings?"
    if (message.question && holdsAny(message.asking, cues<"unknowable">())) return MessageReading{.beyondThem = true};
    return {};
}

Found MessageReader::offersTwoPlans(const Message& message) const {
    // Two things offered are a choice, even where one is a plan: "staying in or going out?"
    const bool offersAPlan =
        message.choice.size() == 2 && std::ranges::any_of(message.choice, [this](const std::string& option) {
            const RelayWords words = RelayWords::of(option, spelling_);
            return holdsAny(words, cues<"invitation">()) || holdsAny(words, cues<"invitationAlone">());
        });
    if (offersAPlan) return MessageReading{.options = message.choice};
    return {};
}

Found MessageReader::invites(const Message& message) const {
    if (message.invites) return MessageReading{};
    return {};
}

Found MessageReader::proposesATime(const Message& message) const {
    if (namesAPlan(message.words, message.question)) return MessageReading{};
    return {};
}

Found MessageReader::asksWhichIsSoOfThem(const Message& message) const {
    if (message.question && !message.choice.empty() && asksAFactIn(message)) return MessageReading{};
    return {};
}

Found MessageReader::asksThemToChoose(const Message& message) const {
    if (message.question && !message.choice.empty()) return MessageReading{.options = message.choice};
    return {};
}

Found MessageReader::asksOfThem(const Message& message) const {
    if (message.question && message.toThem) return MessageReading{};
    return {};
}

Found MessageReader::asksWhatOnlyTheyWouldKnow(const Message& message) const {
    if (message.question && holdsAny(message.words, cues<"unknowableUnlessAboutThem">())) return MessageReading{};
    return {};
}

Found MessageReader::reactsByAsking(const Message& message) const {
    // A reaction of a word or two is no question to answer: "5am?? absolutely not" wants no "no idea", nor the hour
    // again, but what the character says to her take on it.
    if (!message.question || !asksOnlyAWordOrTwo(message)) return {};
    return MessageReading{.reaction = true, .hers = message.fromThePlayer && !message.toThem};
}

Found MessageReader::asks(const Message& message) const {
    if (!message.question) return {};
    return MessageReading{.hers = message.fromThePlayer && !message.toThem};
}

Found MessageReader::namesTwoThings(const Message& message) const {
    // "Cats or dogs", "moon or sun. you have to pick".
    if (std::vector<std::string> options = optionsOf(message, true); !options.empty()) {
        return MessageReading{.options = std::move(options)};
    }
    return {};
}

Found MessageReader::tellsOfHerself(const Message& message) const {
    // What she tells of herself is taken up as what she does: "A nurse! ..."
    if (!message.fromThePlayer) return {};
    if (std::string told = toldOf(message.words); !told.empty()) {
        return MessageReading{.about = std::move(told), .ofHerself = true};
    }
    return {};
}

Found MessageReader::tellsWhatSheDoes(const Message& message) const {
    if (!message.fromThePlayer) return {};
    if (std::string doing = activityOf(message.words); !doing.empty()) {
        return MessageReading{.about = std::move(doing)};
    }
    return {};
}

Found MessageReader::greetsAndTells(const Message& message) const {
    // "Hello Kai. Sorry in advance if I'm quiet tonight."
    if (opensWithAGreeting(message)) return MessageReading{.tells = true};
    return {};
}

Found MessageReader::tells(const Message& message) const {
    return MessageReading{.hers = message.fromThePlayer && !message.toThem};
}

bool MessageReader::isAnOfferedAnswer(const Message& message, MessageReading&) const {
    // One of the answers that the character offered is met with the reaction written for it, whatever it says; what
    // it says stays in the reading: "Not great, long day" tells bad news.
    return message.chat.offeredAnswer;
}

bool MessageReader::asksBackAtOnce(const Message& message, MessageReading& reading) const {
    // Asked back at once, it asks what the opening line asked: how the character's day was, what it is up to.
    return reading.asksBack && message.chat.first;
}

bool MessageReader::asksBackOfNothing(const Message& message, MessageReading& reading) const {
    // A question back of nothing that the character asked of ("How was your day?") is a how-are-you.
    return reading.asksBack && message.chat.askedBackOfNothing;
}

bool MessageReader::asksOfTheirOwn(const Message& message, MessageReading&) const {
    // A question about what is the character's own (its bakery, its seal) is a question about the character.
    return message.chat.ofTheirOwn;
}

bool MessageReader::asksWhatTheirOwnKnows(const Message& message, MessageReading& reading) const {
    // And one that it knows: the astronomer knows how far away the moon is, though not who won the cup final.
    return message.chat.ofTheirOwn && !reading.beyondThem;
}

bool MessageReader::greetsAndTellsOfATopic(const Message& message, MessageReading& reading) const {
    // A greeting that tells something is answered for what it tells, where that has a topic: "yo. day was whatever".
    return reading.tells && message.chat.tellsOfATopic;
}

bool MessageReader::answersTheOpeningShortly(const Message& message, MessageReading& reading) const {
    // The first message answers the opening line ("How was your day?"): "meh" and "kind of boring" are of her day,
    // not of the chat, but "who cares about waves" is rude.
    constexpr std::size_t kOfTheDayAtMost = 4;
    const RelayWords& words = message.words;
    reading.answersTheOpening =
        message.chat.first && !message.toThem && words.size() <= kOfTheDayAtMost && !opensAsAQuestion(words);
    return reading.answersTheOpening;
}

bool MessageReader::answersTheGuess(const Message& message, MessageReading&) const {
    // What is told after it guessed answers the guess, where it opens short or gives a number ("lol nope. leo
    // obviously", "Electrician. Thirty years. Knees are shot.", "im 31 and a half"), and so does anything that says
    // whether it was right: "yes!! how did you know". But "skipped my 9am lecture again lmao" goes on with her own
    // news.
    constexpr std::size_t kTruthToldAtMost = 5, kTruthOpensAtMost = 3;
    const RelayWords& words = message.words;
    std::size_t opensWith = 0;
    while (opensWith < words.size() && !words.endsClause(opensWith)) ++opensWith;
    const bool givesANumber = std::ranges::any_of(words.words, isDigits);
    const bool tellsTheTruth = words.size() <= kTruthToldAtMost || opensWith < kTruthOpensAtMost || givesANumber;
    return message.chat.guessWaiting && tellsTheTruth;
}

bool MessageReader::saysWhetherTheGuessWasRight(const Message& message, MessageReading& reading) const {
    // Whatever else it is, a message that names what the character has a line for after a guess answers it: "yes!!
    // how did you know". But an answer that the character offered gets the reaction written for it; and the question
    // asked back of what she told wants its answer: "not really, i'm a virgo. you?" asks the character's sign.
    const bool asksBackOfWhatSheTold = reading.kind == MessageKind::AboutThem && reading.asksBack;
    return reading.kind != MessageKind::OfferedAnswer && !asksBackOfWhatSheTold && message.chat.guessWaiting &&
           message.chat.namesAnAnswerToTheGuess;
}

}  // namespace host
