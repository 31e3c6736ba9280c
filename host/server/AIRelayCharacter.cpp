#include "host/server/AIRelayCharacter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace host {
namespace {

/// What a keyword that is the message's word is worth; one that is only a form of it ("stars" for "star") counts
/// half, and a phrase one more than its words, so that "working on a song" is about the song, and "how are you"
/// says more than "you".
constexpr int kWholeWord = 2;
constexpr int kFormOfWord = 1;

std::vector<std::string> strings(const ValueVector& values) {
    std::vector<std::string> texts;
    for (const Value& value : values) {
        if (value.getType() == Value::Type::String) texts.push_back(value.asString());
    }
    return texts;
}

/// The words of a text, in lower case; a phone's curly apostrophe counts as the plain one.
std::vector<std::string> wordsOf(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with("\u2019")) {
            plain += '\'';
            at += std::string_view("\u2019").size() - 1;
        } else {
            plain += text[at];
        }
    }
    std::vector<std::string> words(1);
    for (const char c : plain) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

/// A word made from the keyword by an ending: "stars", "baker", "baking", "swimming", "puppies", "rainy".
bool isFormOf(std::string_view word, std::string_view keyword) {
    static constexpr std::array<std::string_view, 11> kEndings = {"s", "es", "'s", "d",   "ed", "ing",
                                                                  "r", "rs", "er", "ers", "y"};
    const auto endsAs = [word](std::string_view stem, auto endings) {
        return word.size() > stem.size() && word.starts_with(stem) &&
               std::ranges::find(endings, word.substr(stem.size())) != std::ranges::end(endings);
    };
    if (endsAs(keyword, kEndings)) return true;
    const std::string_view stem = keyword.substr(0, keyword.size() - 1);
    const char last = keyword.back();
    if (last == 'e') return endsAs(stem, std::array<std::string_view, 1>{"ing"});
    if (last == 'y') return endsAs(stem, std::array<std::string_view, 2>{"ies", "ied"});
    // swim, swimming
    return endsAs(std::string(keyword) + last, std::array<std::string_view, 3>{"ing", "ed", "er"});
}

/// How strongly the keywords point at a message, of which `words` are the words: each word counts once, by the
/// keyword that fits it best, and each phrase that it holds beside.
int score(const std::vector<std::string>& keywords, const std::vector<std::string>& words) {
    const std::string padded = " " + joined(words) + " ";
    int total = 0;
    for (const std::string& keyword : keywords) {
        if (keyword.find(' ') != std::string::npos && padded.find(" " + keyword + " ") != std::string::npos) {
            total += 1 + static_cast<int>(std::ranges::count(keyword, ' ') + 1);
        }
    }
    for (const std::string& word : words) {
        int best = 0;
        for (const std::string& keyword : keywords) {
            if (keyword.find(' ') != std::string::npos) continue;
            best = std::max(best, word == keyword ? kWholeWord : isFormOf(word, keyword) ? kFormOfWord : 0);
        }
        total += best;
    }
    return total;
}

bool isQuestion(std::string_view message, const std::vector<std::string>& words) {
    static const std::set<std::string, std::less<>> kOpenings = {
        "what",  "what's", "who",   "who's", "where", "where's", "when", "why",    "how",   "how's", "which",
        "whose", "is",     "are",   "do",    "does",  "did",     "can",  "could",  "would", "will",  "have",
        "has",   "should", "shall", "may",   "am",    "were",    "was",  "aren't", "don't", "isn't"};
    return message.find('?') != std::string_view::npos || (!words.empty() && kOpenings.contains(words.front()));
}

bool said(const std::vector<std::string>& saidBefore, const std::string& line) {
    return std::ranges::find(saidBefore, line) != saidBefore.end();
}

/// One of the lines not said yet; none when every one was.
const std::string* pickFresh(const std::vector<std::string>& lines, const std::vector<std::string>& saidBefore,
                             unsigned pick) {
    std::vector<const std::string*> fresh;
    for (const std::string& line : lines) {
        if (!said(saidBefore, line)) fresh.push_back(&line);
    }
    return fresh.empty() ? nullptr : fresh[pick % fresh.size()];
}

}  // namespace

AIRelayCharacter::AIRelayCharacter(const ValueMap& personality)
    : questions_(readQuestions(valueVectorForKey(personality, "questions"), "")),
      unknownQuestions_(strings(valueVectorForKey(personality, "unknownQuestions"))),
      repeats_(strings(valueVectorForKey(personality, "repeats"))),
      fallbacks_(strings(valueVectorForKey(personality, "fallbacks"))),
      starters_(strings(valueVectorForKey(personality, "starters"))),
      opening_({{},
                {},
                strings(valueVectorForKey(personality, "openingChoices")),
                strings(valueVectorForKey(personality, "openingReplies"))}) {
    for (const Value& value : valueVectorForKey(personality, "topics")) {
        if (value.getType() != Value::Type::Map) continue;
        const ValueMap& topic = value.asValueMap();
        std::vector<std::string> keywords;
        for (const std::string& keyword : strings(valueVectorForKey(topic, "words"))) {
            if (std::string words = joined(wordsOf(keyword)); !words.empty()) keywords.push_back(std::move(words));
        }
        const std::string kind = stringForKey(topic, "kind");
        topics_.push_back({kind, std::move(keywords), strings(valueVectorForKey(topic, "lines")),
                           readQuestions(valueVectorForKey(topic, "questions"), kind), intForKey(topic, "behaviour"),
                           intForKey(topic, "strength"), boolForKey(topic, "closing")});
    }
}

std::vector<AIRelayCharacter::Question> AIRelayCharacter::readQuestions(const ValueVector& values,
                                                                        const std::string& kind) {
    std::vector<Question> questions;
    for (const Value& value : values) {
        if (value.getType() != Value::Type::Map) continue;
        const ValueMap& question = value.asValueMap();
        // A question is of its topic's kind unless it says what it is about.
        const std::string own = stringForKey(question, "kind");
        questions.push_back({own.empty() ? kind : own, stringForKey(question, "text"),
                             strings(valueVectorForKey(question, "choices")),
                             strings(valueVectorForKey(question, "replies"))});
    }
    return questions;
}

const AIRelayCharacter::Topic* AIRelayCharacter::bestTopic(std::string_view message,
                                                           const std::vector<std::string>& saidBefore) const {
    const std::vector<std::string> words = wordsOf(message);
    const Topic* best = nullptr;
    int bestScore = 0;
    bool bestUsedUp = false;
    for (const Topic& topic : topics_) {
        const int points = score(topic.words, words);
        if (points == 0 || points < bestScore) continue;
        const bool usedUp = std::ranges::all_of(topic.lines, [&](const auto& line) { return said(saidBefore, line); });
        // Of two that match as well, one with something left to say answers.
        if (points > bestScore || (bestUsedUp && !usedUp)) {
            best = &topic;
            bestScore = points;
            bestUsedUp = usedUp;
        }
    }
    return best;
}

const AIRelayCharacter::Question* AIRelayCharacter::questionOf(std::string_view line) const {
    for (const Question* question : allQuestions()) {
        if (question->text == line) return question;
    }
    return nullptr;
}

std::string AIRelayCharacter::replyToChoice(std::string_view message, std::string_view lastLine) const {
    const Question* question = lastLine.empty() ? &opening_ : questionOf(lastLine);
    if (!question) return {};
    const std::vector<std::string> picked = wordsOf(message);
    for (std::size_t index = 0; index < question->choices.size() && index < question->replies.size(); ++index) {
        if (!picked.empty() && wordsOf(question->choices[index]) == picked) return question->replies[index];
    }
    return {};
}

std::string AIRelayCharacter::lineFor(std::string_view message, const Topic* topic,
                                      const std::vector<std::string>& saidBefore, unsigned pick) const {
    const std::string* line = nullptr;
    if (topic) {
        // A topic that has said everything says so, rather than something beside the point.
        line = pickFresh(topic->lines, saidBefore, pick);
        if (!line) line = pickFresh(repeats_, saidBefore, pick);
    } else if (isQuestion(message, wordsOf(message))) {
        line = pickFresh(unknownQuestions_, saidBefore, pick);
    }
    if (!line) line = pickFresh(fallbacks_, saidBefore, pick);
    if (!line && !fallbacks_.empty()) line = &fallbacks_[pick % fallbacks_.size()];
    return line ? *line : std::string();
}

const AIRelayCharacter::Question* AIRelayCharacter::nextQuestion(const Topic* topic,
                                                                 const std::vector<std::string>& saidBefore,
                                                                 unsigned pick) const {
    if (topic && topic->closing) return nullptr;
    std::set<std::string> askedKinds;
    for (const std::string& line : saidBefore) {
        if (const Question* asked = questionOf(line); asked && !asked->kind.empty()) askedKinds.insert(asked->kind);
    }
    const auto fresh = [&](const std::vector<Question>& questions) -> const Question* {
        std::vector<const Question*> left;
        for (const Question& question : questions) {
            if (!said(saidBefore, question.text) && !askedKinds.contains(question.kind)) left.push_back(&question);
        }
        return left.empty() ? nullptr : left[pick % left.size()];
    };
    const Question* question = topic ? fresh(topic->questions) : nullptr;
    return question ? question : fresh(questions_);
}

AIRelayCharacter::Answer AIRelayCharacter::answer(std::string_view message, const std::vector<std::string>& saidBefore,
                                                  unsigned pick) const {
    Answer answer;
    const std::string lastLine = saidBefore.empty() ? std::string() : saidBefore.back();
    const Topic* topic = bestTopic(message, saidBefore);
    // An answer that the character offered gets the reaction written for it.
    std::string line = replyToChoice(message, lastLine);
    if (line.empty()) line = lineFor(message, topic, saidBefore, pick);
    if (!line.empty()) answer.texts.push_back(line);
    if (topic) {
        answer.behaviour = topic->behaviour;
        answer.strength = topic->strength;
    }
    if (const Question* question = nextQuestion(topic, saidBefore, pick)) answer.texts.push_back(question->text);
    return answer;
}

std::vector<const AIRelayCharacter::Question*> AIRelayCharacter::allQuestions() const {
    std::vector<const Question*> questions;
    for (const Topic& topic : topics_) {
        for (const Question& question : topic.questions) questions.push_back(&question);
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
    if (fresh.size() < 2) return {"Tell me more", "What about you?"};
    const std::size_t first = pick % fresh.size();
    return {*fresh[first], *fresh[(first + 1) % fresh.size()]};
}

}  // namespace host
