/*
 * Presents the outcome of the show from two inputs: whether the bonus date is unlocked, and the
 * final choice if there is one. Together they select one of three groups of nodes at init, and the
 * confetti follows on entry. Each button checks that the show still runs before it acts, and each
 * way out clears the finished chapter before the controller's next step.
 */
#include "dating_show/menus/DatingShowEndMenu.h"

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/nodes/LabelLayout.h"
#include "avatar/looks/CharacterProfile.h"
#include "dating_show/DatingShowArt.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/menus/DatingShowEndMenus.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr float kConfettiDuration = 3;
constexpr float kNameSpacing = 10;
constexpr float kHappyTilt = -20;

DatingShowController& theShow() {
    return DatingShowController::get();
}

}  // namespace

DatingShowEndMenu* DatingShowEndMenu::create(bool bonusUnlocked, std::optional<int> finalChoice) {
    return createObjectFunction<DatingShowEndMenu>(bonusUnlocked, finalChoice);
}

bool DatingShowEndMenu::init(bool bonusUnlocked, std::optional<int> finalChoice) {
    if (!initScreen("DatingShowEndMenu.plist")) return false;
    isPopup = true;
    setAppearance(bonusUnlocked, finalChoice);
    if (bonusUnlocked && !finalChoice) AnalyticsController::datingShowPopupShown("DatingShowReplay", "Soulmate");
    if (!bonusUnlocked && finalChoice) AnalyticsController::datingShowPopupShown("DatingShowReplay", "fBoy");
    return true;
}

void DatingShowEndMenu::setAppearance(bool bonusUnlocked, std::optional<int> finalChoice) {
    // Without a choice, bonusUnlocked makes no difference to the nodes: the bonusDateFinished pair
    // shows either way. With a choice of 7, true shows the bonus date and soulmate nodes, and
    // false the replay and fail nodes.
    const bool chosen = finalChoice.has_value();
    node("npcNode").setVisible(chosen);
    if (chosen) {
        // The name has to be set before centerIconAndLabel below, so that the row is laid out
        // around the final text. The emoji's texture comes first for the same reason.
        setNPCNode(*finalChoice);
        node("heartsHolder").setVisible(bonusUnlocked);
        auto& emoji = node<Sprite>("emojiSprite");
        emoji.setTexture(bonusUnlocked ? "250070_emoji.webp" : "250042_emoji.webp");
        centerIconAndLabel(node("npcNameNode"), emoji, node<Label>("npcNameLabel"), kNameSpacing, true);
        // Tilted after the row is laid out, so the layout works with an upright emoji.
        if (bonusUnlocked) emoji.setRotation(kHappyTilt);
    }
    node("bonusDateNode").setVisible(chosen && bonusUnlocked);
    node("soulmateText").setVisible(chosen && bonusUnlocked);
    node("replayNode").setVisible(chosen && !bonusUnlocked);
    node("failText").setVisible(chosen && !bonusUnlocked);
    node("bonusDateFinishedNode").setVisible(!chosen);
    node("bonusDateFinishedText").setVisible(!chosen);
    for (const std::string_view holder : {"sparkleHolder_0", "sparkleHolder_1"})
        AnimationController::animateParticles(node(holder), "small_sparkles.plist", false);
}

void DatingShowEndMenu::setNPCNode(int characterId) {
    // An id with no character profile leaves the label as it is, but the portrait is still
    // requested.
    if (const CharacterProfile* character = GameProfile::get().getCharacterWithId(characterId))
        setLabel("npcNameLabel", character->name);
    addContestantPortrait(node("npcHolder"), characterId);
}

void DatingShowEndMenu::onEnter() {
    QELLayer::onEnter();
    Node& root = rootNode();
    // The result can be null, in which case the screen goes without confetti. Otherwise the
    // emitter sits at half the root's width and its full height: a root of 400 by 800 puts it at
    // (200, 800).
    if (ParticleSystem* confetti =
            AnimationController::animateParticles(root, "FallingConfetti.plist", true, kConfettiDuration)) {
        confetti->setAnchorPoint({0.5f, 0.5f});
        confetti->setPosition({root.getContentSize().width / 2, root.getContentSize().height});
    }
}

Handler DatingShowEndMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"bonusDateClicked", &DatingShowEndMenu::bonusDateClicked},
                         {"replayChapterClicked", &DatingShowEndMenu::replayChapterClicked},
                         {"replayShowClicked", &DatingShowEndMenu::replayShowClicked}});
}

void DatingShowEndMenu::bonusDateClicked() {
    if (!guardShowRunning(*this)) return;
    // Unlike the replays, this asks for no confirmation. The exit starts within this call, so the
    // screen can be passed directly.
    exitAndClearChapter(*this, [] { theShow().conversationEndStartBonusDateClicked(); });
}

void DatingShowEndMenu::replayChapterClicked() {
    if (!guardShowRunning(*this)) return;
    // Resets just the chapter that was finished, while replayShowClicked resets the whole show. In
    // both, the screen stays until the confirmation popup's callback runs, which is why the menu
    // travels in a managed pointer.
    theShow().showChapterReplayConfirmationPopup([menu = AutoManagedPtr<DatingShowEndMenu>(this)] {
        exitAndClearChapter(*menu, [] { theShow().resetJustFinishedConversation("SeasonEnd"); });
    });
}

void DatingShowEndMenu::replayShowClicked() {
    if (!guardShowRunning(*this)) return;
    theShow().showDatingShowReplayConfirmationPopup([menu = AutoManagedPtr<DatingShowEndMenu>(this)] {
        exitAndClearChapter(*menu, [] { theShow().resetDatingShow("SeasonEnd"); });
    });
}

void DatingShowEndMenu::exitMenu() {
    // guardShowRunning also comes through here when the show has ended, so a late tap on a button
    // clears the chapter too.
    exitAndClearChapter(*this, [] { theShow().tryOpenIntroMenu(); });
}
