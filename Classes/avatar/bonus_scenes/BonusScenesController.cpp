/*
 * Decides when bonus scenes are announced, what state each is in, and how the player gets to one.
 * onGameStarted must run first, since the announcements stay off until it has checked the
 * requirements. What is still to be announced lives in BonusScenesUIState, and progress in the
 * NPC's state and the active conversations. The unlock popup leads to openBonusScenesTab, whose
 * cards are made by createBonusSceneCard and come back to startBonusScene when tapped.
 */
#include "avatar/bonus_scenes/BonusScenesController.h"

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/hud/header/HudHeader.h"
#include "Base/hud/tabs/BaseTabbedMenuTyped.h"
#include "Base/scene/GameScene.h"
#include "Base/util/StringHelpers.h"
#include "avatar/bonus_scenes/BonusSceneCard.h"
#include "avatar/bonus_scenes/BonusSceneOldUserInfoPopup.h"
#include "avatar/bonus_scenes/BonusScenesUIState.h"
#include "npcs/gallery/GalleryTab.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "platform/analytics/AnalyticsController.h"
#include "settings/popups/SmallGenericPopup.h"
#include "shell/state/SessionState.h"
#include "story/dating/RegularDatingController.h"
#include "story/meters/LoveMeterProfile.h"
#include "texting/chats/ChatMenu.h"
#include "texting/chats/StoriesTabParameters.h"

namespace {

constexpr std::string_view kUnlockPopupName = "BonusSceneUnlocked";
constexpr std::string_view kFirstVersionWithBonusScenes = "1.13.6";

bool isInMainMenu() {
    return GameScene::get().getStoryState() == StoryState::MainMenu;
}

bool isBegun(int conversationId) {
    return ActiveConversationsState::get().getConversationState(conversationId) != nullptr;
}

// Looks the tab up by type, since its index is not fixed. The cast is unchecked, so pass only a
// menu whose tabs are typed by StoriesTabType; openBonusScenesTab checks the menu's type first.
std::optional<int> findChatsTab(const BaseTabbedMenu& stories) {
    for (int index = 0; index < stories.getTabCount(); ++index) {
        const auto& tab =
            static_cast<BaseTabbedMenuTabControllerTyped<StoriesTabType>&>(stories.getTabController(index));
        if (tab.getTabType() == StoriesTabType::Chats) return index;
    }
    return std::nullopt;
}

}  // namespace

void BonusScenesController::onGameStarted() {
    const auto& settings = valueMapForKey(Parameters::get().getParameters(), "bonusScenes");
    enabled_ = RequirementsChecker::get().checkIfSatisfied(valueMapForKey(settings, "requirements"));
}

bool BonusScenesController::tryToShowBonusScenePopup(std::function<void()> goLater) {
    if (!enabled_) return false;
    const int npcId = RegularDatingController::get().getReadingNPCId().value_or(-1);
    const NPCState* state = NPCState::get(npcId);
    // The erase is both test and consumption: it returns 0 when nothing was pending, and otherwise
    // removes the entry so that the scene is not announced again. It comes after the state check,
    // so a missing state leaves the entry in place.
    if (!state || BonusScenesUIState::get().pendingBonusScenePopupNPCIds.erase(npcId) == 0) return false;

    const NPCProfile* npc = state->npcProfile;
    const int chapter = state->getConversationIndex();
    // Holds copies, because the answer comes after this method has returned. The chapter logged is
    // the one at the time of the announcement.
    const auto logAnswer = [npc, chapter](std::string_view answer) {
        AnalyticsController::popupAnswered(kUnlockPopupName, {}, answer, {}, {}, npc, chapter);
    };
    const auto onGoNow = [this, npc, logAnswer] {
        logAnswer("GO NOW");
        openBonusScenesTab(*npc);
    };
    const auto onGoLater = [goLater = std::move(goLater), logAnswer] {
        logAnswer("GO LATER");
        // Calling an empty std::function would throw.
        if (goLater) goLater();
    };
    auto* popup = SmallGenericPopup::create(
        LocalizedText::createAndTranslate("Don't forget your Bonus Scene!"),
        LocalizedText::createAndTranslate(
            "You've unlocked new Bonus Scene.\nYou can go on the date now or visit this matches profile and go later."),
        LocalizedText::createAndTranslate("GO NOW"), onGoNow, LocalizedText::createAndTranslate("GO LATER"), onGoLater);
    if (!popup) return false;
    popup->shownCallback = [] { HudHeader::get().hideGems(/*animated=*/true); };
    popup->cancelOnExit = true;
    HudLayer::get().showPopup(popup, Show::Queued, Duplicate::Allow);

    constexpr int kNone = AnalyticsController::kNone;
    AnalyticsController::popupShown(kUnlockPopupName, {}, {}, kNone, {}, kNone, kNone, npc, chapter);
    return true;
}

void BonusScenesController::showOldUsersInformativePopup() {
    BonusScenesUIState& shown = BonusScenesUIState::get();
    // Outside the main menu nothing is marked, so a later call can still show the popup.
    if (!enabled_ || shown.oldUserBonusScenePopupShown || !isInMainMenu()) return;
    // A player who first installed 1.13.6 or later has had bonus scenes from the start. The popup
    // is marked as shown for them, which spares later calls the comparison.
    if (compareVersionStrings(SessionState::get().firstInstallVersion, kFirstVersionWithBonusScenes) >= 0) {
        shown.oldUserBonusScenePopupShown = true;
        return;
    }
    // The mark is set when the popup enters the screen, not when it is queued; one that never gets
    // its turn can be offered again.
    const auto onShown = [] {
        BonusScenesUIState::get().oldUserBonusScenePopupShown = true;
        AnalyticsController::popupShown("BonusScenesReturned");
    };
    HudLayer::get().showPopup(BonusSceneOldUserInfoPopup::create(onShown), Show::Queued, Duplicate::Allow);
}

// Goes step by step: main menu, Stories tab, Chats tab, the NPC's profile. Each step relies on the
// page that the one before has opened, and if that page is not the expected one the player is left
// where they have got to. With bonus scenes disabled it still goes as far as the chats.
void BonusScenesController::openBonusScenesTab(const NPCProfile& npc) {
    if (!isInMainMenu()) {
        GameScene::get().enterMainMenu(/*showPopups=*/false, MainFooterTab::Stories, /*sendAnalytics=*/true,
                                       MenuOpenCause::Direct);
    } else if (MainMenuFooter::get().getCurrentTab() != MainFooterTab::Stories) {
        MainMenuFooter::get().openTab(MainFooterTab::Stories, /*sendAnalytics=*/true, MenuOpenCause::Direct,
                                      /*animated=*/false);
    }

    auto* stories = dynamic_cast<BaseTabbedMenu*>(MainMenuFooter::get().getCurrentTabMenu());
    if (!stories || stories->getType() != MenuType::StoriesTabbedMenu) return;
    if (const auto chats = findChatsTab(*stories)) {
        stories->selectTabIfDifferent(*chats, /*animated=*/false, nullptr, /*forced=*/false);
    }
    const QELLayer* page = stories->getCurrentTabMenu();
    if (enabled_ && page && page->getType() == MenuType::ChatMenu) {
        ChatMenu::openNpcProfile(npc, GalleryTab::BonusScenes, MenuOpenCause::Direct);
    }
}

void BonusScenesController::startBonusScene(int bonusSceneId, int npcId) {
    NPCState* state = NPCState::get(npcId);
    if (!state) return;
    state->readingBonusScene = true;
    // The scene's id serves as its conversation's id, here and in the status check.
    state->setConversationId(bonusSceneId);
    RegularDatingController::get().setupStoryReadingByConversationId(npcId, bonusSceneId);
}

BonusSceneCard* BonusScenesController::createBonusSceneCard(const BonusSceneParameters& scene, int npcId,
                                                            int index) const {
    const NPCState* state = NPCState::get(npcId);
    const std::string statusName =
        state ? state->loveMeterProfile->getIntimacyLevel(scene.intimacyLevelIndex).levelUpName : std::string();
    return BonusSceneCard::create(scene, statusName, index, getBonusSceneStatus(scene, state), npcId);
}

// The order of the checks decides. A scene already begun is InProgress even when a chapter is
// waiting, so it can be resumed. A waiting chapter then outranks another conversation, and both
// hide whether the scene is finished. For example, a finished scene of level 2, with the NPC at
// level 3 and online, is NPCOnline, and becomes Finished once the NPC is offline and nothing is
// being read.
BonusSceneStatus BonusScenesController::getBonusSceneStatus(const BonusSceneParameters& scene,
                                                            const NPCState* state) const {
    using enum BonusSceneStatus;
    if (!state || state->intimacyLevelIndex < scene.intimacyLevelIndex) return Locked;
    const bool reading = isBegun(state->getConversationId());
    if (reading && state->getConversationId() == scene.bonusSceneId) return InProgress;
    if (state->isNPCOnline()) return NPCOnline;
    if (reading) return OtherConversationInProgress;
    return state->finishedBonusSceneIds.contains(scene.bonusSceneId) ? Finished : Available;
}

void BonusScenesController::removeConversations(const NPCProfile& npc) {
    for (const BonusSceneParameters& scene : npc.bonusScenes) {
        // Scenes that were not begun have no conversation to remove. The NPC's list of finished
        // scenes is not changed.
        if (isBegun(scene.bonusSceneId)) RegularDatingController::get().removeConversation(scene.bonusSceneId);
    }
    BonusScenesUIState::get().removePendingAnnouncements(npc.profileId);
}
