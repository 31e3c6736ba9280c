/*
 * Puts up hint cards over a story and replaces them with feedback. A new hint passes the enabled
 * switch and its placement's cap before it reaches showOnboardingHint; hint and feedback cards
 * alike are built in showHintForParameters, which first closes the card before them. The
 * controller holds the card, the feedback line count and the hide requests, while the
 * ConversationState holds the active placement and the media countdown. Dialogue lines drive both
 * counts through dialogueLineBubbleShown.
 */
#include "engagement/onboarding/OnboardingController.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/hud/HudLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "engagement/onboarding/OnboardingHintMenu.h"
#include "npcs/records/NPCProfile.h"
#include "platform/analytics/AnalyticsController.h"
#include "shell/state/UIGameState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/scene/ConversationMenu.h"
#include "texting/thread/TextingMenu.h"

using engine::ValueMap;

namespace {

constexpr int kFeedbackLines = 2;
/// Lines of a texting thread after which an unlockable media hint counts as ignored.
constexpr int kMediaLinesBeforeNegativeFeedback = 5;
constexpr int kPlacements[] = {OnboardingPlacement::kTextingChoice, OnboardingPlacement::kConversationChoice,
                               OnboardingPlacement::kMedia};

ConversationState* conversation() {
    return ConversationController::get().getCurrentConversationState();
}

void setActivePlacement(int placement) {
    if (ConversationState* state = conversation()) state->activeOnboardingHintPlacement = placement;
}

// Null when no story is being read; the card's texts then keep their name placeholders.
const NPCProfile* readNPC() {
    const std::optional<int> npcId = StoryReadingController::get().getReadingNPCId();
    return npcId ? GameProfile::get().getProfile(*npcId, tables::kNPCs) : nullptr;
}

void logHint(int placement) {
    AnalyticsController::onboardingHintShown(placement == OnboardingPlacement::kMedia ? "Media" : "SpecialChoice",
                                             placement == OnboardingPlacement::kConversationChoice ? "Date" : "Chat",
                                             readNPC());
}

}  // namespace

const ValueMap& OnboardingController::getParameters() {
    return Parameters::get().getSection("onboardingParameters");
}

const ValueMap& OnboardingController::getHintParameters(int placement) {
    return valueMapForKey(valueMapForKey(getParameters(), "hints"), getPlacementString(placement));
}

std::string OnboardingController::getPlacementString(int placement) {
    switch (placement) {
        case OnboardingPlacement::kTextingChoice: return "textingChoice";
        case OnboardingPlacement::kConversationChoice: return "conversationChoice";
        case OnboardingPlacement::kMedia: return "media";
        default: return {};
    }
}

bool OnboardingController::areOnboardingHintsEnabled() const {
    return boolForKey(getParameters(), "enabled");
}

bool OnboardingController::areAllHintsShown() const {
    const UIGameState& ui = UIGameState::get();
    return std::ranges::all_of(kPlacements, [&](int placement) {
        return ui.getCountForOnboardingPlacement(placement) >= ui.getCapForOnboardingPlacement(placement);
    });
}

void OnboardingController::reactivateOnboardingController(double now, double exitTime) {
    if (!areAllHintsShown()) return;
    const ValueMap& parameters = getParameters();
    int cap = 0;
    if (UIGameState::get().capForOnboardingPlacements.empty()) {
        cap = intForKey(parameters, "defaultHintCap");
    } else {
        // Only whole days count, and the lower bound is exclusive: with bounds 7 and 30, day 7
        // changes nothing, days 8 to 29 give the lower cap, and day 30 onwards gives the upper
        // one.
        const auto days = static_cast<long long>((now - exitTime) / kSecondsPerDay);
        const int lower = intForKey(parameters, "lowerInactivityBoundDays");
        const int upper = intForKey(parameters, "upperInactivityBoundDays");
        if (lower < days && days < upper) {
            cap = intForKey(parameters, "lowerInactivityHintCap");
        } else if (days >= upper) {
            cap = intForKey(parameters, "upperInactivityHintCap");
        } else {
            return;
        }
    }
    // A cap of 0 leaves the old counts and caps as they are.
    if (cap != 0) UIGameState::get().resetValuesForOnboardingPlacement(cap);
}

void OnboardingController::showNewOnboardingHint(int placement) {
    // While a card is up, a new hint is dropped, not queued, and does not use up its cap.
    if (!areOnboardingHintsEnabled() || activeHint_) return;
    UIGameState& ui = UIGameState::get();
    if (ui.getCountForOnboardingPlacement(placement) >= ui.getCapForOnboardingPlacement(placement)) return;
    ui.onboardingHintSeen(placement);
    showOnboardingHint(placement, /*isNew=*/true);
}

void OnboardingController::showOnboardingHint(int placement, bool isNew) {
    if (ConversationMenu* scene = ConversationMenu::get()) scene->hideHintBubble();
    if (placement == OnboardingPlacement::kMedia && !TextingMenu::get(false)) return;
    showHintForParameters(getHintParameters(placement), [placement] { logHint(placement); });
    // This must follow the call above, which clears the placement.
    setActivePlacement(placement);
    // A hint shown again on resuming keeps the countdown that the conversation already has.
    if (placement == OnboardingPlacement::kMedia && isNew) {
        if (ConversationState* state = conversation())
            state->instructionCountTillNegativeFeedbackForMedia = kMediaLinesBeforeNegativeFeedback;
    }
}

// Clears the placement and the feedback flag before building the card, so a caller that wants
// either must set it after this returns.
void OnboardingController::showHintForParameters(const ValueMap& hint, std::function<void()> onShown) {
    setActivePlacement(OnboardingPlacement::kNone);
    isFeedbackShowing_ = false;
    closeActiveHint();

    LocalizedText title = LocalizedText::createAndTranslate(stringForKey(hint, "title"));
    LocalizedText text = LocalizedText::createAndTranslate(stringForKey(hint, "text"));
    if (const NPCProfile* npc = readNPC()) {
        npc->replaceShortAndFullName(title);
        npc->replaceShortAndFullName(text);
    }
    activeHint_ = OnboardingHintMenu::create({.title = title,
                                              .titleColor = color3BForKey(hint, "titleColor", engine::colors::kWhite),
                                              .text = text,
                                              .icon = stringForKey(hint, "icon")},
                                             std::move(onShown));
    if (activeHint_) HudLayer::get().showHint(activeHint_);
}

void OnboardingController::showFeedbackCard(const ValueMap& hint) {
    showHintForParameters(hint, {});
    feedbackLinesLeft_ = kFeedbackLines;
    isFeedbackShowing_ = true;
}

// Acting on the media hint ends its countdown, so no negative feedback follows. Feedback for
// another placement leaves it running: with 3 lines left, a texting choice's card keeps the
// placement at kMedia and the count at 3.
void OnboardingController::showPositiveFeedback(int placement) {
    ConversationState* state = conversation();
    if (placement == OnboardingPlacement::kMedia && state) state->instructionCountTillNegativeFeedbackForMedia = 0;
    showFeedbackCard(valueMapForKey(getHintParameters(placement), "positiveFeedback"));
    // A media hint that is still counting down keeps its place, so that the countdown goes on.
    if (state) {
        state->activeOnboardingHintPlacement =
            state->instructionCountTillNegativeFeedbackForMedia >= 1 ? OnboardingPlacement::kMedia : 0;
    }
}

void OnboardingController::showNegativeFeedback(int placement) {
    showFeedback(valueMapForKey(getHintParameters(placement), "negativeFeedback"));
}

void OnboardingController::showFeedback(const ValueMap& hint) {
    showFeedbackCard(hint);
    if (ConversationState* state = conversation()) {
        state->activeOnboardingHintPlacement =
            state->instructionCountTillNegativeFeedbackForMedia >= 1 ? OnboardingPlacement::kMedia : 0;
    }
}

void OnboardingController::dialogueLineBubbleShown() {
    ConversationState* state = conversation();
    if (TextingMenu::get(false) && state && state->activeOnboardingHintPlacement == OnboardingPlacement::kMedia) {
        // From 5, the count reads 5, 4, 3, 2, 1 on successive lines, so the fifth brings the
        // negative card. Returning here keeps that same line from using up one of the new card's
        // two.
        if (state->instructionCountTillNegativeFeedbackForMedia-- <= 1) {
            return showNegativeFeedback(OnboardingPlacement::kMedia);
        }
    }
    // With 2 left, the first line lowers the count to 1 and the second closes the card. Plain
    // hints are not counted.
    if (activeHint_ && isFeedbackShowing_ && feedbackLinesLeft_-- <= 1) {
        isFeedbackShowing_ = false;
        closeActiveHint();
    }
}

// Requests are counted because screens can overlap: after two hides, the first show only lowers
// the count to 1, and the second reveals the card.
void OnboardingController::hideActiveHint() {
    if (!activeHint_) return;
    ++hideRequestCount_;
    activeHint_->setVisible(false);
}

void OnboardingController::showActiveHint() {
    if (!activeHint_) return;
    if (hideRequestCount_-- <= 1) activeHint_->setVisible(true);
}

void OnboardingController::removeActiveHint() {
    setActivePlacement(OnboardingPlacement::kNone);
    removeActiveHintOrFeedback();
}

// Leaves the conversation's placement alone, so that the hint can return on resuming.
void OnboardingController::removeActiveHintOrFeedback() {
    isFeedbackShowing_ = false;
    closeActiveHint();
}

void OnboardingController::closeActiveHint() {
    if (!activeHint_) return;
    // The hide requests were made against the hidden card; carried over, they would delay the
    // return of the next one.
    if (!activeHint_->isVisible()) hideRequestCount_ = 0;
    // This only starts the fade. The card removes itself later, so the reference can go now and a
    // new card can be held at once.
    activeHint_->exitMenu();
    activeHint_.reset();
}
