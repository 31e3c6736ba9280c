#include "host/server/AIRelayCharacter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace host {
namespace {

std::vector<std::string> strings(const ValueVector& values) {
    std::vector<std::string> texts;
    for (const Value& value : values) {
        if (value.getType() == Value::Type::String) texts.push_back(value.asString());
    }
    return texts;
}

std::vector<RelayWords> keywordsOf(const std::vector<std::string>& texts, const Spelling& spelling) {
    std::vector<RelayWords> keywords;
    for (const std::string& text : texts) {
        if (RelayWords words = RelayWords::of(text, spelling); !words.empty()) keywords.push_back(std::move(words));
    }
    return keywords;
}

/// Whether the text holds a saying of the line: its parts around each "{...}", in their order.
bool holdsASayingOf(std::string_view said, std::string_view line) {
    while (!line.empty()) {
        const std::size_t open = std::min(line.find('{'), line.size());
        const std::size_t at = open == 0 ? 0 : said.find(line.substr(0, open));
        if (at == std::string_view::npos) return false;
        said.remove_prefix(at + open);
        const std::size_t close = line.find('}', open);
        if (close == std::string_view::npos) return true;
        line.remove_prefix(close + 1);
    }
    return true;
}

/// Where the sentences of a text begin, and its end: a text said may be two lines, "Count me in. Saturn's up."
std::vector<std::size_t> sentenceStartsOf(std::string_view text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t at = 1; at + 1 < text.size(); ++at) {
        if (text[at] == ' ' && std::string_view(".!?").find(text[at - 1]) != std::string_view::npos) {
            starts.push_back(at + 1);
        }
    }
    starts.push_back(text.size() + 1);
    return starts;
}

using Said = AIRelayCharacter::Said;
using Line = AIRelayCharacter::Line;
using Lines = AIRelayCharacter::Lines;

/// The lines for which the test holds.
template <typename Test>
Lines linesWhere(const Lines& lines, const Test& test) {
    Lines these;
    std::ranges::copy_if(lines, std::back_inserter(these), test);
    return these;
}

/// One of the lines not said yet; none when every one was.
std::optional<Line> pickFresh(const Lines& lines, const Said& saidBefore, unsigned pick) {
    Lines fresh;
    std::ranges::copy_if(lines, std::back_inserter(fresh), [&saidBefore](Line line) { return !saidBefore[line]; });
    return fresh.empty() ? std::nullopt : std::optional(fresh[pick % fresh.size()]);
}

std::string lowered(std::string_view word) {
    std::string low(word);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

std::string filledIn(std::string line, std::string_view placeholder, std::string_view text) {
    const std::size_t at = line.find(placeholder);
    if (at == std::string::npos) return line;
    std::string filling(text);
    if (at == 0 && !filling.empty())
        filling[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(filling[0])));
    return line.replace(at, placeholder.size(), filling);
}

/// Whether the placeholder is a phrase of its own in the line, with a mark after it, where it opens the line or
/// follows an interjection: "{about}? Congratulations!", "Oh, {about}!". The stand-in for what was not named reads
/// right only inside a sentence ("Sorry about it"), never so ("It? Congratulations!").
bool standsAlone(std::string_view line, std::string_view placeholder) {
    const std::size_t at = line.find(placeholder);
    if (at == std::string_view::npos || (at != 0 && !line.substr(0, at).ends_with(", "))) return false;
    const std::size_t end = at + placeholder.size();
    return end == line.size() || std::string_view("?!.,;").find(line[end]) != std::string_view::npos;
}

/// The words of a phrase that the relay read in lower case, with the capitals that the player gave them inside a
/// sentence ("your old shipmate Harry"), or that the character's own lines give them ("Saturn").
std::string asWritten(std::string_view phrase, std::string_view message,
                      const std::map<std::string, std::string, std::less<>>& names, const MessageReader& reader) {
    std::map<std::string, std::string, std::less<>> capitalised;
    bool sentenceStart = true;
    for (std::size_t at = 0; at < message.size();) {
        const auto isLetter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '\''; };
        if (!isLetter(message[at])) {
            if (std::string_view(".!?\n").find(message[at]) != std::string_view::npos) sentenceStart = true;
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < message.size() && isLetter(message[end])) ++end;
        const std::string_view word = message.substr(at, end - at);
        if (!sentenceStart && std::isupper(static_cast<unsigned char>(word[0]))) capitalised[lowered(word)] = word;
        sentenceStart = false;
        at = end;
    }
    // Words shouted ("MY DAY WAS CHAOS") keep none; one word in capitals ("an ICU nurse") keeps them.
    constexpr long kShoutedFrom = 2;
    const auto shouted = [](const auto& entry) {
        return entry.second.size() > 1 &&
               std::ranges::none_of(entry.second, [](char c) { return std::islower(static_cast<unsigned char>(c)); });
    };
    if (std::ranges::count_if(capitalised, shouted) >= kShoutedFrom) std::erase_if(capitalised, shouted);
    std::string written, before;
    while (!phrase.empty()) {
        const std::size_t space = std::min(phrase.find(' '), phrase.size());
        const std::string word(phrase.substr(0, space));
        phrase.remove_prefix(std::min(space + 1, phrase.size()));
        const auto player = capitalised.find(word);
        // "your mum" is no name, though the character calls its own "Mum".
        const auto own = reader.namesAThing(before) ? names.end() : names.find(word);
        written += (written.empty() ? "" : " ") + (player != capitalised.end() ? player->second
                                                   : own != names.end()        ? own->second
                                                                               : word);
        before = word;
    }
    return written;
}

std::string joined(const std::string& first, const std::string& second) {
    return first.empty() ? second : second.empty() ? first : first + " " + second;
}

}  // namespace

AIRelayCharacter::Filled::Filled(const LineTable& lines) {
    for (Line line = 0; line < lines.size(); ++line) {
        const std::size_t open = lines.text(line).find('{');
        if (open == std::string_view::npos) continue;
        if (open < kOpening) {
            anywhere.push_back(line);
        } else {
            byOpening[std::string(lines.text(line).substr(0, kOpening))].push_back(line);
        }
    }
}

AIRelayCharacter::Said::Said(const LineTable& lines, const Filled& filled, const std::vector<std::string>& texts)
    : said_(lines.size()), texts_(&texts) {
    const auto mark = [&](std::string_view said, const Lines& candidates, bool opening) {
        for (const Line line : candidates) {
            const std::string_view text = lines.text(line);
            if (said_[line] || (opening && !said.starts_with(text.substr(0, text.find('{'))))) continue;
            said_[line] = holdsASayingOf(said, text);
        }
    };
    for (const std::string_view text : texts) {
        // A text is a line, or two joined: each run of its sentences is looked up once.
        const std::vector<std::size_t> starts = sentenceStartsOf(text);
        for (std::size_t from = 0; from + 1 < starts.size(); ++from) {
            for (std::size_t to = from + 1; to < starts.size(); ++to) {
                const std::optional<Line> line = lines.find(text.substr(starts[from], starts[to] - 1 - starts[from]));
                if (line) said_[*line] = true;
            }
            // And a line that says something back is said where its saying begins a sentence.
            const std::string_view rest = text.substr(starts[from]);
            if (const auto opening = filled.byOpening.find(rest.substr(0, Filled::kOpening));
                opening != filled.byOpening.end()) {
                mark(rest, opening->second, true);
            }
        }
        mark(text, filled.anywhere, false);
    }
}

AIRelayCharacter::AIRelayCharacter(const ValueMap& personality, const ValueMap& topicWords,
                                   std::shared_ptr<const MessageReader> reader, std::shared_ptr<WordTable> table)
    : reader_(std::move(reader)),
      table_(table),
      likes_(keywordsOf(strings(valueVectorForKey(personality, "likes")), reader_->spelling())),
      starters_(strings(valueVectorForKey(personality, "starters"))),
      fallbackChoices_(strings(valueVectorForKey(personality, "fallbackChoices"))) {
    questions_ = readQuestions(valueVectorForKey(personality, "questions"), "");
    reasons_ = linesOf(valueVectorForKey(personality, "reasons"));
    unknownQuestions_ = linesOf(valueVectorForKey(personality, "unknownQuestions"));
    repeats_ = linesOf(valueVectorForKey(personality, "repeats"));
    fallbacks_ = linesOf(valueVectorForKey(personality, "fallbacks"));
    opening_.choices = strings(valueVectorForKey(personality, "openingChoices"));
    opening_.replies = linesOf(valueVectorForKey(personality, "openingReplies"));
    for (const Value& value : valueVectorForKey(personality, "topics")) {
        if (value.getType() == Value::Type::Map) topics_.push_back(readTopic(value.asValueMap(), topicWords, *table));
    }
    const ValueMap& replies = valueMapForKey(personality, "replies");
    for (const MessageKindTraits& each : kMessageKinds) {
        if (const ValueMap* entry = tryGetValueMap(replies, each.name)) {
            ValueMap topic = *entry;
            topic["kind"] = std::string(each.name);
            replies_.emplace(each.kind, readTopic(topic, {}, *table));
        }
    }
    lines_.close();
    filled_ = Filled(lines_);
    readNames();
}

AIRelayCharacter::Lines AIRelayCharacter::linesOf(const ValueVector& values) {
    Lines lines;
    for (const std::string& text : strings(values)) lines.push_back(lines_.idOf(text));
    return lines;
}

void AIRelayCharacter::readNames() {
    // The names in its own lines, which it says back with their capitals: "Saturn", "Orion".
    // But not a word that they write in lower case as well: "the Milky Way" makes no name of "way".
    std::set<std::string, std::less<>> inLowerCase;
    for (const Topic& topic : topics_) {
        for (const Line line : topic.lines) readNamesIn(lines_.text(line), inLowerCase);
        for (const Line line : topic.heard) readNamesIn(lines_.text(line), inLowerCase);
        for (const LinesFor& entry : topic.linesFor) {
            for (const Line line : entry.lines) readNamesIn(lines_.text(line), inLowerCase);
        }
    }
    std::erase_if(names_, [&inLowerCase](const auto& name) { return inLowerCase.contains(name.first); });
}

void AIRelayCharacter::readNamesIn(std::string_view line, std::set<std::string, std::less<>>& inLowerCase) {
    bool sentenceStart = true;
    for (std::size_t at = 0; at < line.size();) {
        if (!std::isalpha(static_cast<unsigned char>(line[at]))) {
            if (std::string_view(".!?:\"'").find(line[at]) != std::string_view::npos) sentenceStart = true;
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && (std::isalpha(static_cast<unsigned char>(line[end])) || line[end] == '\'')) ++end;
        const std::string word(line.substr(at, end - at));
        if (!sentenceStart && std::isupper(static_cast<unsigned char>(word[0])) &&
            !reader_->isAlwaysCapitalised(word)) {
            names_.emplace(lowered(word), word);
        } else if (std::islower(static_cast<unsigned char>(word[0]))) {
            inLowerCase.insert(word);
        }
        sentenceStart = false;
        at = end;
    }
}

AIRelayCharacter::Topic AIRelayCharacter::readTopic(const ValueMap& topic, const ValueMap& topicWords,
                                                    WordTable& table) {
    const std::string kind = stringForKey(topic, "kind");
    const ValueVector* shared = tryGetValueVector(topicWords, stringForKey(topic, "shares", kind));
    std::vector<std::string> words = strings(valueVectorForKey(topic, "words"));
    if (shared) {
        const std::vector<std::string> common = strings(*shared);
        words.insert(words.end(), common.begin(), common.end());
    }
    std::vector<LinesFor> linesFor;
    for (const Value& entry : valueVectorForKey(topic, "linesFor")) {
        if (entry.getType() != Value::Type::Map) continue;
        linesFor.push_back(
            {Phrases(strings(valueVectorForKey(entry.asValueMap(), "words")), table, reader_->spelling()),
             linesOf(valueVectorForKey(entry.asValueMap(), "lines")), boolForKey(entry.asValueMap(), "guesses")});
    }
    return {.kind = kind,
            .words = Phrases(words, table, reader_->spelling()),
            .lines = linesOf(valueVectorForKey(topic, "lines")),
            .linesFor = std::move(linesFor),
            .heard = linesOf(valueVectorForKey(topic, "heard")),
            .questions = readQuestions(valueVectorForKey(topic, "questions"), kind),
            .behaviour = intForKey(topic, "behaviour"),
            .strength = intForKey(topic, "strength"),
            .self = boolForKey(topic, "self"),
            .ofTheChat = boolForKey(topic, "ofTheChat"),
            .own = !shared,
            .opening = boolForKey(topic, "opening"),
            .echoes = Phrases(strings(valueVectorForKey(topic, "echoes")), table, reader_->spelling()),
            .riddles = boolForKey(topic, "riddles")};
}

std::vector<AIRelayCharacter::Question> AIRelayCharacter::readQuestions(const ValueVector& values,
                                                                        const std::string& kind) {
    std::vector<Question> questions;
    for (const Value& value : values) {
        if (value.getType() != Value::Type::Map) continue;
        const ValueMap& question = value.asValueMap();
        // A question is of its topic's kind unless it says what it is about.
        const std::string own = stringForKey(question, "kind");
        const std::string text = stringForKey(question, "text");
        const auto subjectOf = [this](const std::string& said, std::vector<std::string>& stems) {
            const RelayWords words = RelayWords::of(said, reader_->spelling());
            for (std::size_t at = 0; at < words.size(); ++at) {
                if (reader_->isSubject(words.words[at])) stems.push_back(words.stems[at]);
            }
        };
        Question read{own.empty() ? kind : own,
                      lines_.idOf(text),
                      strings(valueVectorForKey(question, "choices")),
                      linesOf(valueVectorForKey(question, "replies")),
                      {},
                      {},
                      {}};
        read.answeredBy = keywordsOf(strings(valueVectorForKey(question, "answeredBy")), reader_->spelling());
        subjectOf(text, read.subject);
        for (const std::string& choice : read.choices) subjectOf(choice, read.answers);
        questions.push_back(std::move(read));
    }
    return questions;
}

std::vector<bool> AIRelayCharacter::heldAt(const Phrases& keywords, const RelayWords& words, bool phrasesOnly) {
    std::vector<bool> held(words.size());
    for (const Phrase& keyword : keywords) {
        if (phrasesOnly && keyword.size() < 2) continue;
        for (std::size_t at = words.find(keyword); at != std::string::npos; at = words.find(keyword, at + 1)) {
            std::fill_n(held.begin() + static_cast<long>(at), keyword.size(), true);
        }
    }
    return held;
}

bool AIRelayCharacter::covers(const Topic& topic, const Topic& other, const RelayWords& words) {
    const std::vector<bool> inAPhrase = heldAt(topic.words, words, true), byOther = heldAt(other.words, words, false);
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (byOther[at] && !inAPhrase[at]) return false;
    }
    return true;
}

AIRelayCharacter::TopicMatch AIRelayCharacter::matchOf(const Topic& topic, int points, const RelayWords& words,
                                                       const Said& saidBefore) {
    const std::size_t firstBegin = words.firstQuestionBegin();
    const std::size_t at = firstOf(topic.words, words, firstBegin);
    return {.topic = &topic,
            .points = points,
            .usedUp = std::ranges::all_of(topic.lines, [&](Line line) { return saidBefore[line]; }),
            .first = at >= firstBegin && at < words.firstQuestionEnd()};
}

bool AIRelayCharacter::TopicMatch::beats(const TopicMatch& best, const RelayWords& words) const {
    if (points != best.points) return points > best.points;
    // Of two that match as well, one with something left to say answers, and of those one named in the first
    // question: "do you have siblings? are they into space too" asks of the family, and "That's fascinating. Do you
    // ever discover a comet?" of comets.
    if (usedUp != best.usedUp) return best.usedUp;
    if (first != best.first) return first;
    // And a phrase says more than its words: "what does mapping the night sky involve" asks of the work more than of
    // the "night sky" and the "sky" in it.
    return covers(*topic, *best.topic, words) && !covers(*best.topic, *topic, words);
}

const AIRelayCharacter::Topic* AIRelayCharacter::bestTopic(const RelayWords& words, const Said& saidBefore,
                                                           bool ofLifeOnly) const {
    // A topic of the chat takes a longer message only by a phrase of its own, not by a word that it shares with
    // anything: "My oldest friend was diagnosed last month. It's been on my mind a great deal" is no agreeing.
    constexpr std::size_t kAFewWords = 5;
    const auto byAPhrase = [&words](const Topic& topic) {
        return std::ranges::any_of(
            topic.words, [&words](const Phrase& keyword) { return keyword.size() > 1 && words.holds(keyword); });
    };
    TopicMatch best;
    for (const Topic& topic : topics_) {
        if (ofLifeOnly && topic.ofTheChat) continue;
        if (topic.ofTheChat && words.size() > kAFewWords && !byAPhrase(topic)) continue;
        const int points = scoreOf(topic.words, words);
        if (points == 0 || points < best.points) continue;
        if (TopicMatch match = matchOf(topic, points, words, saidBefore); !best.topic || match.beats(best, words)) {
            best = match;
        }
    }
    return best.topic;
}

const AIRelayCharacter::Topic* AIRelayCharacter::kindReplies(MessageKind kind) const {
    const auto found = replies_.find(kind);
    return found == replies_.end() ? nullptr : &found->second;
}

const AIRelayCharacter::Question* AIRelayCharacter::questionOf(std::string_view text) const {
    const std::optional<Line> line = lines_.find(text);
    if (!line) return nullptr;
    for (const Question* question : allQuestions()) {
        if (question->text == *line) return question;
    }
    return nullptr;
}

bool AIRelayCharacter::guesses(std::string_view text) const {
    const std::optional<Line> found = lines_.find(text);
    if (!found) return false;
    const auto guessesIn = [line = *found](const Topic& topic) {
        return std::ranges::any_of(topic.linesFor, [line](const LinesFor& entry) {
            return entry.guesses && std::ranges::find(entry.lines, line) != entry.lines.end();
        });
    };
    return std::ranges::any_of(replies_, [&](const auto& entry) { return guessesIn(entry.second); }) ||
           std::ranges::any_of(topics_, guessesIn);
}

std::string AIRelayCharacter::replyToChoice(const RelayWords& message, std::string_view lastLine) const {
    const Question* question = lastLine.empty() ? &opening_ : questionOf(lastLine);
    if (!question) return {};
    const std::vector<std::string>& picked = message.words;
    for (std::size_t index = 0; index < question->choices.size() && index < question->replies.size(); ++index) {
        if (!picked.empty() && RelayWords::of(question->choices[index], reader_->spelling()).words == picked)
            return textOf(question->replies[index]);
    }
    return {};
}

std::size_t AIRelayCharacter::sharedSubjectOf(const RelayWords& first, const RelayWords& second) const {
    std::set<std::string> subject;
    for (std::size_t at = 0; at < first.size(); ++at) {
        if (reader_->isSubject(first.words[at])) subject.insert(first.stems[at]);
    }
    return static_cast<std::size_t>(std::ranges::count_if(subject, [&second](const std::string& stem) {
        return std::ranges::find(second.stems, stem) != second.stems.end();
    }));
}

std::optional<AIRelayCharacter::Line> AIRelayCharacter::nearestFresh(const Answering& answering, const Lines& lines,
                                                                     const RelayWords& near,
                                                                     std::size_t* closeness) const {
    Lines fresh;
    std::size_t closest = 0;
    for (const Line line : lines) {
        if (answering.saidBefore[line]) continue;
        const RelayWords words = RelayWords::of(lines_.text(line), reader_->spelling());
        if (!reader_->fitsTheSuperlative(near, words)) continue;
        const std::size_t shared = sharedSubjectOf(near, words);
        if (shared < closest) continue;
        if (shared > closest) fresh.clear();
        closest = shared;
        fresh.push_back(line);
    }
    if (closeness) *closeness = closest;
    return fresh.empty() ? std::nullopt : std::optional(fresh[answering.pick % fresh.size()]);
}

AIRelayCharacter::Lines AIRelayCharacter::linesFor(const Topic& topic, const RelayWords& message) {
    Lines lines;
    for (const LinesFor& entry : topic.linesFor) {
        if (scoreOf(entry.words, message) > 0) lines.insert(lines.end(), entry.lines.begin(), entry.lines.end());
    }
    return lines;
}

AIRelayCharacter::Lines AIRelayCharacter::linesForMost(const Topic& topic, const RelayWords& message) {
    Lines lines;
    int most = 1;
    for (const LinesFor& entry : topic.linesFor) {
        const int score = scoreOf(entry.words, message);
        if (score < most) continue;
        if (score > most) lines.clear();
        most = score;
        lines.insert(lines.end(), entry.lines.begin(), entry.lines.end());
    }
    return lines;
}

std::optional<AIRelayCharacter::Line> AIRelayCharacter::nearestFitting(const Answering& answering, const Lines& lines,
                                                                       const RelayWords& near,
                                                                       std::size_t* closeness) const {
    Lines fitting;
    for (const Line line : lines) {
        if (reader_->fitsTheAsking(near, RelayWords::of(lines_.text(line), reader_->spelling())))
            fitting.push_back(line);
    }
    const std::optional<Line> line = nearestFresh(answering, fitting, near, closeness);
    return line ? line : nearestFresh(answering, lines, near, closeness);
}

std::string AIRelayCharacter::topicLine(const Answering& answering, const Topic& topic, const RelayWords& near,
                                        std::size_t nearAtLeast) const {
    const auto nearest = [&](const Lines& lines, std::size_t* closeness) {
        return nearestFitting(answering, lines, near, closeness);
    };
    // Its lines for what the message names, where they speak of as much of it as asked: "moon or sun" picks the moon
    // with the line written for the moon.
    std::size_t named = 0;
    if (const std::optional<Line> line = nearest(linesFor(topic, near), &named); line && named >= nearAtLeast) {
        return textOf(*line);
    }
    // Of the lines not said yet, those that speak of what the message names: "your worst wipeout" gets the story of
    // one, if the topic has it.
    std::size_t closeness = 0;
    std::optional<Line> line = nearest(topic.lines, &closeness);
    if (closeness < nearAtLeast) return {};
    // A topic that has said everything says so, rather than something beside the point.
    if (!line) line = pickFresh(repeats_, answering.saidBefore, answering.pick);
    return line ? textOf(*line) : std::string();
}

std::string AIRelayCharacter::kindLine(const Answering& answering) const {
    const Reading& reading = answering.reading;
    const RelayWords& message = answering.words();
    const unsigned pick = answering.pick;
    const Topic* replies = kindReplies(reading.kind);
    if (!replies || replies->lines.empty()) return {};
    // Its lines for what the message names first. Where the message named what it was about, a line that says it
    // back; where it named nothing, one that needs nothing said back ("I'm so sorry", not "I'm so sorry about that").
    const auto saysBack = [&](Line line) { return lines_.text(line).find("{about}") != std::string::npos; };
    const auto fitting = [&](Line line) { return saysBack(line) == !reading.about.empty(); };
    // A figure is what "it" cannot stand for: a sum that was not worked out gets a line that names none, never "It's
    // it"; one that was is said, by a line said before where every other was ("It's 8" after "It's 3"), rather than
    // "I don't know that one".
    const bool figure = traitsOf(reading.kind).aboutIsAFigure;
    const auto allowed = [&](Line line) { return !(figure && reading.about.empty() && saysBack(line)); };
    // Of its lines for what the message names most ("bet you can't guess what I do for work" names a job more than a
    // guess), then for anything it names, then of the others, one that says back as the message asks; only where
    // there is none, one that does not: "ugh i have so much work to do" wants a general line before "Sorry about it".
    const Lines most = linesForMost(*replies, message), named = linesFor(*replies, message);
    const auto fresh = [&](const auto& test) {
        std::optional<Line> line;
        for (const Lines* lines : std::array{&most, &named, &replies->lines}) {
            if (!line) line = nearestFresh(answering, linesWhere(*lines, test), message);
        }
        return line;
    };
    const auto again = [&](const auto& test) {
        const Lines these = linesWhere(replies->lines, test);
        return these.empty() ? std::nullopt : std::optional(these[pick % these.size()]);
    };
    std::optional<Line> line = fresh(fitting);
    if (!line && figure && !reading.about.empty()) line = again(fitting);
    if (!line) line = fresh(allowed);
    if (!line) line = again(allowed);
    // Nor, where nothing was named, one that says the stand-in alone: "It? Congratulations!" gives way to another.
    const auto readsRight = [&](Line each) { return allowed(each) && !standsAlone(lines_.text(each), "{about}"); };
    if (line && reading.about.empty() && !readsRight(*line)) line = fresh(readsRight);
    if (!line && reading.about.empty()) line = again(readsRight);
    if (!line) return {};
    const std::string about = reading.about.empty() ? std::string(reader_->unnamedThing()) : reading.about;
    return filledIn(filledIn(textOf(*line), "{about}", about), "{pick}", reader_->spokenBack(reading.pick));
}

std::string AIRelayCharacter::pickOf(const std::vector<std::string>& options, unsigned pick) const {
    for (const std::string& option : options) {
        const RelayWords words = RelayWords::of(option, reader_->spelling());
        if (std::ranges::any_of(likes_, [&words](const RelayWords& like) { return words.holds(like); })) return option;
    }
    for (const std::string& option : options) {
        if (const Topic* topic = bestTopic(RelayWords::of(option, reader_->spelling()), {}); topic && topic->own)
            return option;
    }
    return options[pick % options.size()];
}

std::optional<AIRelayCharacter::Line> AIRelayCharacter::heardLine(const Answering& answering,
                                                                  const Topic& topic) const {
    return nearestFresh(answering, topic.heard, answering.words());
}

bool AIRelayCharacter::hasFreshLineFor(const Topic& topic, const RelayWords& message, const Said& saidBefore) const {
    return std::ranges::any_of(linesFor(topic, message), [&](Line line) { return !saidBefore[line]; });
}

std::string AIRelayCharacter::bodyOf(const Answering& answering) const {
    using enum KindLine;
    const KindLine line = traitsOf(answering.reading.kind).line;
    // An answer that the character offered gets the reaction written for it; its topic still leads to the next
    // question.
    if (line == Reaction) return replyToChoice(answering.heard.words, answering.saidBefore.last());
    sayBack(answering);
    switch (line) {
        case Own: return kindLine(answering);
        case Statement: return statementLine(answering);
        case Question: return questionLine(answering);
        case AboutThem: return aboutThemLine(answering);
        case Choice: return choiceLine(answering);
        case Invitation: return invitationLine(answering);
        case Activity: return activityLine(answering);
        case Reaction: break;
    }
    return {};
}

void AIRelayCharacter::sayBack(const Answering& answering) const {
    const std::string_view message = answering.heard.message.text;
    Reading& reading = answering.reading;
    reading.hers = answering.read.hers;
    reading.about = asWritten(answering.read.about, message, names_, *reader_);
    for (const std::string& option : answering.read.options) {
        reading.options.push_back(asWritten(option, message, names_, *reader_));
    }
}

std::string AIRelayCharacter::invitationLine(const Answering& answering) const {
    const RelayWords& message = answering.words();
    // A line for what was proposed ("Saturn through my telescope?") answers it alone.
    std::string yes = kindLine(answering);
    const Topic* replies = kindReplies(answering.reading.kind);
    const Lines own = replies ? linesFor(*replies, message) : Lines{};
    if (std::ranges::any_of(own, [&](Line line) { return lines_.text(line) == yes; })) return yes;
    // A line of the topic follows where it speaks of what was proposed, not of when: "we should watch it
    // together one night" wants no line about nights on the roof.
    // Nor does it answer a question: "Count me in. Being a surf instructor? ..."
    RelayWords proposed = reader_->withoutPlanTimes(message);
    std::ranges::replace(proposed.marks, '?', '.');
    return joined(yes, answering.topic ? topicLine(answering, *answering.topic, proposed, 1) : "");
}

std::string AIRelayCharacter::activityLine(const Answering& answering) const {
    const Topic* topic = answering.topic;
    const Said& saidBefore = answering.saidBefore;
    const RelayWords& message = answering.words();
    // What the topic says to what she told of it answers it best: "watching reality tv in my pajamas".
    const bool ofWhatWasTold =
        topic && bestTopic(RelayWords::of(answering.reading.about, reader_->spelling()), {}) == topic;
    if (ofWhatWasTold && !hasFreshLineFor(*topic, message, saidBefore)) {
        if (const std::optional<Line> line = heardLine(answering, *topic)) return textOf(*line);
    }
    // A line of its own follows only where the topic is what she told of: "I play guitar", not "I'm a nurse
    // so I get the early starts, just not the fun kind".
    // And it speaks of what she told: "I work in a coffee shop" wants no fish tacos.
    // And only its line for what she named: a line that answers what is asked of the character ("Oh, I'll
    // watch. Front row on the sand") does not follow "watching reality tv".
    // That speaks of what she told in its own words, as a line for what a question names does of the question.
    std::size_t shared = 0;
    std::optional<Line> named =
        ofWhatWasTold ? nearestFitting(answering, linesFor(*topic, message), message, &shared) : std::nullopt;
    if (shared == 0) named.reset();
    std::string more = named ? textOf(*named) : "";
    // Nor is it a story of its best or worst, which she did not ask for: "I tried surfing once and kept falling
    // off" wants no worst wipeout.
    if (reader_->namesASuperlative(RelayWords::of(more, reader_->spelling())) && !reader_->namesASuperlative(message))
        more.clear();
    // Nor does anything follow a line that asks her of it: "Watching reality tv, eh? How's that going?"
    std::string line = kindLine(answering);
    if (line.ends_with('?')) more.clear();
    // Before the topic's own line, only the first words of the kind's, which name what she does: "A delivery
    // truck, really? Deliveries all day! You must know every street in town."
    const std::size_t firstEnd = line.find_first_of(".!?");
    if (!more.empty() && firstEnd != std::string::npos && firstEnd + 1 < line.size() &&
        line.substr(0, firstEnd).find(answering.reading.about) != std::string::npos) {
        line.resize(firstEnd + 1);
    }
    return joined(line, more);
}

std::string AIRelayCharacter::choiceLine(const Answering& answering) const {
    Reading& reading = answering.reading;
    const Said& saidBefore = answering.saidBefore;
    const unsigned pick = answering.pick;
    reading.pick = pickOf(reading.options, pick);
    // Its reason is what it says of the thing that it picked, or, where it says nothing of it, a reason of
    // its own.
    const RelayWords picked = RelayWords::of(reading.pick, reader_->spelling());
    const Topic* ofPick = bestTopic(picked, saidBefore);
    // A line that speaks of all of it: "board games" is not answered with a surfboard.
    const std::size_t named = std::min<std::size_t>(2, sharedSubjectOf(picked, picked));
    // Nor is it a line that answers the question again: "Saturn, definitely. My favourite planet? Saturn".
    std::string why = ofPick ? topicLine(answering, *ofPick, picked, named) : "";
    if (why.empty()) {
        const std::optional<Line> reason = pickFresh(reasons_, saidBefore, pick);
        why = reason ? textOf(*reason) : "";
    }
    // A line written for what the message names says why itself: "City or somewhere you can see stars?"
    // wants no second reason after it.
    const Topic* replies = kindReplies(reading.kind);
    const std::string line = kindLine(answering);
    if (replies && !linesFor(*replies, answering.words()).empty()) return line;
    return joined(line, why);
}

std::string AIRelayCharacter::aboutThemLine(const Answering& answering) const {
    if (answering.topic) return topicLine(answering, *answering.topic, answering.words());
    const auto self = std::ranges::find_if(topics_, &Topic::self);
    if (self == topics_.end()) return {};
    answering.reading.topic = self->kind;
    return topicLine(answering, *self, answering.words());
}

std::string AIRelayCharacter::questionLine(const Answering& answering) const {
    if (answering.topic) return topicLine(answering, *answering.topic, answering.words());
    const std::optional<Line> line = pickFresh(unknownQuestions_, answering.saidBefore, answering.pick);
    return line ? textOf(*line) : "";
}

std::string AIRelayCharacter::statementLine(const Answering& answering) const {
    const Topic* topic = answering.topic;
    // What she tells of her own ("my daughter saw her first shooting star") is taken up with what the topic
    // says to it, not answered with a fact of the character's; but a line for what she named comes first.
    if (topic && answering.reading.hers && !hasFreshLineFor(*topic, answering.words(), answering.saidBefore)) {
        if (const std::optional<Line> line = heardLine(answering, *topic)) return textOf(*line);
    }
    return topic ? topicLine(answering, *topic, answering.words()) : "";
}

bool AIRelayCharacter::playerCovered(const Question& question, const std::vector<PlayerSaid>& playerSaid) {
    const auto shares = [](const std::vector<std::string>& stems, const RelayWords& said) {
        return static_cast<std::size_t>(std::ranges::count_if(stems, [&said](const std::string& stem) {
            return std::ranges::find(said.stems, stem) != said.stems.end();
        }));
    };
    for (const auto& [words, toldAbout, askedAbout] : playerSaid) {
        if (std::ranges::any_of(question.answeredBy, [&words](const RelayWords& said) { return words.holds(said); }))
            return true;
        // The player asked it, in words of their own; or asked of its topic what it asks: "what are you reading right
        // now?" asks "What are you reading at the moment?"
        const std::size_t enough = askedAbout == question.kind ? 1 : std::min<std::size_t>(2, question.subject.size());
        if (enough > 0 && shares(question.subject, words) >= enough) return true;
        // What the player told about answers the questions of its topic that ask about it: "I have a dog" answers
        // "Do you have a pet?", whose answers speak of dogs.
        if (toldAbout == question.kind && shares(question.subject, words) + shares(question.answers, words) > 0) {
            return true;
        }
    }
    return false;
}

const AIRelayCharacter::Question* AIRelayCharacter::nextQuestion(const Answering& answering,
                                                                 const std::vector<const Topic*>& from,
                                                                 const PlayerSaid& now, bool orAnyOther) const {
    const Memory& memory = answering.memory;
    std::set<std::string> askedKinds;
    for (const std::string& line : memory.characterSaid) {
        if (const Question* asked = questionOf(line); asked && !asked->kind.empty()) askedKinds.insert(asked->kind);
    }
    // What the player said lately, and the topic of each thing that they told, as each exchange keeps it: a message
    // of a chat that keeps none is split here.
    std::vector<PlayerSaid> playerSaid;
    const std::size_t recent = std::min(memory.playerSaid.size(), kRememberedMessages);
    for (std::size_t at = memory.playerSaid.size() - recent; at < memory.playerSaid.size(); ++at) {
        const Reading* reading = at < memory.readings.size() ? memory.readings[at] : nullptr;
        playerSaid.push_back(reading ? PlayerSaid{reading->words, reading->toldOf, ""}
                                     : PlayerSaid{RelayWords::of(memory.playerSaid[at], reader_->spelling()), "", ""});
    }
    playerSaid.push_back(now);
    std::vector<const Question*> left;
    const auto fresh = [&](const std::vector<Question>& questions) -> const Question* {
        left.clear();
        for (const Question& question : questions) {
            if (!answering.saidBefore[question.text] && !askedKinds.contains(question.kind) &&
                !playerCovered(question, playerSaid)) {
                left.push_back(&question);
            }
        }
        return left.empty() ? nullptr : left[answering.pick % left.size()];
    };
    for (const Topic* topic : from) {
        if (const Question* question = topic ? fresh(topic->questions) : nullptr) return question;
    }
    return orAnyOther ? fresh(questions_) : nullptr;
}

AIRelayCharacter::PlayerSaid AIRelayCharacter::questionsHeard(const MessageReader::Message& message,
                                                              const MessageReading& read) const {
    // Of the topic that its words point at most, and of what it says, not of what the chat made of it: "whats in the
    // cardamom buns" asks of no question of the character's own, and "nope, i'm a nurse" after a guess tells of her
    // job.
    const Topic* topic = bestTopic(message.words, {});
    // A reaction of a word or two tells nothing: "work??"
    const bool told = topic && traitsOf(read.unrevised).tells && !read.reaction;
    const bool asked = topic && read.unrevised == MessageKind::AboutThem;
    return {message.words, told ? topic->kind : "", asked ? topic->kind : ""};
}

const AIRelayCharacter::Topic* AIRelayCharacter::openingTopic() const {
    const auto opening = std::ranges::find_if(topics_, &Topic::opening);
    return opening == topics_.end() ? nullptr : &*opening;
}

RelayWords AIRelayCharacter::askedIn(const RelayWords& words) const {
    // What a message asks, where it asks more than a word or two by its marks: "Saturn!! Are the rings visible right
    // now?" asks, and "omg saturn?? i'm on my couch eating cereal" reacts.
    constexpr std::size_t kReactionAtMost = 2;
    RelayWords asked = words.slice(words.firstQuestionBegin(), words.firstQuestionEnd());
    return asked.size() > kReactionAtMost || reader_->opensAsAQuestion(asked) ? asked : RelayWords{};
}

RelayWords AIRelayCharacter::heardOf(const RelayWords& words, const Said& saidBefore) const {
    // The first message may react to what the opening line told ("lol saturn? nothing, just lying in bed", "Long.
    // Good for you on the waves though"); what else it says names the topic, where it names one.
    const Topic* opening = openingTopic();
    if (!saidBefore.empty() || !opening || !askedIn(reader_->withoutFillers(words)).empty() ||
        reader_->opensAsAQuestion(words)) {
        return words;
    }
    // What else it says may name no topic but tell of her: "omg saturn?? im literally just laying in bed".
    RelayWords rest = MessageReader::without(words, opening->echoes);
    const bool namesMore = bestTopic(rest, saidBefore) || reader_->isOfThePlayer(rest);
    return rest.size() < words.size() && namesMore ? rest : words;
}

const AIRelayCharacter::Topic* AIRelayCharacter::topicHeard(const MessageReader::Message& message,
                                                            const RelayWords& said, const Said& saidBefore) const {
    // A message without words ("?", ":)", "...") says nothing to take up, nor answers anything: it is a shrug, met as a
    // statement that names nothing.
    if (said.empty()) return nullptr;
    // The topic that the words point at most, with or without the words said for colour: "how did you even get into
    // astronomy" asks how it began, and "wait really??" is a reaction.
    const RelayWords plain = reader_->withoutFillers(said);
    const Topic* topic = bestTopic(said, saidBefore);
    if (const Topic* plainly = bestTopic(plain, saidBefore);
        plainly && (!topic || scoreOf(plainly->words, plain) > scoreOf(topic->words, said))) {
        topic = plainly;
    }
    // What is asked names the topic before what is told around it: "Saturn!! Are the rings visible right now? I'm
    // reading a book about Cassini tonight" asks of the sky; but a word or two asked only by its marks reacts, and the
    // rest tells: "omg saturn?? i'm on my couch eating cereal" is of dinner.
    if (const RelayWords asked = askedIn(plain); !asked.empty()) {
        if (const Topic* ofTheQuestion = bestTopic(asked, saidBefore)) topic = ofTheQuestion;
    }
    // A question is asked of a thing of the character's life where it names one, not of the chat: "Cracked tops, huh.
    // Is that from the dry air?" asks of guitars, though "huh" reacts.
    if (topic && topic->ofTheChat && reader_->isQuestion(message, said)) {
        if (const Topic* ofLife = bestTopic(plain, saidBefore, true)) topic = ofLife;
    }
    return topic;
}

RelayWords AIRelayCharacter::toldBeforeAskingBack(const RelayWords& words) const {
    // What she told before she asked it back is what she asks: "i'm more of a sofa person. what about you?"
    std::size_t toldEnd = words.size() > 0 ? words.size() - 1 : 0;
    while (toldEnd > 0 && !words.endsClause(toldEnd - 1)) --toldEnd;
    // The words said for colour say nothing: "nothing really. you?" asks back what was asked. What she told ends no
    // clause of its own: its stops are left behind.
    RelayWords told = words.slice(0, toldEnd);
    std::ranges::fill(told.marks, 0);
    return reader_->withoutFillers(told);
}

const AIRelayCharacter::Topic* AIRelayCharacter::topicAskedIn(const std::string& lastLine,
                                                              const Said& saidBefore) const {
    const Question* asked = questionOf(lastLine);
    if (!asked) return nullptr;
    const auto ofKind = std::ranges::find_if(topics_, [asked](const Topic& each) { return each.kind == asked->kind; });
    return ofKind != topics_.end() ? &*ofKind : bestTopic(RelayWords::of(lastLine, reader_->spelling()), saidBefore);
}

bool AIRelayCharacter::isOfTheOpening(const RelayWords& words, const Topic* topic) const {
    // What answers the opening line tells of what it asked where it names it, but a thing that another topic has a line
    // for is answered by that line: "not much, just got home and ate cereal for dinner".
    const Topic* opening = openingTopic();
    return opening && scoreOf(opening->words, words) > 0 &&
           (!topic || topic == opening || linesFor(*topic, words).empty());
}

ChatSoFar AIRelayCharacter::chatSoFar(const Heard& heard, const Said& saidBefore) const {
    const std::string lastLine = saidBefore.last();
    const Topic* topic = heard.topic;
    // Of her day, first: "Hi Kai. My day was okay, a bit long. I'm not very good at this, sorry."
    const Topic* toldOf = heard.ofTheOpening ? openingTopic() : topic;
    const Topic* toGuesses = kindReplies(MessageKind::GuessAnswered);
    return {.aboutThemselves = topic && topic->self,
            .ofTheirOwn = topic && topic->own,
            .first = saidBefore.empty(),
            .offeredAnswer = !heard.said.empty() && !replyToChoice(heard.words, lastLine).empty(),
            .askedBackOfNothing = !heard.toldFirst && !topicAskedIn(lastLine, saidBefore),
            .tellsOfATopic = toldOf && !toldOf->self,
            .guessWaiting = toGuesses && guesses(lastLine),
            .namesAnAnswerToTheGuess = toGuesses && !linesFor(*toGuesses, heard.words).empty()};
}

const AIRelayCharacter::Topic* AIRelayCharacter::topicRead(const MessageReading& read, Heard& heard,
                                                           const Said& saidBefore) const {
    // A shrug has none.
    if (heard.said.empty()) return nullptr;
    const Topic* topic = heard.topic;
    // Its own last question asked back ("how about you?") it answers of itself, from what she told before it where
    // that is of her life, not of the chat ("idk, you?" and "haha same, you?" ask back what it asked), or from the
    // topic that it asked of.
    if (read.asksBack && read.kind == MessageKind::AboutThem) {
        const std::string lastLine = saidBefore.last();
        if (heard.toldFirst) {
            heard.answering = heard.told;
            return heard.toldFirst;
        }
        heard.answering = RelayWords::of(lastLine, reader_->spelling());
        return topicAskedIn(lastLine, saidBefore);
    }
    if (read.tells && heard.ofTheOpening) topic = openingTopic();
    if (read.answersTheOpening) topic = openingTopic();
    // What the first message tells, it tells of what the opening line asked, where it names nothing else or names it:
    // "nothing", "hi kai day was alright busy at the shop".
    if (saidBefore.empty() && read.kind == MessageKind::Statement && openingTopic() && (!topic || heard.ofTheOpening)) {
        topic = openingTopic();
    }
    // A riddle told is a joke, whatever it is about.
    if (const auto jokes = std::ranges::find_if(topics_, &Topic::riddles); read.riddle && jokes != topics_.end()) {
        topic = &*jokes;
    }
    return traitsOf(read.kind).takesATopic ? topic : nullptr;
}

std::string AIRelayCharacter::lineFor(const Answering& answering) const {
    const Said& saidBefore = answering.saidBefore;
    std::string line = answering.heard.said.empty() ? "" : bodyOf(answering);
    if (line.empty()) {
        std::optional<Line> fallback = pickFresh(fallbacks_, saidBefore, answering.pick);
        if (!fallback && !fallbacks_.empty()) fallback = fallbacks_[answering.pick % fallbacks_.size()];
        if (fallback) line = lines_.text(*fallback);
    }
    // Asked how it is in the middle of a chat, it answers without greeting: "How are you doing, apart from the waves?"
    // gets "The surf was lovely", not "Hey! The surf was lovely".
    if (answering.reading.kind == MessageKind::Greeting && !saidBefore.empty() &&
        !reader_->greets(answering.heard.words)) {
        const std::size_t end = line.find_first_of(".!");
        const std::size_t next = line.find_first_not_of(".! ", end == std::string::npos ? line.size() : end);
        if (next != std::string::npos &&
            reader_->isGreetingOnly(RelayWords::of(line.substr(0, end), reader_->spelling()))) {
            line.erase(0, next);
            line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
        }
    }
    return line;
}

AIRelayCharacter::Answer AIRelayCharacter::answer(std::string_view text, const Memory& memory, unsigned pick) const {
    const Said saidBefore(lines_, filled_, memory.characterSaid);
    // The message is split once: what the character hears in it and what the reader reads are of that split.
    MessageReader::Message message = reader_->split(text);
    Heard heard{.message = message, .words = message.words};
    heard.said = heardOf(heard.words, saidBefore);
    heard.topic = topicHeard(message, heard.said, saidBefore);
    heard.answering = heard.words;
    heard.told = toldBeforeAskingBack(heard.words);
    heard.toldFirst = saidBefore.empty() ? nullptr : bestTopic(heard.told, saidBefore, true);
    heard.ofTheOpening = isOfTheOpening(heard.words, heard.topic);
    message.chat = chatSoFar(heard, saidBefore);
    // A message without words is a shrug, met as a statement that names nothing.
    const MessageReading read = heard.said.empty() ? MessageReading{} : reader_->read(message);
    Answer answer;
    Reading& reading = answer.reading;
    reading.kind = read.kind;
    reading.unrevised = read.unrevised;
    const Topic* topic = topicRead(read, heard, saidBefore);
    if (topic) reading.topic = topic->kind;
    const Answering answering{heard, read, memory, saidBefore, pick, topic, reading};
    const std::string line = lineFor(answering);
    if (!line.empty()) answer.texts.push_back(line);
    const Topic* replies = kindReplies(reading.kind);
    if (const Topic* mood = replies && replies->behaviour != 0 ? replies : topic) {
        answer.behaviour = mood->behaviour;
        answer.strength = mood->strength;
    }
    const PlayerSaid now = questionsHeard(message, read);
    reading.toldOf = now.toldAbout;
    reading.words = now.words;
    if (const Question* question = questionBack(answering, line, now)) {
        reading.question = lines_.text(question->text);
        answer.texts.push_back(reading.question);
        reading.questionKind = question->kind;
    }
    return answer;
}

const AIRelayCharacter::Question* AIRelayCharacter::questionBack(const Answering& answering, const std::string& line,
                                                                 const PlayerSaid& now) const {
    using enum AsksBack;
    const MessageReading& read = answering.read;
    const Memory& memory = answering.memory;
    const AsksBack asks = traitsOf(read.kind).asksBack;
    // A goodbye asks nothing back, and bad news nothing but what its own lines ask: no quiz after a sad message. A line
    // that ends by asking asks enough ("Want to paddle back out and try again?" wants no "Shall we start over?"), but
    // for the reaction to an answer it offered, which leads on to its next question and its answers.
    const bool asksAlready = line.ends_with('?') && asks != EvenAfterALineThatAsks;
    if (asks == Nothing || asksAlready) return nullptr;
    // Nor does the thanks or the word that follows bad news get a light question: "Thank you for listening. It helps
    // to just say it to someone." wants no "What's your favourite sound?"
    // By what it told, whatever the chat made of it: "Not great, long day", one of the answers to the opening line, is
    // bad news.
    const bool afterBadNews =
        !memory.readings.empty() && traitsOf(memory.readings.back()->unrevised).asksBack == OnlyItsOwn;
    if (afterBadNews && asks == NothingAfterOnlyItsOwn) return nullptr;
    const bool onlyItsOwn = asks == OnlyItsOwn;
    // Teasing that asks something ("are you the only nerd in the family?") wants no "what would you rather talk
    // about?"; and what she told of herself is asked of by its topic, not as a thing she did: "I'm a nurse" wants no
    // "What was the best part of it?"
    const bool ofTheTopic = read.ofHerself || (asks == OfTheTopicWhereItAsks && answering.heard.message.question);
    const Topic* replies = kindReplies(read.kind);
    const std::vector<const Topic*> askFrom = onlyItsOwn   ? std::vector{replies}
                                              : ofTheTopic ? std::vector{answering.topic}
                                                           : std::vector{replies, answering.topic};
    return nextQuestion(answering, askFrom, now, !onlyItsOwn);
}

std::vector<const AIRelayCharacter::Question*> AIRelayCharacter::allQuestions() const {
    std::vector<const Question*> questions;
    for (const Topic& topic : topics_) {
        for (const Question& question : topic.questions) questions.push_back(&question);
    }
    for (const auto& [kind, replies] : replies_) {
        for (const Question& question : replies.questions) questions.push_back(&question);
    }
    for (const Question& question : questions_) questions.push_back(&question);
    return questions;
}

std::vector<std::string> AIRelayCharacter::choices(std::string_view lastLine,
                                                   const std::vector<std::string>& playerSaid, unsigned pick) const {
    if (lastLine.empty() && opening_.choices.size() >= 2) return opening_.choices;
    if (const Question* question = questionOf(lastLine); question && question->choices.size() >= 2) {
        return question->choices;
    }
    // The answers of a question that was not asked would be beside the point: the player raises something new.
    std::vector<const std::string*> fresh;
    for (const std::string& starter : starters_) {
        if (std::ranges::find(playerSaid, starter) == playerSaid.end()) fresh.push_back(&starter);
    }
    if (fresh.size() < 2) {
        fresh.clear();
        for (const std::string& starter : starters_) fresh.push_back(&starter);
    }
    if (fresh.size() < 2) return fallbackChoices_;
    const std::size_t first = pick % fresh.size();
    return {*fresh[first], *fresh[(first + 1) % fresh.size()]};
}

}  // namespace host
