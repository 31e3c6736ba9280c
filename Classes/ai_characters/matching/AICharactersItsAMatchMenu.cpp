/*
 * Passes the match popup's answers on to the AI characters controller, by the character's id.
 * Starting a chat and losing the old one act at once, while keeping it goes through a payment, and
 * the match is made only when that succeeds.
 */
#include "ai_characters/matching/AICharactersItsAMatchMenu.h"

#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "store/spending/Payment.h"

AICharactersItsAMatchMenu* AICharactersItsAMatchMenu::create(const AICharactersProfile& character) {
    return engine::createObjectFunction<AICharactersItsAMatchMenu>(character);
}

bool AICharactersItsAMatchMenu::doesChatHistoryExist() const {
    return AICharactersController::get().isCharacterUnmatched(profile_->profileId);
}

void AICharactersItsAMatchMenu::startChat() {
    AnalyticsController::buttonClicked("Chat now", {}, {}, profile_);
    AICharactersController::get().matchAndStartConversation(profile_->profileId);
}

void AICharactersItsAMatchMenu::loseChat() {
    AICharactersController::get().matchAndResetProgress(profile_->profileId);
}

void AICharactersItsAMatchMenu::keepChat() {
    // The callbacks capture these copies and no member, so they don't need the popup to exist when
    // the payment ends. The profile itself is held by pointer and must still be there.
    const int price = keepChatGemCost_;
    const int characterId = profile_->profileId;
    const NPCProfile* character = profile_;
    buyIfPossible(price, {.onSuccess = [=] { AICharactersController::get().matchAndKeepProgress(characterId, price); },
                          .onFailure =
                              [=] {
                                  AnalyticsController::aiCharactersInsufficientCurrency(*character, "NPC", price, price,
                                                                                        "Keep Chat");
                              }});
}
