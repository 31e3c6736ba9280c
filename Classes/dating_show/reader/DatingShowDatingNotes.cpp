// The chapter's notes, the show's "#" notes that decide its outcomes, and the love points of the contestants.

#include <charconv>

#include "Base/content/GameProfile.h"
#include "Base/events/ProgressEvents.h"
#include "Base/server/QRSTime.h"
#include "dating_show/QRSDatingShow.h"
#include "dating_show/model/DatingShowProfile.h"
#include "dating_show/model/DatingShowStoryState.h"
#include "dating_show/reader/DatingShowDatingController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/meters/LoveMeterProfile.h"
#include "story/scene/ConversationMenu.h"

using namespace engine;

namespace {

/// The notes whose value is an outcome of the show; their keys begin with this.
constexpr char kOutcomePrefix = '#';
// These names carry no "#", because makeNote cuts the prefix off before it calls applyOutcome.
// kHighestLovePoints keeps its prefix, since expandNotesForKey compares it with the whole key.
constexpr std::string_view kEliminated = "eliminatedNPCId";
constexpr std::string_view kFinalChoice = "finalChoiceNPCId";
constexpr std::string_view kBonusScene = "bonusSceneUnlocked";
constexpr std::string_view kPerformedTask = "performedTaskId";
constexpr std::string_view kHighestLovePoints = "#highestLPNPCId";

/// Leading digits, with an optional "-"; none when there are none or they do not fit.
std::optional<int> parseLeadingInteger(std::string_view text) {
    int value = 0;
    // Text after the digits is ignored: "12abc" gives 12 and "-3" gives -3. An empty text, a
    // leading space or a "+" gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    return value;
}

void applyOutcome(DatingShowConversationState& chapter, std::string_view outcome, const std::string& value) {
    // Handled before the number is parsed, because a task's id is used as the name of the event
    // and need not be numeric. The other outcomes are dropped when their value has no leading
    // number.
    if (outcome == kPerformedTask) return sendEventNotification(value, 1);
    const std::optional<int> number = parseLeadingInteger(value);
    if (!number) return;
    if (outcome == kBonusScene) {
        // "0" closes the bonus date again, and any other number opens it.
        chapter.bonusSceneUnlocked = *number != 0;
    } else if (outcome == kFinalChoice) {
        chapter.finalChoiceNPCId = *number;
    } else if (outcome == kEliminated) {
        chapter.eliminatedNPCIds.insert(*number);
    }
}

}  // namespace

void DatingShowDatingController::makeNote(const std::string& key, const std::string& value, bool addNumbers,
                                          bool sendToServer) {
    const double time = QRSTime::currentTimeServer();
    DatingShowStoryState* story = getActiveDatingShowStoryState();
    DatingShowConversationState* chapter = getActiveDatingShowConversationState();
    // Without an active chapter there is nowhere to keep the note, so it is not sent either.
    if (!story || !chapter) return;
    const QRSDatingShow::Chapter where{.showId = datingShowId, .index = story->activeConversationIndex};
    // An outcome goes into the chapter's own fields, not among its notes. It is sent with the
    // value as written, whatever addNumbers and sendToServer say.
    if (!key.empty() && key.front() == kOutcomePrefix) {
        applyOutcome(*chapter, std::string_view(key).substr(1), value);
        return QRSDatingShow::get().makeNote(time, where, key, value);
    }
    // What is stored goes to the server, so that its copy holds the sum of an added note too.
    const std::string& stored = updateNote(chapter->notes, key, value, addNumbers);
    if (sendToServer) QRSDatingShow::get().makeNote(time, where, key, stored);
}

// Points into the active chapter, so the pointer must not be kept beyond that chapter's state.
const BaseDatingController::Notes* DatingShowDatingController::dateNotes() const {
    const DatingShowConversationState* chapter = getActiveDatingShowConversationState();
    return chapter ? &chapter->notes : nullptr;
}

std::string DatingShowDatingController::expandNotesForKey(const std::string& key) const {
    // Gendered words come first, but only once a final choice is known, which getFinalChoiceNPCId
    // allows in the last chapter alone. An empty result means that the key is not such a word, and
    // the search goes on.
    if (const std::optional<int> chosen = getFinalChoiceNPCId()) {
        if (std::string pronoun = StoryReadingController::expandGenderNotes(key, *chosen); !pronoun.empty())
            return pronoun;
    }
    // A "#" key ends the search here and never reaches the stored notes. Only the leader can be
    // read back, as text such as "7", or "-1" when nobody is left; other outcomes expand to
    // nothing.
    if (!key.empty() && key.front() == kOutcomePrefix)
        return key == kHighestLovePoints ? std::to_string(getHighestLovePointsNPCId()) : std::string();
    if (const DatingShowStoryState* story = getActiveDatingShowStoryState()) {
        if (const std::string* note = story->findLatestNote(key)) return *note;
    }
    return StoryReadingController::expandNonStoryNotes(key);
}

int DatingShowDatingController::getCharacterId(int writtenId) const {
    // Only the placeholder id is replaced. Until the final choice is known it is returned
    // unchanged.
    if (writtenId != kFinalChoiceId) return writtenId;
    return getFinalChoiceNPCId().value_or(writtenId);
}

// Love points

void DatingShowDatingController::choiceMade(const MadeChoice& choice) {
    // A choice without a target gives no points but is still reported.
    if (choice.targetCharacter) addLovePointsForNPCId(*choice.targetCharacter, choice.lovePoints);
    QRSDatingShow::get().choiceMade(QRSTime::currentTimeServer(),
                                    {.showId = datingShowId, .index = getReadingConversationIndex()}, choice);
}

void DatingShowDatingController::addLovePointsForNPCId(int characterId, int points) {
    const DatingShowProfile* profile = getDatingShowProfile();
    DatingShowStoryState* story = getActiveDatingShowStoryState();
    DatingShowConversationState* chapter = getActiveDatingShowConversationState();
    if (!profile || !story || !chapter) return;
    const LoveMeterProfile* meter = GameProfile::get().getProfile(profile->loveMeterId, tables::kLoveMeters);
    // The old level must be read before the points are added, since both levels come from the
    // story's total for this contestant.
    const int oldLevel = meter ? meter->getIntimacyLevelIndexForPoints(story->getLovePointsForNPCId(characterId)) : 0;
    chapter->addLovePointsForNPCId(characterId, points);
    // Points count even when the show has no meter; only the level events need one.
    if (!meter) return;
    const int newLevel = meter->getIntimacyLevelIndexForPoints(story->getLovePointsForNPCId(characterId));
    // Raises one event per level gained: going from level 1 to 3 raises 2 and then 3. An unchanged
    // or lower level raises none.
    for (int level = oldLevel + 1; level <= newLevel; ++level)
        sendEventNotification(kNotificationDatingShowReachedIntimacyLevel, ValueMap{{"index", level}}, 1);
}

void DatingShowDatingController::showLoveMeterForCharacter(int characterId) const {
    const DatingShowProfile* profile = getDatingShowProfile();
    if (ConversationMenu* menu = getActiveConversationMenu(); menu && profile)
        menu->showLoveMeter(profile->loveMeterId, characterId);
}

// The leader and the final choice

int DatingShowDatingController::getHighestLovePointsNPCId() const {
    const DatingShowProfile* profile = getDatingShowProfile();
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    if (!profile) return -1;
    int leader = -1;
    int most = 0;
    for (const int id : profile->npcIds) {
        if (story && story->isNPCEliminated(id)) continue;
        const int points = story ? story->getLovePointsForNPCId(id) : 0;
        // The first contestant still in the show leads whatever their points, even 0 or below.
        // Later ones need strictly more: with 5, 8 and 8 points, the second stays ahead of the
        // third. Without a story all have 0, so the first listed leads.
        if (leader == -1 || points > most) {
            leader = id;
            most = points;
        }
    }
    return leader;
}

std::optional<int> DatingShowDatingController::getFinalChoiceNPCId() const {
    const DatingShowProfile* profile = getDatingShowProfile();
    const DatingShowStoryState* story = getActiveDatingShowStoryState();
    // With 8 conversations, only index 7 gets past this check. In earlier chapters the choice
    // counts as not made, even if the story already holds one.
    if (!profile || !story || getReadingConversationIndex() < profile->getConversationCount() - 1) return std::nullopt;
    return story->getFinalChoiceNPCId();
}
