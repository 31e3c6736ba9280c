// The banners, one raising operation per kind: each reads its entry of the parameters, builds the banner with its
// texts, icon and tap action, and hands it to the queue.

#include <algorithm>
#include <cstdlib>

#include "Base/content/GameProfile.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/Indicators.h"
#include "Base/scene/GameScene.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/traits/TraitProfile.h"
#include "dating_show/DatingShowController.h"
#include "engagement/achievements/Achievement.h"
#include "engine/render/Sprite.h"
#include "matching/deck/MatchController.h"
#include "matching/tabs/MatchTabParameters.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "npcs/gallery/GalleryTab.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/NPCState.h"
#include "platform/banners/InGameNotificationMenu.h"
#include "platform/notifications/InGameNotificationController.h"
#include "settings/profile/PlayerProfileController.h"
#include "shell/state/UIGameState.h"
#include "story/dating/StoryReadingController.h"
#include "texting/chats/ChatController.h"
#include "texting/chats/ChatMenu.h"
#include "texting/chats/StoriesTabParameters.h"

using namespace engine;
using Kind = InGameNotificationMenuType;

namespace {

// Passed on as the cause when a tap opens a tab or menu. The NPC banner is the exception: it
// enters the main menu with MenuOpenCause::Direct.
constexpr auto kFromBanner = MenuOpenCause::InGameNotification;

LocalizedText translated(const ValueMap& entry, std::string_view key) {
    return LocalizedText::createAndTranslate(stringReferenceForKey(entry, key));
}

/// A random element of the entry's "descriptions"; none for an empty list.
std::optional<LocalizedText> randomDescription(const ValueMap& entry) {
    const ValueVector& descriptions = valueVectorForKey(entry, "descriptions");
    if (descriptions.empty()) return std::nullopt;
    // The remainder keeps the index inside the list: with 3 descriptions a random 7 picks index 1.
    // The check for an empty list above also prevents a remainder by zero.
    const Value& chosen = descriptions[static_cast<std::size_t>(std::rand()) % descriptions.size()];
    return LocalizedText::createAndTranslate(chosen.asString());
}

void queue(InGameNotificationMenu* banner) {
    // The result is dropped, since it only tells the queue whether its head may leave. Depending
    // on the moment, the banner is shown at once or waits.
    InGameNotificationController::get().showOrQueueNotification(banner, false);
}

/// Title and description of the entry, and a banner that closes by itself.
void raiseGeneral(const ValueMap& entry, LocalizedText text, Node* icon, Kind kind,
                  InGameNotificationMenu::Action onOpen, bool autoClose = true) {
    // A general banner has no media icon, belongs to no NPC (id 0) and does not vibrate. Its
    // analytics name and title come from the entry, while the caller supplies the finished text.
    queue(InGameNotificationMenu::create(stringReferenceForKey(entry, "analyticsName"), translated(entry, "title"),
                                         text, {}, icon, 0, autoClose, false, kind, std::move(onOpen)));
}

// Callers pass the address of a local of their tap action, so `parameters` is valid only until
// this call returns.
void openTab(MainFooterTab tab, bool sendAnalytics, bool animated, const BaseTabParameters* parameters = nullptr) {
    MainMenuFooter::get().openTab(tab, sendAnalytics, kFromBanner, animated, parameters);
}

/// A trait's name and picture; a missing trait has neither.
struct TraitLook {
    std::string name;
    Node* image = nullptr;
};

TraitLook lookOf(const TraitProfile* trait) {
    // Lets callers pass the result of a lookup unchecked: without a trait the name is empty and
    // the banner gets a null icon.
    if (!trait) return {};
    return {trait->traitName, trait->getTraitImage(false, false)};
}

void openAchievements() {
    // The profile menu is opened first, and the achievements are then opened from the same
    // controller.
    PlayerProfileController::get().openTabForPlayerProfileMenu(true);
    PlayerProfileController::get().openAchievements(true, {}, kFromBanner, 0);
}

// Shared by the three dating-experience banners, which differ only in their entry. They have no
// title and no icon, and an entry without descriptions raises nothing.
void raiseDatingExperience(std::string_view key) {
    const ValueMap entry = InGameNotificationController::getNotificationMap(key);
    std::optional<LocalizedText> text = randomDescription(entry);
    if (!text) return;
    queue(InGameNotificationMenu::create(stringReferenceForKey(entry, "analyticsName"), LocalizedText::createEmpty(),
                                         *text, {}, nullptr, 0, true, false, Kind::DatingExperiences, [] {
                                             // Built when the player taps, not when the banner is
                                             // raised, so it lives through the call that reads it.
                                             const StoriesTabParameters experiences(StoriesTabType::Experiences);
                                             openTab(MainFooterTab::Stories, true, true, &experiences);
                                         }));
}

}  // namespace

InGameNotificationMenu* InGameNotificationController::createAndShowNPCNotification(
    const NPCProfile& npc, std::string_view analyticsName, LocalizedText title, const LocalizedText& text, bool vibrate,
    std::string_view mediaIcon) {
    // Names are filled in for the title only, on this method's own copy. The text is used as it
    // comes, so a caller must have replaced any names in it.
    npc.replaceShortAndFullName(title, true);
    // The tap action keeps the id instead of the profile, because the banner may wait long after
    // this call has returned.
    const int npcId = npc.profileId;
    auto* banner = InGameNotificationMenu::create(
        analyticsName, title, text, mediaIcon, getAvatarNode(npc, true), npcId, true, vibrate, Kind::NPC, [npcId] {
            // The player is already reading this NPC, so a tap must not leave the chapter for the
            // main menu.
            if (StoryReadingController::get().getReadingNPCId() == npcId) {
                return;
            }
            // The main menu is entered before the NPC is activated; the other order would activate
            // it while the current screen is still up.
            GameScene::get().enterMainMenu(false, std::nullopt, true, MenuOpenCause::Direct);
            MatchController::get().activateNPC(npcId, false, false);
        });
    queue(banner);
    return banner;
}

void InGameNotificationController::onMatchOnline(const NPCState& npc) {
    // Without a profile there is neither a name nor an avatar to show, so no banner is raised.
    if (!npc.npcProfile) return;
    const ValueMap entry = getNotificationMap("matchOnline");
    // The entry gives only the analytics name and the title; the text comes from the NPC's new
    // messages.
    createAndShowNPCNotification(*npc.npcProfile, stringReferenceForKey(entry, "analyticsName"),
                                 translated(entry, "title"), npc.getNewMessages(true).text,
                                 shouldVibrate("onMatchOnline"), {});
}

void InGameNotificationController::onAspirationMissed(const NPCProfile& npc) {
    const ValueMap entry = getNotificationMap("aspirationMissed");
    LocalizedText text = translated(entry, "description");
    npc.replaceShortAndFullName(text, true);
    // The action keeps this pointer until the tap, so the profile must outlive the banner,
    // including its time in the queue.
    const NPCProfile* profile = &npc;
    raiseGeneral(entry, text, getAvatarNode(npc, false), Kind::General, [profile] {
        // Compares addresses, so it recognises the open chat only if both sides use the same
        // profile object. In that case the tap changes nothing.
        if (ChatController::get().getCurrentNPCMenuProfile() == profile) return;
        openTab(MainFooterTab::Stories, false, true);
        ChatMenu::openNpcProfile(*profile, GalleryTab::Aspirations, kFromBanner);
    });
}

void InGameNotificationController::onDailyRewardCollectable(std::string_view rotatingIconName) {
    const ValueMap entry = getNotificationMap("dailyRewardCollectable");
    // This banner does not close by itself. While it stays up, later ones wait in the queue,
    // though a change to a screen that does not welcome it still closes it.
    raiseGeneral(
        entry, translated(entry, "description"), createRotatingObject(rotatingIconName), Kind::General,
        [] { openTab(MainFooterTab::Shop, true, true); }, /*autoClose=*/false);
}

void InGameNotificationController::onAchievementLevelCompleted(const Achievement& achievement) {
    const AchievementProfile* profile = achievement.getProfile();
    // Both the achievement's profile and its reward trait may be missing; lookOf then gives an
    // empty name and no picture.
    const TraitLook trait =
        lookOf(profile ? GameProfile::get().getProfile(profile->rewardTraitId, tables::kTraits) : nullptr);
    // Hidden achievements share one entry whatever their level, and no achievement name is put
    // into the text.
    if (achievement.getAchievementType() == AchievementType::Hidden) {
        const ValueMap entry = getNotificationMap("hiddenAchievementCompleted");
        return raiseGeneral(entry, translated(entry, "description"), trait.image, Kind::General, openAchievements);
    }
    const ValueVector levels = getNotificationVector("achievementLevelCompleted");
    // An empty list would make `last` -1, and std::clamp must not be given an upper bound below
    // the lower one.
    if (levels.empty()) return;
    // At most the third record, and never past the end of a shorter list.
    const int last = std::min(2, static_cast<int>(levels.size()) - 1);
    // With three or more records level 1 takes index 1 and level 5 takes index 2; with a single
    // record every level takes index 0.
    const ValueMap entry =
        getNotificationMapAtIndex("achievementLevelCompleted", std::clamp(achievement.currentLevel, 0, last));
    LocalizedText text = translated(entry, "description");
    // An achievement that grants no trait goes by its own name.
    text.replace("[AchievementName]", trait.name.empty() && profile ? profile->description : trait.name);
    raiseGeneral(entry, text, trait.image, Kind::General, openAchievements);
}

void InGameNotificationController::onTraitUnlocked(const TraitProfile& trait) {
    const ValueMap entry = getNotificationMap("traitUnlocked");
    // Name and picture are read now and the action captures nothing, so `trait` need not outlive
    // this call.
    const TraitLook look = lookOf(&trait);
    LocalizedText text = translated(entry, "description");
    text.replace("[TraitName]", look.name);
    raiseGeneral(entry, text, look.image, Kind::General, [] {
        PlayerProfileController::get().openTabForPlayerProfileMenu(true);
        PlayerProfileController::get().openTraits(true, {}, kFromBanner, 0);
    });
}

void InGameNotificationController::onFanGiftsAvailable() {
    const ValueMap entry = getNotificationMap("fanGiftsFreePlay");
    // Checked here because getNextMessage answers an empty list with an empty map, which would
    // still be raised as a banner without texts.
    if (valueVectorForKey(entry, "messages").empty()) return;
    // The same word names the entry and the stored index of the rotation. The record, not the
    // entry, then supplies the analytics name, title and description.
    const ValueMap record = getNextMessage(entry, "fanGiftsFreePlay", "messages");
    raiseGeneral(record, translated(record, "description"), nullptr, Kind::FanGifts, [] {
        // Set before the tab opens, so that code run by the opening already sees it.
        UIGameState::get().didFanGiftsAutomaticOpen = true;
        const MatchTabParameters swiping(MatchTabType::Swiping, std::make_unique<BatchMatchTabParameters>(false));
        openTab(MainFooterTab::Match, false, true, &swiping);
        FanGiftsController::get().showFanGiftsEnterWhenReady(kFromBanner, true, false);
    });
}

void InGameNotificationController::onNextDatingExperienceAvailable() {
    raiseDatingExperience("datingExperienceAvailable");
}

void InGameNotificationController::onDatingExperienceConversationAvailable() {
    raiseDatingExperience("datingExperienceConversationAvailable");
}

int InGameNotificationController::getDatingExperienceInactivityDelay() const {
    // Converts hours to seconds: 24 gives 86400.
    return intForKey(getNotificationMap("datingExperienceInteracted"), "delayInHours") * 3600;
}

void InGameNotificationController::datingExperienceInactivity() {
    // Uses the same entry as getDatingExperienceInactivityDelay, so the reminder's texts and its
    // delay are kept together.
    raiseDatingExperience("datingExperienceInteracted");
}

void InGameNotificationController::newCustomDateUnlocked(bool automatic) {
    // The flag only selects the entry. Both cases share the icon and the tap action, and both
    // raise nothing without a description.
    const ValueMap entry = getNotificationMap(automatic ? "customDatesUnlocked" : "newCustomDateUnlocked");
    std::optional<LocalizedText> text = randomDescription(entry);
    if (!text) return;
    queue(InGameNotificationMenu::create(stringReferenceForKey(entry, "analyticsName"), LocalizedText::createEmpty(),
                                         *text, {}, Sprite::create("109_dd_notification_panel_icon.webp"), 0, true,
                                         false, Kind::CustomDate,
                                         [] { openTab(MainFooterTab::MiniGames, true, true); }));
}

void InGameNotificationController::datingShowConversationUnlocked(int chapterIndex) {
    const ValueMap entry = getNotificationMap("datingShow");
    // A reference into `entry`, which must therefore stay a local that lives as long as the list
    // is used.
    const ValueVector& descriptions = valueVectorForKey(entry, "descriptions");
    if (descriptions.empty()) return;
    // Chapters count from 1 and the list from 0. With 4 descriptions chapter 1 takes index 0, and
    // chapter 6 takes the last, index 3. The banner itself still receives the chapter number
    // unclamped.
    const int index = std::clamp(chapterIndex - 1, 0, static_cast<int>(descriptions.size()) - 1);
    queue(DatingShowInGameNotificationMenu::create(
        stringReferenceForKey(entry, "analyticsName"), translated(entry, "title"),
        LocalizedText::createAndTranslate(descriptions[static_cast<std::size_t>(index)].asString()), chapterIndex,
        [] { openTab(MainFooterTab::MiniGames, true, false); }));
}

void InGameNotificationController::datingShowTaskCompleted() {
    const ValueMap entry = getNotificationMap("datingShowTaskCompleted");
    queue(DatingShowInGameNotificationMenu::create(
        stringReferenceForKey(entry, "analyticsName"), translated(entry, "title"), translated(entry, "description"),
        std::nullopt, [] {
            // Read at the time of the tap, since the player may have changed tabs while the banner
            // waited. The tab is not opened again if it is already current.
            if (MainMenuFooter::get().getCurrentTab() != MainFooterTab::MiniGames) {
                openTab(MainFooterTab::MiniGames, true, false);
            }
            DatingShowController& show = DatingShowController::get();
            // Also judged at the tap: if the requirements are not met, the player stays on the tab
            // and no menu opens.
            if (!show.areRequirementsMet()) return;
            // The intro menu has to be open before the tasks menu, but an open one is not opened
            // twice.
            if (!show.introMenuOpen) show.openIntroMenu();
            show.openTasksMenu();
        }));
}
