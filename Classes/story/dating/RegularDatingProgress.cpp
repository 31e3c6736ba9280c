// What a running chapter changes: notes, love points, dates and choices.

#include <algorithm>

#include "Base/content/Parameters.h"
#include "Base/events/ProgressEvents.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/NumberHelpers.h"
#include "Base/util/StringHelpers.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/requests/QRSRegularStory.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "platform/analytics/AppsFlyerController.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/LeadingInteger.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/EmojiChoice.h"
#include "story/meters/DateMeterController.h"
#include "texting/chats/ChatController.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

// Notes

void RegularDatingController::makeNote(const std::string& key, const std::string& value, bool addNumbers,
                                       bool sendToServer) {
    NPCState* npc = getActiveNPCState();
    if (!npc) return;
    // The request carries the text that updateNote returns, not `value`, so the server is told the
    // outcome and not the input.
    const std::string& stored = updateNote(npc->notes, key, value, addNumbers);
    if (sendToServer) QRSRegularStory::get().makeNote(npc->getNPCId(), key, stored);
}

// Without an active NPC the answer is empty for every key, even for those that need no NPC, such
// as playerName.
std::string RegularDatingController::expandNotesForKey(const std::string& key) const {
    const NPCState* npc = getActiveNPCState();
    return npc ? expandNotesForKey(key, *npc) : "";
}

// The first source that knows the key wins: pronouns, the NPC's notes, general notes, then the
// NPC's profile. A note called NPCShortName therefore hides the name in the profile. A note that
// exists ends the search even when its text is empty, while an empty pronoun or general note lets
// it go on. A key that nobody knows ends up as an empty text.
std::string RegularDatingController::expandNotesForKey(const std::string& key, const NPCState& npc) {
    if (auto pronoun = StoryReadingController::expandGenderNotes(key, npc.getNPCId()); !pronoun.empty()) return pronoun;
    if (const auto note = npc.notes.find(key); note != npc.notes.end()) return note->second;
    if (auto general = StoryReadingController::expandNonStoryNotes(key); !general.empty()) return general;
    return StoryReadingController::expandNPCProfileNotes(key, npc.getNPCId());
}

std::string RegularDatingController::expandNotes(std::string text, const NPCState& npc) const {
    // The lookup uses the NPC passed in, not the active one, so texts of another NPC can be filled
    // in too. The player's name is fitted afterwards, on the completed text.
    replacePlaceholders(text, [&npc](const std::string& key) { return expandNotesForKey(key, npc); });
    PlayerState::get().fitName(text);
    return text;
}

// Love points

bool RegularDatingController::isOnADate(const NPCState& npc) {
    // Asks the conversation of the given NPC, which need not be the active one. No conversation
    // means no date.
    const ConversationState* conversation = getConversationOf(npc);
    return conversation && conversation->onADate;
}

// Sends points to one of two places. During a date they go to the date's own count, fraction
// included, and the NPC gets nothing until endDate pays out the total. Otherwise the NPC gets
// whole points, cut towards zero: 2.7 gives 2 and -2.7 gives -2.
void RegularDatingController::addLoveInterestPoints(float points, bool announce) {
    const int wholePoints = static_cast<int>(points);
    const StoryState story = GameScene::get().getStoryState();
    NPCState* npc = getActiveNPCState();
    // Outside a chapter and its end screen, the points belong to the NPC whose chat menu is shown,
    // so the active NPC is replaced, possibly by null.
    if (story != StoryState::Reading && story != StoryState::ConversationEnd) {
        const NPCProfile* shown = ChatController::get().getCurrentNPCMenuProfile();
        npc = shown ? NPCState::get(shown->profileId) : nullptr;
    } else if (ConversationState* conversation = npc ? getConversationOf(*npc) : nullptr) {
        // Returns early, so on a date neither the NPC nor ConversationController hears of the
        // points, and `announce` has no effect.
        if (conversation->onADate) return conversation->addDatePoints(points);
        // Encounter points are only tallied here. Unlike date points, they also go on to the NPC
        // below.
        if (conversation->inAnEncounter) conversation->encounterLovePoints += wholePoints;
    }
    if (npc) npc->addLovePoints(wholePoints, announce);
    ConversationController::get().onLovePointsCollected(wholePoints);
}

void RegularDatingController::addLovePoints(int points, NPCState& npc) {
    StoryReadingController::get().addLoveInterestPoints(points, /*announce=*/true);
    // The server is told whether the points fell on a date, because they then sit in the date's
    // count and not yet with the NPC.
    QRSRegularStory::get().lovePointsAdded(QRSTime::currentTimeServer(), npc.getNPCId(), npc.getConversationId(),
                                           points, isOnADate(npc));
}

void RegularDatingController::addLovePointsForDialogueLine(int points, int lineId) {
    // A line that is shown again on resuming has been paid for.
    NPCState* npc = getActiveNPCState();
    if (npc && std::exchange(npc->lastDialogueLineId, lineId) != lineId) addLovePoints(points, *npc);
}

void RegularDatingController::addLovePointsForNarration(int points) {
    // Narration has no line id to compare, so each call pays.
    if (NPCState* npc = getActiveNPCState()) addLovePoints(points, *npc);
}

bool RegularDatingController::willLevelUpIntimacy(int points) const {
    const NPCState* npc = getActiveNPCState();
    return npc && npc->willLevelUpIntimacy(points);
}

bool RegularDatingController::isTextingMediaAwardingLovePoints() const {
    return getActiveNPCState() != nullptr;
}

void RegularDatingController::onEmojiPicked(const EmojiChoice& choice, int nodeIndex) {
    TextingMenu* thread = TextingMenu::get(/*includeEnded=*/true);
    NPCState* npc = getActiveNPCState();
    if (!thread || !npc) return;
    // A value means that the emoji answers a message of another chapter in the same thread. The
    // request must then name that chapter's conversation and not the current one.
    const std::optional<int> olderChapter = thread->getConversationIndexForUnpickedEmojiChoice(choice);
    const int conversationId = olderChapter ? npc->getConversationIdForIndex(*olderChapter) : npc->getConversationId();
    if (conversationId < 1) return;

    const StoryEngine* story = thread->getEngine();
    // The value per emoji is cut to a whole number, so 1.5 counts as 1. Without an engine the
    // reaction is worth 0 but is still reported.
    const int points = story ? static_cast<int>(story->getLovePointsPerEmoji()) : 0;
    // Has to be asked before the points are added, since it is about a gain still to come. The
    // message is left out when the points would raise the intimacy level, and on the end screen.
    if (!npc->willLevelUpIntimacy(points) && GameScene::get().getStoryState() != StoryState::ConversationEnd) {
        auto message = LocalizedText::createAndTranslate("You like [NPCShortName]’s answer!");
        npc->npcProfile->replaceShortName(message);
        thread->createLikeMessageWithBackground(message, /*withHearts=*/points > 0);
    }
    // Goes through StoryReadingController, which drops a gain of 0.
    StoryReadingController::get().addLoveInterestPoints(points, /*announce=*/true);
    // A reaction in another chapter changes messages outside the current one, so that chapter is
    // saved explicitly by its index.
    if (olderChapter) ActiveConversationsState::get().saveChatMessages(npc->getNPCId(), *olderChapter);
    sendEventNotification("reactedWithEmoji");
    QRSRegularStory::get().emojiPicked(npc->getNPCId(), conversationId, points, olderChapter);
    AnalyticsController::reactionMade("PC", choice.chosenEmojiId, points, *npc, nodeIndex);
}

// Dates

void RegularDatingController::startDate() {
    // Dereferenced without a check, so a conversation must be open before a date starts. The same
    // holds for endDate.
    ConversationState& date = *ConversationController::get().getCurrentConversationState();
    if (!date.onADate) {
        NPCState* npc = getActiveNPCState();
        // The exchange clears the flag as it reads it, so an NPC's first date is labelled
        // "firstDate" and the next one gets an empty label.
        sendEventNotification("startDate", 1, npc && std::exchange(npc->firstDate, false) ? "firstDate" : "");
    }
    // Runs even if the date was already on. Starting it again skips the event above, but sets the
    // points back to 0 and sends the request once more.
    date.datePoints = 0;
    date.onADate = true;
    QRSRegularStory::get().startDate(QRSTime::currentTimeServer(), getReadingStoryId(), getReadingConversationId());
}

void RegularDatingController::endDate() {
    const ValueMap& parameters = Parameters::get().getParameters();
    ConversationState& date = *ConversationController::get().getCurrentConversationState();
    // With four stages the last is 3. The signed size makes an empty list give -1 instead of
    // wrapping round to a huge number.
    const int lastStage = std::ssize(DateMeterController::get().getStages()) - 1;
    const int successLevel = DateMeterController::get().getCurrentSuccessLevel(date.datePoints);

    // Must come before the points are paid out. While the flag is set, addLoveInterestPoints would
    // put them back into the date's count and the NPC would never get them.
    date.onADate = false;
    // A date meter that plays the ending itself has shown the gain already.
    const bool announce = !DateMeterController::endsDatesOnTheMeter();
    if (date.datePoints != 0) addLoveInterestPoints(date.datePoints, announce);

    const int completed = ++UIGameState::get().datesCompleted;
    // Tests for equality, so the event is logged once as the counter passes the target: with a
    // target of 5, on the fifth date and not on the sixth.
    if (completed == intForKey(parameters, "afDatesCompleted")) AppsFlyerController::logXDatesCompleted();
    AnalyticsController::dateCompleted(getReadingConversationId(), completed);
    // The level is capped at the last stage, and reaching that stage counts as full success. With
    // four stages, level 2 gives (2, false), while 3 and 5 both give (3, true).
    EngagementCampaignsController::get().dateFinished(std::min(successLevel, lastStage), successLevel >= lastStage);
}

void RegularDatingController::datePointsBought(int fixedPrice, int price, ConversationState& conversation, bool free) {
    if (!activeNPCState_) return;
    // The gap has to be read before the points go in, because adding them changes the count it is
    // measured from. It stays a float, so a fraction still reaches the date's count and the
    // request.
    const float missing = DateMeterController::get().getDiffForLovePoint(conversation.datePoints);
    addLoveInterestPoints(missing, /*announce=*/true);
    if (!free) activeNPCState_->addGemsSpent(price);
    QRSRegularStory::get().buyDatePoints(activeNPCState_->getNPCId(), conversation.conversationId, missing, fixedPrice,
                                         price);
}

void RegularDatingController::sendDatePointsInsufficientCurrency(int fixedPrice, int price) const {
    if (activeNPCState_)
        AnalyticsController::insufficientCurrency("NPC", fixedPrice, price, "DateGift", activeNPCState_->getNPCId());
}

// Choices

void RegularDatingController::choiceMade(const MadeChoice& choice) {
    NPCState* npc = getActiveNPCState();
    if (!npc) return;
    // Read once, so that the missed aspiration and the request agree on whether this was a date.
    const bool onADate = isOnADate(*npc);
    if (choice.lovePoints != 0) addLoveInterestPoints(choice.lovePoints, /*announce=*/true);
    const int missed = choice.missedAspirationId;
    // The order of the tests matters. An id of 0 or less means nothing was missed. The discovery
    // is recorded on and off a date, because onADate is tested last; putting it first would stop
    // discoveries outside dates.
    if (missed > 0 && npc->addToDiscoveredCollectibles(missed, /*skipDiscovered=*/false) && onADate) {
        npc->aspirationsMissedOnADate.insert(missed);
    }
    // Sent for a choice without points as well. The emoji points are only reported here and not
    // added to anything.
    QRSRegularStory::get().choiceMade(QRSTime::currentTimeServer(), npc->getNPCId(), npc->getConversationId(),
                                      {.fixedPrice = choice.fixedPrice,
                                       .currencyPrice = choice.currencyPrice,
                                       .type = choice.choiceType,
                                       .choice = choice.answerType,
                                       .choiceId = choice.choiceId,
                                       .question = choice.question,
                                       .answer = choice.answer,
                                       .hint = choice.hint,
                                       .points = choice.lovePoints,
                                       .emojiReactionPoints = choice.emojiPoints,
                                       .missedAspirationId = missed,
                                       .onADate = onADate});
}

bool RegularDatingController::isChoiceAlreadyBought(int uid) const {
    const NPCState* npc = getActiveNPCState();
    return npc && npc->getBoughtChoices().contains(uid);
}

void RegularDatingController::premiumChoiceBought(int fixedPrice, int price, std::string_view choiceId, int uid,
                                                  bool free) const {
    NPCState* npc = getActiveNPCState();
    if (!npc) return;
    // The method is const only towards the controller: the NPC state behind the pointer does
    // change. A free choice is recorded as well, but leaves the gems spent alone.
    npc->addToPremiumChoices(uid);
    if (!free) npc->addGemsSpent(price);
    QRSRegularStory::get().premiumChoicePurchased(QRSTime::currentTimeServer(), npc->getNPCId(), fixedPrice, price,
                                                  choiceId, uid);
}

void RegularDatingController::sendPremiumChoiceInsufficientCurrency(int fixedPrice, int price,
                                                                    std::string_view choiceId) const {
    const NPCState* npc = activeNPCState_;
    if (!npc) return;
    // A date takes precedence, so a special choice on a date inside a bonus scene is reported as
    // "Date".
    const char* placement = isOnADate(*npc) ? "Date" : npc->readingBonusScene ? "BonusScene" : "Chat";
    AnalyticsController::insufficientCurrency("NPC", fixedPrice, price, "SpecialChoice", npc->getNPCId(), choiceId,
                                              placement);
}

bool RegularDatingController::isCollectibleBoughtForActiveNPC(int collectibleId) const {
    return activeNPCState_ && activeNPCState_->isCollectibleBought(collectibleId);
}

std::string RegularDatingController::getPremiumPurchaseAnalyticsType() const {
    return "NPC";
}

// Inviting an offline NPC back

int RegularDatingController::getGemPriceForBackOnline() const {
    if (!activeNPCState_) return 0;
    int price = 0;
    // Each key starts with the number of conversations from which its price applies, and the
    // highest price reached wins, whatever the order of the entries. With 0 for 10 gems, 5 for 20
    // and 10 for 30, an NPC with 7 conversations read costs 20. A key without a leading number
    // counts as 0 and so applies from the start.
    for (const auto& [chapters, gems] : valueMapForKey(Parameters::get().getSection("gemBackOnline"), "prices")) {
        if (leadingInteger(chapters).value_or(0) <= activeNPCState_->conversationsRead())
            price = std::max(price, gems.asInt());
    }
    return price;
}

void RegularDatingController::npcBackOnlineBought(int price, bool free) {
    // A copy of the pointer, so the update below reaches the same NPC even if a listener to the
    // notification changes activeNPCState_.
    const AutoManagedPtr<NPCState> npc = activeNPCState_;
    if (!npc) return;
    sendEventNotification("inviteNPCBackOnline");
    npc->forceOnlineUpdate(price, free);
}

void RegularDatingController::sendNPCBackOnlineInsufficientCurrency(int price) const {
    const NPCState* npc = activeNPCState_;
    if (!npc) return;
    const ConversationProfile* next = npc->getConversationProfile();
    // There is no separate fixed price, so the same price fills both places. The wait is divided
    // by 60 and cut to a whole number, so 150 gives 2. Without a next conversation its delay is
    // reported as 0.
    AnalyticsController::insufficientCurrency("NPC", price, price, "InviteOnline", npc->getNPCId(), {}, {},
                                              truncateToInt(npc->getTimeUntilOnline() / 60),
                                              next ? static_cast<int>(next->startDelayMinutes) : 0);
}
