#include "tests/support/EveryScreen.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Base/content/GameProfile.h"
#include "Base/content/Tables.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/MenuOpenCause.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/layout/QELLayer.h"
#include "Base/localization/LocalizedText.h"
#include "Base/server/QRSTime.h"
#include "ai_characters/matching/AICharactersTutorialMenu.h"
#include "ai_characters/tab/AICharactersInfoMenu.h"
#include "avatar/creation/AvatarCreateMenu.h"
#include "avatar/first_time/FTUEChooseAvatarMenu.h"
#include "avatar/first_time/FTUEChooseNameMenu.h"
#include "avatar/first_time/FTUEPickStoryGenreMenu.h"
#include "avatar/first_time/FTUEPickTraitMenu.h"
#include "avatar/first_time/FTUEPickZodiac.h"
#include "avatar/first_time/FTUEProfileCreatingMenu.h"
#include "avatar/first_time/IntroCutSceneMenu.h"
#include "avatar/first_time/WelcomeBundleMenu.h"
#include "custom_dates/model/CustomDatesState.h"
#include "dating_experiences/ui/DatingExperiencesFeatureUnlockedPopup.h"
#include "dating_experiences/ui/DatingExperiencesTutorialMenu.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/entry/DatingShowEventEndedPopup.h"
#include "dating_show/menus/DatingShowTutorialMenu.h"
#include "dating_show/offer/DatingShowOfferController.h"
#include "engagement/daily_reward/DailyRewardCalendarPopup.h"
#include "engagement/daily_tasks/DailyTasksMenu.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/app/Player.h"
#include "host/driver/Driver.h"
#include "host/java/DialogView.h"
#include "matching/crushes/CrushPopup.h"
#include "matching/popups/ItsAMatchMenu.h"
#include "matching/swipe/MatchTutorialMenu.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "matching/trending/TrendingProfilesTutorialMenu.h"
#include "minigames/fan_gifts/entry/FanGiftsEnterMenu.h"
#include "minigames/fan_gifts/info/RewardInfoPopup.h"
#include "minigames/memory/ui/MemoryGameEndMenu.h"
#include "npcs/premium/BuyPremiumNPCMenu.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/rewards/CollectibleRewardMenu.h"
#include "npcs/viewers/OpenPhotoMenu.h"
#include "settings/live_popups/GenericLivePopup.h"
#include "settings/live_popups/GenericLivePopupProfile.h"
#include "settings/profile_editor/PickQuoteMenu.h"
#include "settings/profile_editor/PickTraitMenu.h"
#include "shell/content/SwitchCounterpartsPopup.h"
#include "shell/state/PlayerState.h"
#include "shell/state/UIGameState.h"
#include "store/frenzy/FrenzyOfferController.h"
#include "store/frenzy/ui/FrenzyStepByStepTutorialMenu.h"
#include "store/rewards/RewardData.h"
#include "story/popups/ConversationEndMenu.h"
#include "texting/chats/StoriesTabbedMenu.h"

namespace {

constexpr int kSam = 1001;
constexpr int kNora = 1002;

const NPCProfile& sam() {
    return *GameProfile::get().getNPCWithId(kSam);
}

/// Whom the regular has not matched yet.
const NPCProfile& nora() {
    return *GameProfile::get().getNPCWithId(kNora);
}

/// Counterparts of each other.
constexpr int kTheo = 1003;
constexpr int kThea = 1004;
/// Sam's first photo.
constexpr int kLoaf = 50001;
/// The announcement of the shop's news.
constexpr int kShopNews = 84002;

/// The footer's tab as the given menu, which the tab's tutorials point into.
template <typename Menu>
Menu& currentTab() {
    return dynamic_cast<Menu&>(*MainMenuFooter::get().getCurrentTabMenu());
}

/// The custom dates' event of the sample content, which began five days before.
constexpr double kCustomDatesStart = 1765756800;
constexpr int kRooftop = 85001;

}  // namespace

const char* const kRegularArrival =
    "until Daily tasks\ntap exitButton\nuntil Your fans sent gifts!\nback\nwait 2\n"
    "tap tab_2\ntap OK\nuntil Experiences are here\ntap Skip\nwait 1\ntap tab_1\nwait 1\n"
    "tap TrendingTab\nuntil TrendingProfilesTutorialMenu\nback\nwait 1\ntap SwipingTab\nwait 1\n";

namespace {

const char* const kProfile = "tap playerProfileButton\n";
const char* const kChats = "tap tab_2\ntap ChatsTab\n";
const char* const kExperiences = "tap tab_2\ntap ExperiencesTab\n";
const char* const kGames = "tap tab_3\n";
const char* const kBackToMatching = "tap tab_1\n";

const char* const kSamsProfile = "tap tab_2\ntap ChatsTab\ntap avatar*\n";
const char* const kSettings = "tap playerProfileButton\ntap Settings\n";
const char* const kLowerInGames = "tap tab_3\nwait 1\ndrag 0.5 0.7 0.5 0.2\nwait 2\n";
const char* const kTraits = "tap playerProfileButton\ntap Traits\n";
const char* const kAchievements = "tap playerProfileButton\ntap Achievements\n";
const char* const kEditProfile = "tap playerProfileButton\ntap My profile\ntap Edit profile\n";
const char* const kLowerInShop = "tap tab_0\nwait 1\ndrag 0.5 0.7 0.5 0.2\nwait 2\ndrag 0.5 0.7 0.5 0.2\nwait 2\n";
const char* const kShow = "tap tab_3\ntap playButton\n";
/// Below the first cards on a short phone.
const char* const kToFanGifts = "tap tab_3\nwait 1\nscroll fanGiftsInfoButton\nwait 1\n";

}  // namespace

std::vector<ScreenOpening> regularsOpenings() {
    return {
        // The footer's tabs.
        {.screen = "MatchTabbedMenu", .as = "all seen", .way = "tap tab_2\n", .open = "tap tab_1\n"},
        {.screen = "RedesignedGemsInAppMenu", .open = "tap tab_0\n", .close = kBackToMatching},
        {.screen = "StoriesTabbedMenu", .open = "tap tab_2\n", .close = kBackToMatching},
        {.screen = "MiniGameMenu", .open = kGames, .close = kBackToMatching},
        // The player's side.
        {.screen = "PlayerProfileMenu", .open = kProfile},
        {.screen = "PlayerProfileEditMenu", .way = kProfile, .open = "tap My profile\n"},
        {.screen = "LookBookMenu", .way = kProfile, .open = "tap Look book\n"},
        {.screen = "AchievementsMenu", .way = kProfile, .open = "tap Achievements\n"},
        {.screen = "TraitsMenu", .way = kProfile, .open = "tap Traits\n"},
        {.screen = "SettingsMenu", .way = kProfile, .open = "tap Settings\n"},
        // The wallet is empty, and says so.
        {.screen = "IconGenericPopup", .way = kProfile, .open = "tap walletBtn\n"},
        {.screen = "ChangeLanguageMenu", .way = kSettings, .open = "tap languageFlag\n"},
        {.screen = "PrivacyPolicyMenu", .way = kSettings, .open = "tap privacyPolicyButton\n"},
        {.screen = "SignInMenu", .way = kSettings, .open = "tap signInButton\n"},
        // Below the other settings on a short phone.
        {.screen = "SupportEmailPopup",
         .way = std::string(kSettings) + "drag 0.5 0.7 0.5 0.3\nwait 1\n",
         .open = "tap contactButton\n"},
        {.screen = "SmallGenericPopup", .way = kSettings, .open = "tap accountDeletionButton\n"},
        // Matching.
        {.screen = "TrendingProfilesMenu", .open = "tap TrendingTab\n", .close = "tap SwipingTab\n"},
        {.screen = "FrenzyNPCsMenu", .open = "tap DiscountTab\n", .close = "tap SwipingTab\n"},
        {.screen = "AICharactersMatchMenu", .open = "tap AITab\n", .close = "tap SwipingTab\n"},
        {.screen = "SeasonalOfferPopup", .open = "tap saleButton\n"},
        // Chats, a profile and experiences.
        {.screen = "TextingMenu",
         .as = "a thread",
         .way = kChats,
         .open = "tap Sam Whitaker\n",
         .close = "tap backButton\n"},
        {.screen = "NPCProfileMenuFull", .way = kChats, .open = "tap avatar*\n"},
        {.screen = "NPCPhotoMenu", .way = std::string(kSamsProfile) + "tap tab_1\n", .open = "tap tab_0\n"},
        {.screen = "NPCVideoMenu", .way = kSamsProfile, .open = "tap tab_1\n"},
        {.screen = "NPCAudioMenu", .way = kSamsProfile, .open = "tap tab_2\n"},
        {.screen = "NPCAspirationMenu", .way = kSamsProfile, .open = "tap tab_3\n"},
        {.screen = "NPCDescriptionMenu", .way = kSamsProfile, .open = "tap tab_4\n"},
        {.screen = "NPCBonusScenesMenu", .way = kSamsProfile, .open = "tap tab_5\n"},
        {.screen = "NPCDatesMenu", .way = kSamsProfile, .open = "tap tab_6\n"},
        {.screen = "ResetNPCPopup", .way = kSamsProfile, .open = "tap resetButton\n"},
        {.screen = "NPCDateInfoMenu", .way = std::string(kSamsProfile) + "tap tab_6\n", .open = "tap datePin_0\n"},
        {.screen = "ChatMenu", .way = kExperiences, .open = "tap ChatsTab\n"},
        {.screen = "DatingExperiencesMenu",
         .way = "tap tab_2\n",
         .open = "tap ExperiencesTab\n",
         .close = kBackToMatching},
        {.screen = "DatingExperiencePostcardGalleryMenu", .way = kExperiences, .open = "tap postcardGalleryButton\n"},
        {.screen = "DatingExperiencesInfoMenu", .way = kExperiences, .open = "tap infoButton\n"},
        {.screen = "DatingExperiencePickNPCMenu", .way = kExperiences, .open = "tap PLAY\n"},
        // Games.
        {.screen = "CustomDateChooseNPCMenu", .way = kGames, .open = "tap Start a date\n"},
        {.screen = "CustomDateChallengesMenu", .way = kGames, .open = "tap giftButton\n"},
        {.screen = "FanGiftsInfoMenu", .way = kToFanGifts, .open = "tap fanGiftsInfoButton\n"},
        {.screen = "DatingShowIntroMenu", .way = kGames, .open = "tap playButton\n"},
        {.screen = "DatingShowInfoMenu", .way = kShow, .open = "tap infoButton\n"},
        {.screen = "DatingShowTaskMenu", .way = kShow, .open = "tap tasksButton\n"},
        {.screen = "DatingShowReplayMenu", .way = kShow, .open = "tap replayButton\n"},
        {.screen = "TraitInfoPopup", .way = kTraits, .open = "tap traitCell\n"},
        {.screen = "AchievementsTutorialMenu", .way = kTraits, .open = "tap infoButton\n"},
        {.screen = "AchievementInfoPopup", .way = kAchievements, .open = "tap achivementTouchArea_0\n"},
        {.screen = "PickZodiacMenu", .way = kEditProfile, .open = "tap LEO\n"},
        {.screen = "CustomDateInfoMenu", .way = kGames, .open = "tap infoButton\n"},
        {.screen = "FanGiftsTutorialMenu",
         .way = std::string(kToFanGifts) + "tap fanGiftsInfoButton\n",
         .open = "tap HOW TO PLAY\n"},
        {.screen = "FocusedNPCProfileMenu", .way = "tap AITab\n", .open = "tap Kai Moreno\n"},
        {.screen = "CreatorCodesInfoMenu", .way = kLowerInShop, .open = "tap infoButton\n"},
        {.screen = "FreeGemsPopup", .way = kLowerInShop, .open = "tap earnButton\n"},
        // The phone's own screens that the free gems open: the survey wall, and the browser's wall of offers.
        {.screen = "host::DialogView",
         .as = "the survey wall",
         .way = std::string(kLowerInShop) + "tap earnButton\n",
         .open = "tap surveyButton\n"},
        {.screen = "host::DialogView",
         .as = "the offer wall",
         .way = std::string(kLowerInShop) + "tap earnButton\n",
         .open = "tap offerwallButton\n"},
        // Popups that a feature opens by itself, as it does.
        {.screen = "CrushPopup",
         .show = [] { HudLayer::get().showPopup(CrushPopup::create(kSam), Show::AtOnce, Duplicate::Allow); }},
        {.screen = "BuyPremiumNPCMenu",
         .show = [] { HudLayer::get().showMenu(BuyPremiumNPCMenu::create(sam()), Show::Queued); }},
        {.screen = "ConversationEndMenu",
         .show = [] { HudLayer::get().showPopup(ConversationEndMenu::create(sam()), Show::AtOnce, Duplicate::Allow); }},
        {.screen = "DailyTasksMenu",
         .show = [] { HudLayer::get().showPopup(DailyTasksMenu::create({}), Show::AtOnce, Duplicate::Allow); }},
        {.screen = "DailyRewardCalendarPopup",
         .show =
             [] { HudLayer::get().showPopup(DailyRewardCalendarPopup::create({}), Show::AtOnce, Duplicate::Allow); }},
        {.screen = "FanGiftsEnterMenu",
         .show =
             [] { HudLayer::get().showMenu(FanGiftsEnterMenu::create(MenuOpenCause::Direct, false), Show::AtOnce); }},
        {.screen = "DatingExperiencesFeatureUnlockedPopup",
         .show =
             [] {
                 HudLayer::get().showPopup(DatingExperiencesFeatureUnlockedPopup::create(), Show::AtOnce,
                                           Duplicate::Allow);
             }},
        {.screen = "AICharactersInfoMenu",
         .show = [] { HudLayer::get().showPopup(AICharactersInfoMenu::create(), Show::AtOnce, Duplicate::Allow); }},
        {.screen = "DatingShowEventEndedPopup",
         .show =
             [] { HudLayer::get().showPopup(DatingShowEventEndedPopup::create(), Show::AtOnce, Duplicate::Allow); }},
        {.screen = "DatingShowTutorialMenu",
         .way = kShow,
         .show = [] { HudLayer::get().showMenu(DatingShowTutorialMenu::create(), Show::AtOnce); }},
        {.screen = "WelcomeBundleMenu",
         .show = [] { HudLayer::get().showPopup(WelcomeBundleMenu::create({}), Show::AtOnce, Duplicate::Allow); },
         .leave = [] { HudLayer::get().closeTopActiveObject(); }},
        {.screen = "PickTraitMenu",
         .way = kEditProfile,
         .show = [] { HudLayer::get().showMenu(PickTraitMenu::create(0, {}), Show::AtOnce); }},
        {.screen = "PickQuoteMenu",
         .way = kEditProfile,
         .show = [] { HudLayer::get().showMenu(PickQuoteMenu::create(PlayerState::get().playerQuote), Show::AtOnce); }},
        {.screen = "LargeGenericPopup",
         .way = kShow,
         .show = [] { DatingShowController::get().showChapterReplayConfirmationPopup({}); }},
        {.screen = "FreeFrenzyEventPopup",
         .show = [] { FrenzyOfferController::get().showPopup("Bench"); },
         .leave = [] { HudLayer::get().closeTopActiveObject(); }},
        {.screen = "DatingShowOfferPopup",
         .show = [] { DatingShowOfferController::get()->showPopup("Bench"); },
         .leave = [] { HudLayer::get().closeTopActiveObject(); }},
        // The tutorials of the tabs, over their tab's menu, as their controllers show them.
        {.screen = "TrendingProfilesTutorialMenu",
         .way = "tap TrendingTab\n",
         .show =
             [] {
                 HudLayer::get().showMenu(TrendingProfilesTutorialMenu::create(currentTab<MatchTabbedMenu>()),
                                          Show::AtOnce);
             },
         .close = "back\nwait 1\ntap SwipingTab\n"},
        {.screen = "AICharactersTutorialMenu",
         .way = "tap AITab\n",
         .show =
             [] {
                 HudLayer::get().showMenu(AICharactersTutorialMenu::create(currentTab<MatchTabbedMenu>()),
                                          Show::AtOnce);
             },
         .close = "back\nwait 1\ntap SwipingTab\n"},
        {.screen = "FrenzyStepByStepTutorialMenu",
         .way = "tap DiscountTab\n",
         .show =
             [] {
                 HudLayer::get().showMenu(FrenzyStepByStepTutorialMenu::create(&currentTab<MatchTabbedMenu>()),
                                          Show::AtOnce);
             },
         .close = "back\nwait 1\ntap SwipingTab\n"},
        {.screen = "MatchTutorialMenu",
         .show = [] { HudLayer::get().showMenu(MatchTutorialMenu::create(), Show::AtOnce); }},
        {.screen = "DatingExperiencesTutorialMenu",
         .way = "tap tab_2\n",
         .show =
             [] {
                 HudLayer::get().showMenu(DatingExperiencesTutorialMenu::create(currentTab<StoriesTabbedMenu>()),
                                          Show::AtOnce);
             },
         .close = "tap Skip\nwait 1\ntap tab_1\n"},
        // Popups with sample content, as their features open them.
        {.screen = "GenericLivePopup",
         .show =
             [] {
                 HudLayer::get().showPopup(
                     GenericLivePopup::create(*GameProfile::get().getProfile(kShopNews, tables::kGenericLivePopups),
                                              {}),
                     Show::AtOnce, Duplicate::Allow);
             }},
        {.screen = "SwitchCounterpartsPopup",
         .show =
             [] {
                 const GameProfile& content = GameProfile::get();
                 HudLayer::get().showPopup(SwitchCounterpartsPopup::create(*content.getNPCWithId(kTheo),
                                                                           *content.getNPCWithId(kThea), "Matching"),
                                           Show::AtOnce, Duplicate::Allow);
             }},
        {.screen = "CollectibleRewardMenu",
         .way = kSamsProfile,
         .show =
             [] {
                 HudLayer::get().showMenu(
                     CollectibleRewardMenu::create(RewardData(RewardType::Gems, 10), "Photos reward",
                                                   "Unlock all photos to win", 3, 3, {}),
                     Show::AtOnce);
             }},
        {.screen = "OpenPhotoMenu",
         .way = kSamsProfile,
         .show = [] { HudLayer::get().showMenu(OpenPhotoMenu::create(kLoaf, {}), Show::AtOnce); }},
        {.screen = "RewardInfoPopup",
         .show =
             [] {
                 HudLayer::get().showPopup(RewardInfoPopup::create(RewardData(RewardType::ImageFragment, 5)),
                                           Show::AtOnce, Duplicate::Allow);
             }},
        // The first-time flow's steps, which a new player sees once, in its frame.
        // Its film ends by itself, and hands over to what the flow gave it: here, nothing.
        {.screen = "IntroCutSceneMenu",
         .show = [] { MainLayer::get().openMenuOnFTUEMenu(IntroCutSceneMenu::create([] {})); },
         .leave = [] { MainLayer::get().removeFTUEMenu(); }},
        {.screen = "FTUEProfileCreatingMenu",
         .show = [] { MainLayer::get().openMenuOnFTUEMenu(FTUEProfileCreatingMenu::create({}, {})); },
         .leave = [] { MainLayer::get().removeFTUEMenu(); }},
        {.screen = "FTUEChooseNameMenu",
         .show = [] { MainLayer::get().openMenuOnFTUEMenu(FTUEChooseNameMenu::create({}, false)); },
         .leave = [] { MainLayer::get().removeFTUEMenu(); }},
        {.screen = "FTUEChooseAvatarMenu",
         .show = [] { MainLayer::get().openMenuOnFTUEMenu(FTUEChooseAvatarMenu::create({})); },
         .leave = [] { MainLayer::get().removeFTUEMenu(); }},
        {.screen = "FTUEPickZodiac",
         .show = [] { MainLayer::get().openMenuOnFTUEMenu(FTUEPickZodiac::create({})); },
         .leave = [] { MainLayer::get().removeFTUEMenu(); }},
        {.screen = "FTUEPickTraitMenu",
         .show = [] { MainLayer::get().openMenuOnFTUEMenu(FTUEPickTraitMenu::create({})); },
         .leave = [] { MainLayer::get().removeFTUEMenu(); }},
        {.screen = "FTUEPickStoryGenreMenu",
         .show = [] { MainLayer::get().openMenuOnFTUEMenu(FTUEPickStoryGenreMenu::create({})); },
         .leave = [] { MainLayer::get().removeFTUEMenu(); }},
        // Made from the avatar step's "Make your own", over the whole frame.
        {.screen = "AvatarCreateMenu",
         .show =
             [] {
                 MainLayer::get().openMenuOnFTUEMenu(FTUEChooseAvatarMenu::create({}));
                 MainLayer::get().openMenuOnFTUEMenu(AvatarCreateMenu::create({}));
             },
         .leave = [] { MainLayer::get().removeFTUEMenu(); }},
        // Last, since it brings Idris to the top of the chats.
        {.screen = "TextingMenu",
         .as = "a story",
         .way = kChats,
         .open = "tap Idris Okafor\n",
         .close = "tap backButton\n"},
    };
}

namespace {

/// The memory game's board and the fan gifts' table, for a player past their tutorials.
std::vector<ScreenOpening> miniGamesOpenings() {
    return {
        {.screen = "MemoryGameMenu",
         .way = kLowerInGames,
         .open = "tap PRACTICE\n",
         .settle =
             [](host::Player& player) {
                 playSteps(player, "until TAP TO START\nwait 1\ntap MiniGameEnterMenu\nwait 2\n");
             },
         .close = "tap exitButton\ntap YES\nwait 2\n"},
        // The tap-to-start screen over the dealt board.
        {.screen = "MiniGameEnterMenu",
         .way = kLowerInGames,
         .open = "tap PRACTICE\n",
         .settle = [](host::Player& player) { playSteps(player, "until TAP TO START\nwait 1\n"); },
         .close = "tap MiniGameEnterMenu\nwait 2\ntap exitButton\ntap YES\nwait 2\n"},
        {.screen = "MemoryGameEndMenu",
         .way = kLowerInGames,
         .show =
             [] {
                 HudLayer::get().showMenu(MemoryGameEndMenu::create({.won = true, .gemsAmount = 20}), Show::AtOnce);
             }},
        // Her wallet holds a free image, from an earlier table.
        {.screen = "FanGiftsWalletMenu", .way = kProfile, .open = "tap walletBtn\n"},
        {.screen = "MemoryInfoMenu", .way = kLowerInGames, .open = "tap memoryInfoButton\n"},
        {.screen = "FanGiftsMenu",
         .way = kLowerInGames,
         .open = "tap playButtonHolder\n",
         .close = "tap claimButton\ntap Yes\nwait 2\n"},
    };
}

/// Kai's match and the start of his chat, through the AI characters' introduction. His card lies clear of the
/// footer on both phones.
const char* const kToKaisChat =
    "tap AITab\nwait 1\ntap Kai Moreno\ntap swipeRightBtn\ntap Chat now\nuntil How do you like to answer?\n"
    "tap I'll type\nuntil You can change it any time\ntap AICharactersAnswerTypeMenu\nwait 1\ntap backButton\n"
    "until They remember you\ntap Skip\nwait 1\ntap SwipingTab\nwait 1\n";

/// The show's tutorial and its pass, which she leaves for its first chapter, and leaves too.
const char* const kThroughTheShowsIntroduction =
    "tap playButton\nuntil Welcome to The Real Deal\ntap Tap to continue\ntap Tap to continue\n"
    "tap Tap to continue\ntap Tap to continue\ntap Tap to continue\nuntil The Real Deal pass\ntap exitButton\n"
    "until Lights, music, applause. Welcome to The Real Deal!\nwait 1\ntap backButton\nwait 2\n";

/// Takes a story on as a reader does, by taps on the stage clear of the bubbles and the choices, until the line
/// shows; a tap while a line comes in only hurries it.
std::function<void(host::Player&)> readOnTo(std::string line) {
    return [line = std::move(line)](host::Player& player) {
        constexpr engine::Vec2 kEmptyStage{0.5f, 0.3f};
        constexpr int kMostTaps = 40;
        const std::string shown = LocalizedText::createAndTranslate(line).text;
        for (int tap = 0; tap < kMostTaps && !player.sees(shown); ++tap) {
            player.tapAt(kEmptyStage);
            player.wait(0.5);
        }
        if (!player.sees(shown)) throw host::DriverError("The story never reached \"" + shown + "\"");
        player.wait(1);
    };
}

/// A chat with an AI character, and a chapter of the show, both left in the middle and taken up again.
std::vector<ScreenOpening> storiesOpenings() {
    return {
        {.screen = "AITextingMenu", .way = kChats, .open = "tap Kai Moreno\n", .close = "tap backButton\n"},
        {.screen = "DatingShowLoadingMenu",
         .way = kShow,
         .open = "tap playButton\n",
         .close = "until ConversationMenu\nwait 1\ntap backButton\n"},
        // At the first choice about a contestant, whose love meter shows while it is asked.
        {.screen = "ConversationMenu",
         .as = "the show",
         .way = kShow,
         .open = "tap playButton\n",
         .settle = readOnTo("His arm, in front of every camera. How do I play this?"),
         .close = "tap backButton\n"},
    };
}

/// A regular who has begun setting up a custom date with Sam, as far as the given step: each start of the event's
/// card takes her back there, past the steps before it.
host::SamplePlayer settingUpADate(std::optional<int> dateId, std::optional<std::string> mood) {
    return host::regularPlayer().with([=] {
        CustomDatesState::get().startedTimestamp = kCustomDatesStart;
        CustomDatesState::get().activeNPCId = kSam;
        UIGameState::get().customDatesStarted = true;
        UIGameState::get().customDatesDateId = dateId;
        UIGameState::get().customDatesChosenMode = mood;
    });
}

const char* const kResumeTheDate = "tap Resume your date\n";

}  // namespace

std::vector<ScreenSitting> screenSittings() {
    return {
        // A deck of profiles to swipe.
        {.name = "ReturningPlayer",
         .player = host::returningPlayer(),
         .arrival = "wait 2\n",
         .openings =
             {{.screen = "MatchTabbedMenu", .as = "a deck", .way = "tap tab_2\n", .open = "tap tab_1\n"},
              {.screen = "ItsAMatchMenu",
               .show = [] { HudLayer::get().showMenu(ItsAMatchMenu::create(nora()), Show::AtOnce, Duplicate::Allow); },
               .close = "tap backToMatchingButton\n"}}},
        // Sam's first chapter read to its end, his photo, which she has yet to unlock: the hint card to unlock it
        // lies over the thread, and the photo's heart beside its button.
        {.name = "ReturningPlayerAtSamsPhoto",
         .player = host::returningPlayer().matchedWith("Sam"),
         .arrival = "wait 2\n",
         .openings = {{.screen = "TextingMenu",
                       .as = "a photo to unlock",
                       .way = "tap tab_2\n",
                       .open = "tap Sam Whitaker\n",
                       // Her replies, and the card that the photo brings, come the first time only: an opening
                       // again finds the thread at the photo.
                       .settle =
                           [replied = std::make_shared<bool>(false)](host::Player& player) {
                               if (std::exchange(*replied, true))
                                   return playSteps(player, "until unlockButton\nwait 1\n");
                               playSteps(player,
                                         "tap That's a very literate elbow.\ntap Sweet, always.\n"
                                         "tap Do you diagnose everyone by pastry?\nuntil unlockButton\n"
                                         "until Something to see\nwait 1\n");
                           },
                       .close = "tap backButton\n"}}},
        {.name = "Regular",
         .player = host::regularPlayer(),
         .startTime = kEveryEventsDay,
         .arrival = kRegularArrival,
         .openings = regularsOpenings()},
        {.name = "RegularAtTheMiniGames",
         .player = host::regularPlayer().with([] {
             UIGameState::get().firstTimePlayingDailyMemory = false;
             UIGameState::get().didFanGiftsAutomaticOpen = true;
             PlayerState::get().fanGiftsStarted = true;
             PlayerState::get().addGiftCountByType(RewardType::Image, 1);
         }),
         .startTime = kEveryEventsDay,
         .arrival = "until Daily tasks\ntap exitButton\nwait 2\n",
         .openings = miniGamesOpenings()},
        {.name = "RegularInTheStories",
         .player = host::regularPlayer(),
         .startTime = kEveryEventsDay,
         .arrival = std::string(kRegularArrival) + kToKaisChat + kShow + kThroughTheShowsIntroduction,
         .openings = storiesOpenings()},
        // A custom date taken up again at its map, from which she picks the mood, and at its looks, which open
        // after their loading.
        {.name = "RegularAtADatesMap",
         .player = settingUpADate({}, {}),
         .startTime = kEveryEventsDay,
         .arrival = "until Daily tasks\ntap exitButton\nwait 2\n",
         .openings = {{.screen = "ChooseCustomDateMenu", .way = kGames, .open = kResumeTheDate},
                      {.screen = "PickMoodMenu",
                       .way = std::string(kGames) + kResumeTheDate,
                       .open = fmt::format("tap datePin_{}\n", kRooftop)}}},
        {.name = "RegularAtADatesLooks",
         .player = settingUpADate(kRooftop, "Romantic"),
         .startTime = kEveryEventsDay,
         .arrival = "until Daily tasks\ntap exitButton\nwait 2\n",
         .openings = {{.screen = "DateLoadingMenu",
                       .way = kGames,
                       .open = kResumeTheDate,
                       .close = "until CustomDateClosetMenu\nwait 1\n"},
                      {.screen = "CustomDateClosetMenu", .way = kGames, .open = kResumeTheDate}}},
        // The same date dressed for and begun, then left in its story and taken up again, where the date speaks.
        {.name = "RegularInADate",
         .player = settingUpADate(kRooftop, "Romantic"),
         .startTime = kEveryEventsDay,
         .arrival = std::string("until Daily tasks\ntap exitButton\nuntil Your fans sent gifts!\nback\nwait 2\n") +
                    kGames + kResumeTheDate +
                    "until CustomDateClosetMenu\ntap Wear this\nuntil Wear this\ntap Wear this\n"
                    "tap Tap to continue\ntap Wear this\nuntil ConversationMenu\nwait 2\n",
         .openings = {{.screen = "ConversationMenu",
                       .as = "a custom date",
                       .way = kGames,
                       .open = kResumeTheDate,
                       .settle = readOnTo("I booked the whole roof. Well, the one table on it."),
                       .close = "tap backButton\n"}}},
        // An experience whose partner is picked, left at its looks and taken up again there.
        {.name = "RegularInAnExperience",
         .player = host::regularPlayer(),
         .startTime = kEveryEventsDay,
         .arrival = std::string(kRegularArrival) + kExperiences +
                    "tap PLAY\ntap Choose\nuntil DatingExperienceClosetMenu\nwait 1\n",
         .openings = {{.screen = "DatingExperienceClosetMenu", .way = kExperiences, .open = "tap RESUME\n"}}},
        // The web shop's offer beside the store's, from a price of the shop on a day without its sale.
        {.name = "ReturningPlayerAtTheWebShop",
         .player = host::returningPlayer(),
         .arrival = "wait 2\n",
         .openings = {{.screen = "LumiqHubPromoPopup",
                       .way = "tap tab_0\nwait 1\n",
                       .open = "tap buyBtnOffer_2\n",
                       .close = "tapat 0.5 0.05\nwait 1\n"}}},
    };
}

ScreenSitting screenSitting(const std::string& name) {
    for (ScreenSitting& sitting : screenSittings()) {
        if (sitting.name == name) return std::move(sitting);
    }
    throw std::logic_error("No sitting is named " + name);
}

std::vector<std::string> screenSittingNames() {
    std::vector<std::string> names;
    for (const ScreenSitting& sitting : screenSittings()) names.emplace_back(sitting.name);
    return names;
}

std::string ScreenOpening::title() const {
    return *as ? fmt::format("{} ({})", screen, as) : screen;
}

std::set<const engine::Node*> instancesOf(const std::string& screen) {
    std::set<const engine::Node*> found;
    std::vector<const engine::Node*> pending;
    const engine::Director& director = engine::Director::get();
    if (const engine::Scene* scene = director.getRunningScene()) pending.push_back(scene);
    // The phone's dialogs are drawn above the game.
    if (const engine::Node* overlay = director.getOverlay()) pending.push_back(overlay);
    while (!pending.empty()) {
        const engine::Node* node = pending.back();
        pending.pop_back();
        const bool isScreen = dynamic_cast<const QELLayer*>(node) || dynamic_cast<const host::DialogView*>(node);
        if (isScreen && engine::typeName(typeid(*node)) == screen) found.insert(node);
        for (const engine::Node* child : node->getChildren()) pending.push_back(child);
    }
    return found;
}

namespace {

constexpr std::string_view kCloseButtons[] = {"exitButton", "closeButton", "backButton", "skipButton"};

/// Taps the first of the buttons that takes the touch; false when none does.
bool tapAny(host::Player& player, std::span<const std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        try {
            if (player.sees(button)) return player.tap(button), true;
        } catch (const host::DriverError&) {
            // Covered: the next one may be on top.
        }
    }
    return false;
}

/// Whether the matching screen is on top.
bool isHome() {
    const QELLayer* top = HudLayer::exists() ? HudLayer::get().getTopActiveObject() : nullptr;
    return top && engine::typeName(typeid(*top)) == "MatchTabbedMenu";
}

/// The steps whose argument is a text or a name to find on the screen.
constexpr std::string_view kLookingSteps[] = {"tap", "tapover", "until", "scroll"};

/// The step as the game's language writes it: a name, a pattern or a text that has no translation stays as it is.
std::string translatedStep(const std::string& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) return line;
    const std::string_view verb = std::string_view(line).substr(0, space);
    if (std::ranges::find(kLookingSteps, verb) == std::end(kLookingSteps)) return line;
    const std::string target = line.substr(space + 1);
    const std::string translated = LocalizedText::createAndTranslate(target).text;
    return translated.empty() ? line : fmt::format("{} {}", verb, translated);
}

}  // namespace

std::function<bool()> openScreen(host::Player& player, const ScreenOpening& opening) {
    playSteps(player, opening.way);
    player.wait(1);
    auto before = std::make_shared<const std::set<const engine::Node*>>(instancesOf(opening.screen));
    std::function<bool()> opened = [before, screen = std::string(opening.screen)] {
        return std::ranges::any_of(instancesOf(screen),
                                   [&](const engine::Node* instance) { return !before->contains(instance); });
    };
    if (opening.show) {
        opening.show();
    } else {
        playSteps(player, opening.open);
    }
    player.until(opened, opening.screen);
    if (opening.settle) opening.settle(player);
    return opened;
}

void playSteps(host::Player& player, const std::string& steps) {
    std::istringstream lines(steps);
    std::ostringstream translated;
    for (std::string line; std::getline(lines, line);) translated << translatedStep(line) << '\n';
    std::istringstream script(translated.str());
    std::ostringstream output;
    player.play(script, output);
}

void closeScreen(host::Player& player, const ScreenOpening& opening) {
    if (opening.leave) opening.leave();
    playSteps(player, opening.close);
    for (int attempt = 0; attempt < 12 && !isHome(); ++attempt) {
        // Another tab of the footer, where the back key would ask to quit, goes back by the matching screen's tab,
        // and anything else by the back key, or by its close button where the back key does nothing, as a player
        // would leave it.
        const QELLayer* top = HudLayer::get().getTopActiveObject();
        if (top && top->backKeyAction == BackKeyAction::AskToQuit) {
            player.tap("tab_1");
        } else if (!top || top->backKeyAction == BackKeyAction::Close) {
            player.back();
        } else if (!tapAny(player, kCloseButtons)) {
            break;
        }
        player.wait(1);
    }
    if (!isHome()) {
        throw host::DriverError("The way back to the matching screen ends at\n" + player.describe());
    }
}
