// What a well-liked reply or reaction earns: love points, a word of praise and a shower of hearts.

#include <algorithm>

#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Label.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/profiles/DialogueOption.h"
#include "story/meters/LovePointsAnimatedIcon.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

constexpr int kHeartsTag = 246;
constexpr float kMessageFontSize = 60;
constexpr Vec2 kMessageRise{0, 50};
constexpr float kHeartsDuration = 1;

/// The like message is timed in frames, 29 to the second.
constexpr float frames(float count) {
    // So `frames(29)` is one second and `frames(6)` about 0.21.
    return count / 29;
}

// The hearts hang on the main layer and not in the thread, so they do not go away with the menu;
// `exitMenu` removes them itself.
Node& heartsHolder() {
    return MainLayer::get().node("popup_with_footer");
}

/// It flies to the header by itself.
Node* createFlyingHeart(int points) {
    return LovePointsAnimatedIcon::create(LovePointsAnimatedIcon::Variant::AfterChoice, points,
                                          /*collectOnAppear=*/true,
                                          /*startHidden=*/false);
}

// Lasts 37 frames, about 1.28 seconds. A flash still running is stopped and the opacity reset, so
// each one starts from nothing.
void flashBackground(Node& background) {
    background.stopAllActions();
    background.setOpacity(0);
    background.runAction(sequence(fadeIn(frames(5)), delay(frames(26)), fadeOut(frames(6))));
}

// Lasts 36 frames. The label rises while it fades in and sinks by the same amount while it fades
// out, so a finished run leaves it where the next one has to start.
void flashText(Label& label, const LocalizedText& text) {
    const Vec2 rise = QELLayer::scaled(kMessageRise);
    label.setFontSize(QELLayer::scaled(kMessageFontSize));
    label.setString(text);
    label.setOpacity(0);
    label.runAction(sequence(together(easeIn(fadeIn(frames(6)), 2), moveBy(frames(6), rise)), delay(frames(24)),
                             together(fadeOut(frames(6)), moveBy(frames(6), -rise))));
}

}  // namespace

// An `emojiId` below 1 marks an ordinary reply, which gets only its effects here. A reaction also
// has its points added, with the amount taken from the engine and not from the option, so
// `engine_` must be set for it. Without an active NPC nothing happens.
void TextingMenu::rewardOption(const DialogueOption& option) {
    const NPCState* npc = RegularDatingController::get().getActiveNPCState();
    if (!npc) return;

    const int points = option.gainLovePoints;
    if (points > 0 && !option.isPremium())
        node("lovePointsAnimatedIconPlaceholder").addChild(createFlyingHeart(points));

    // A level that is about to rise has a celebration of its own.
    if (option.emojiId < 1) {
        if (points > 0 && !npc->willLevelUpIntimacy(points)) createPinkHeartsParticles();
        return;
    }
    // The cast drops any fraction: 2.9 points count as 2.
    const int reactionPoints = static_cast<int>(engine_->getLovePointsPerEmoji());
    // Asked before the points are added below, while the answer still concerns a level to come.
    // The larger amount decides: with 3 points for the option and 5 for the reaction, the test is
    // made with 5.
    if (!npc->willLevelUpIntimacy(std::max(points, reactionPoints))) {
        LocalizedText text = LocalizedText::createAndTranslate("[NPCShortName] likes your answer!");
        npc->npcProfile->replaceShortName(text);
        createLikeMessageWithBackground(text, /*withHearts=*/reactionPoints > 0);
    }
    if (reactionPoints > 0) StoryReadingController::get().addLoveInterestPoints(reactionPoints, true);
    AnalyticsController::reactionMade("NPC", option.emojiId, reactionPoints, *npc);
}

// Speaks up only if the hint on screen belongs to the texting choice; a hint placed elsewhere is
// left alone. A premium option earns the positive feedback, any other the negative.
void TextingMenu::showOnboardingFeedback(const DialogueOption& option) const {
    constexpr auto kPlacement = OnboardingPlacement::kTextingChoice;
    auto& onboarding = OnboardingController::get();
    const ConversationState* state = ConversationController::get().getCurrentConversationState();
    if (!onboarding.isHintVisible() || !state || state->activeOnboardingHintPlacement != kPlacement) return;
    option.isPremium() ? onboarding.showPositiveFeedback(kPlacement) : onboarding.showNegativeFeedback(kPlacement);
}

// Background, label and message node each run a sequence of their own, side by side. The last one
// sets the length: with hearts it takes 34 frames, then a second for the particles, about 2.17 in
// all. The text and background are gone by 1.28, so hiding the node cuts nothing off.
void TextingMenu::createLikeMessageWithBackground(const LocalizedText& text, bool withHearts) {
    flashBackground(node("emojiReactionMessageBackground"));
    flashText(node<Label>("emojiReactionMessageLabel"), text);
    setTouchEnabledOnScreen(false);

    Action* flyHeart = nullptr;
    if (withHearts) {
        Node& holder = node("emojiReactionHeartsPlaceholder");
        holder.removeAllChildren();
        // This heart carries 0 points, as `rewardOption` adds the reaction's points itself.
        flyHeart =
            sequence(delay(frames(3)), call([&holder] { holder.addChild(createFlyingHeart(0)); }), delay(frames(31)));
    }
    Node& message = node("emojiReactionNode");
    // The end of an earlier message would hide the node and unblock the screen in the middle of
    // this one. Its unblocking is dropped with it, and the new sequence takes that over.
    message.stopAllActions();
    message.setVisible(true);
    message.runAction(sequence(flyHeart, call(createPinkHeartsParticles), delay(kHeartsDuration), hide(),
                               call([this] { setTouchEnabledOnScreen(true); })));
}

// Clears the previous shower first, so two quick rewards do not pile up under the same tag. If the
// particle file yields no system, there is simply no shower.
void TextingMenu::createPinkHeartsParticles() {
    removePinkHeartsParticles();
    ParticleSystem* hearts = ParticleSystem::create("pink_hearts_emoji.plist");
    if (!hearts) return;
    hearts->setAutoRemoveOnFinish(true);
    hearts->setGlobalZOrder(1);
    hearts->setAnchorPoint(anchor::kCenter);
    hearts->setPosition(heartsHolder().getContentSize().center());
    hearts->setScale(ipadRetinaScaleFactor);
    hearts->setTag(kHeartsTag);
    heartsHolder().addChild(hearts);
}

// Harmless when no hearts are there, which lets `exitMenu` call it every time.
void TextingMenu::removePinkHeartsParticles() {
    if (HudLayer::exists()) heartsHolder().removeChildByTag(kHeartsTag);
}
