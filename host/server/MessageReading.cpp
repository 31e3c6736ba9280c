#include "host/server/MessageReading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace host {
namespace {

using WordSet = std::set<std::string, std::less<>>;

const WordSet kSecondPerson = {"you", "your", "yours", "yourself", "you're", "you've", "you'd", "you'll", "u", "ur"};
const WordSet kFirstPerson = {"i",  "i'm",  "im", "i've",  "i'd",   "i'll", "my",
                              "me", "mine", "we", "we're", "we've", "our"};
/// Chat drops the "I" before these: "Just got back", "Finally passed".
const WordSet kDroppedSubject = {"just", "finally", "spent", "went", "finished", "got"};
/// What may come before a verb's "-ing" when the player is the one doing it.
const WordSet kDoingSubject = {"i", "i'm", "im", "am", "we're", "been", "was", "were", "spent", "spend", "just"};
/// Words in "-ing" that are not what someone is doing, or not something to take up.
const WordSet kNotDoing = {"morning", "evening", "nothing", "something", "anything", "everything", "thing",
                           "things",  "during",  "spring",  "string",    "ceiling",  "wedding",    "building",
                           "king",    "ring",    "bring",   "sing",      "wing",     "swing",      "thinking",
                           "feeling", "going",   "getting", "trying",    "hoping",   "wondering",  "wishing",
                           "missing", "loving",  "being",   "kidding",   "joking"};
/// Where a phrase said back ends.
const WordSet kPhraseEnd = {"a",       "an",        "the", "some",  "and",     "but",  "so",    "or",      "with",
                            "to",      "at",        "in",  "on",    "for",     "from", "of",    "about",   "today",
                            "tonight", "yesterday", "now", "right", "again",   "this", "that",  "is",      "was",
                            "are",     "were",      "be",  "been",  "has",     "had",  "have",  "got",     "just",
                            "really",  "very",      "lol", "haha",  "too",     "all",  "it",    "it's",    "me",
                            "you",     "i",         "i'm", "my",    "finally", "last", "night", "morning", "yet"};
const WordSet kArticles = {"a", "an", "the", "some"};
const WordSet kQuestionOpenings = {"what",  "what's", "who",   "who's", "where", "where's", "when",  "why",
                                   "how",   "how's",  "which", "whose", "is",    "are",     "do",    "does",
                                   "did",   "can",    "could", "would", "will",  "have",    "has",   "should",
                                   "shall", "may",    "am",    "were",  "was",   "aren't",  "don't", "isn't",
                                   "tell",  "wanna",  "want",  "fancy", "ever",  "whats",   "hows"};
/// A command that is an invitation without a question mark.
const WordSet kInvitingOpenings = {"let's", "lets", "come", "join", "meet"};
/// What follows the second thing of a choice and is no part of it.
const WordSet kAfterChoice = {"then", "lol", "haha", "for", "you", "tho", "though", "more", "better", "most"};

bool holdsAnyOf(const RelayWords& words, const WordSet& set) {
    return std::ranges::any_of(words.words, [&set](const std::string& word) { return set.contains(word); });
}

std::vector<RelayWords> cuesOf(const ValueMap& cues, std::string_view key) {
    std::vector<RelayWords> found;
    for (const Value& cue : valueVectorForKey(cues, key)) {
        if (cue.getType() != Value::Type::String) continue;
        if (RelayWords words = RelayWords::of(cue.asString()); !words.empty()) found.push_back(std::move(words));
    }
    return found;
}

std::vector<std::pair<RelayWords, std::string>> newsCuesOf(const ValueMap& cues, std::string_view key) {
    std::vector<std::pair<RelayWords, std::string>> found;
    for (const auto& [cue, about] : valueMapForKey(cues, key)) {
        if (RelayWords words = RelayWords::of(cue); !words.empty()) {
            found.emplace_back(std::move(words), about.getType() == Value::Type::String ? about.asString() : "");
        }
    }
    return found;
}

/// The words from `from` on until a phrase ends, at most `longest`, said back to the player ("my" as "your").
std::string phraseFrom(const RelayWords& words, std::size_t from, std::size_t longest, bool articleFirst) {
    std::vector<std::string> phrase;
    std::size_t at = from;
    if (articleFirst && at < words.size() && (kArticles.contains(words.words[at]) || words.words[at] == "my")) {
        phrase.push_back(words.words[at] == "my" ? "your" : words.words[at]);
        ++at;
    }
    for (; at < words.size() && phrase.size() < longest && !kPhraseEnd.contains(words.words[at]); ++at) {
        phrase.push_back(words.words[at]);
    }
    if (phrase.empty() || (phrase.size() == 1 && (kArticles.contains(phrase[0]) || phrase[0] == "your"))) return {};
    std::string text;
    for (const std::string& word : phrase) text += (text.empty() ? "" : " ") + word;
    return text;
}

/// A sum: two numbers and a sign or a word between them.
bool isSum(std::string_view message, const RelayWords& words) {
    const auto isNumber = [](const std::string& word) { return std::ranges::all_of(word, ::isdigit); };
    if (std::ranges::count_if(words.words, isNumber) < 2) return false;
    static const WordSet kSigns = {"times", "plus", "minus", "divided", "x", "multiplied"};
    return holdsAnyOf(words, kSigns) || message.find_first_of("+*/=\u00d7") != std::string_view::npos;
}

}  // namespace

std::string_view nameOf(MessageKind kind) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "statement", "question",   "greeting",   "goodbye",  "good news", "bad news",   "about them",
        "choice",    "invitation", "compliment", "rudeness", "activity",  "unknowable", "offered answer"};
    return kNames.at(static_cast<std::size_t>(kind));
}

MessageReader::MessageReader(const ValueMap& cues)
    : greeting_(cuesOf(cues, "greeting")),
      goodbye_(cuesOf(cues, "goodbye")),
      rudeness_(cuesOf(cues, "rudeness")),
      rudenessAlone_(cuesOf(cues, "rudenessAlone")),
      invitation_(cuesOf(cues, "invitation")),
      compliment_(cuesOf(cues, "compliment")),
      unknowable_(cuesOf(cues, "unknowable")),
      unknowableUnlessAboutThem_(cuesOf(cues, "unknowableUnlessAboutThem")),
      activity_(cuesOf(cues, "activity")),
      badNews_(newsCuesOf(cues, "badNews")),
      goodNews_(newsCuesOf(cues, "goodNews")) {}

bool MessageReader::isQuestion(std::string_view message, const RelayWords& words) {
    return message.find('?') != std::string_view::npos ||
           (!words.empty() && kQuestionOpenings.contains(words.words.front()));
}

bool MessageReader::holdsAny(const RelayWords& words, const Cues& cues) {
    return std::ranges::any_of(cues, [&words](const RelayWords& cue) { return words.holds(cue); });
}

bool MessageReader::isGreetingOnly(const RelayWords& words) const {
    std::vector<bool> covered(words.size());
    for (const RelayWords& cue : greeting_) {
        for (std::size_t at = words.find(cue); at != std::string::npos; at = words.find(cue, at + 1)) {
            std::fill_n(covered.begin() + static_cast<long>(at), cue.size(), true);
        }
    }
    // A greeting, and at most one more word: the character's name.
    return !covered.empty() && covered.front() && std::ranges::count(covered, false) <= 1;
}

std::vector<std::string> MessageReader::optionsOf(const RelayWords& words) {
    const auto orAt = std::ranges::find(words.words, "or");
    if (orAt == words.words.begin() || orAt == words.words.end() || orAt + 1 == words.words.end()) return {};
    const auto at = static_cast<std::size_t>(orAt - words.words.begin());
    std::size_t end = words.size();
    while (end > at + 1 && kAfterChoice.contains(words.words[end - 1])) --end;
    const std::size_t length = end - at - 1;
    if (length == 0 || length > 4 || words.words[at + 1] == "not") return {};
    // The first thing is as long as the second: "the beach or the mountains".
    const std::size_t from = at >= length ? at - length : 0;
    return {words.text(from, at), words.text(at + 1, end)};
}

std::string MessageReader::aboutOf(const RelayWords& words, const NewsCues& cues) {
    for (const auto& [cue, about] : cues) {
        if (words.holds(cue) && !about.empty()) return about;
    }
    if (const auto my = std::ranges::find(words.words, "my"); my != words.words.end()) {
        const auto at = static_cast<std::size_t>(my - words.words.begin());
        if (std::string phrase = phraseFrom(words, at + 1, 3, false); !phrase.empty()) return "your " + phrase;
    }
    for (const auto& [cue, about] : cues) {
        const std::size_t at = words.find(cue);
        if (at == std::string::npos) continue;
        // News of "a puppy" is about the puppy.
        std::string phrase = phraseFrom(words, at + cue.size(), 3, true);
        for (std::string_view article : {"a ", "an "}) {
            if (phrase.starts_with(article)) phrase.replace(0, article.size(), "the ");
        }
        return phrase;
    }
    return {};
}

std::string MessageReader::activityOf(const RelayWords& words) const {
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words.words[at];
        if (word.size() < 5 || !word.ends_with("ing") || kNotDoing.contains(word)) continue;
        const bool byThePlayer =
            at == 0 || std::ranges::any_of(words.words.begin() + static_cast<long>(at >= 3 ? at - 3 : 0),
                                           words.words.begin() + static_cast<long>(at),
                                           [](const std::string& before) { return kDoingSubject.contains(before); });
        if (!byThePlayer) continue;
        const std::string object = phraseFrom(words, at + 1, 2, false);
        return object.empty() ? word : word + " " + object;
    }
    for (const RelayWords& cue : activity_) {
        if (const std::size_t at = words.find(cue); at != std::string::npos) {
            if (std::string phrase = phraseFrom(words, at + cue.size(), 3, true); !phrase.empty()) return phrase;
        }
    }
    return {};
}

MessageReading MessageReader::read(std::string_view message, bool aboutThemselves) const {
    using enum MessageKind;
    const RelayWords words = RelayWords::of(message);
    const bool question = isQuestion(message, words);
    const bool toThem = holdsAnyOf(words, kSecondPerson);
    const bool fromThePlayer =
        holdsAnyOf(words, kFirstPerson) || (!words.empty() && kDroppedSubject.contains(words.words.front()));
    if (holdsAny(words, goodbye_)) return {Goodbye};
    if (isGreetingOnly(words)) return {Greeting};
    if ((toThem && holdsAny(words, rudeness_)) || holdsAny(words, rudenessAlone_)) return {Rudeness};
    if (question && aboutThemselves) return {AboutThem};
    if (question && (holdsAny(words, unknowable_) || isSum(message, words))) return {Unknowable};
    const bool inviting = question || (!words.empty() && kInvitingOpenings.contains(words.words.front()));
    if (inviting && holdsAny(words, invitation_)) return {Invitation};
    if (!question && toThem && holdsAny(words, compliment_)) return {Compliment};
    if (question) {
        if (std::vector<std::string> options = optionsOf(words); !options.empty()) {
            return {.kind = Choice, .options = std::move(options)};
        }
        if (toThem) return {AboutThem};
        return {holdsAny(words, unknowableUnlessAboutThem_) ? Unknowable : Question};
    }
    if (fromThePlayer) {
        const auto news = [&words](const NewsCues& cues) {
            return std::ranges::any_of(cues, [&words](const auto& cue) { return words.holds(cue.first); });
        };
        if (news(badNews_)) return {.kind = BadNews, .about = aboutOf(words, badNews_)};
        if (news(goodNews_)) return {.kind = GoodNews, .about = aboutOf(words, goodNews_)};
        if (std::string doing = activityOf(words); !doing.empty()) return {.kind = Activity, .about = std::move(doing)};
    }
    return {Statement};
}

}  // namespace host
