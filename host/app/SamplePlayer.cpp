#include "host/app/SamplePlayer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/content/Tables.h"
#include "Base/server/QRSTime.h"
#include "Base/util/Encryption.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/TimeHelpers.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersNPCState.h"
#include "ai_characters/state/AICharactersState.h"
#include "ai_characters/state/AITextingResponseType.h"
#include "avatar/creation/AvatarItems.h"
#include "avatar/pictures/AvatarCreator.h"
#include "avatar/traits/TraitProfile.h"
#include "custom_dates/model/CustomDatesState.h"
#include "engagement/achievements/Achievement.h"
#include "engagement/achievements/AchievementProfile.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/campaigns/EngagementCampaignsProfile.h"
#include "engagement/campaigns/EngagementCampaignsState.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Settings.h"
#include "engine/render/Image.h"
#include "host/app/Phone.h"
#include "host/java/classes/RemoteConfigController.h"
#include "host/java/classes/SignIns.h"
#include "host/server/AIRelay.h"
#include "matching/deck/MatchState.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "npcs/records/NPCProfile.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "npcs/state/NPCState.h"
#include "platform/marketing/MarketingState.h"
#include "settings/purchases/UserPurchaseState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/SaveGameController.h"
#include "shell/state/SessionState.h"
#include "shell/state/UIGameState.h"

namespace host {

namespace {

void finishFirstTimeFlow() {
    SessionState& session = SessionState::get();
    session.sessionNumAll = 1;
    session.firstInstallTime = QRSTime::currentTimeServer();
    session.policyAccepted = true;
    session.introCutSceneSeen = true;
    session.welcomeBundleCollected = true;
    session.setFTUECompleted();
    engine::Settings::get().setBool("firstSession", false);
}

/// The device has her picture already, so no start needs GL to render it.
void keepPicture(std::string_view photo) {
    const engine::FileUtils& files = engine::FileUtils::get();
    if (const auto image = engine::Image::decode(orvautils::file::readAllBinaryToString(photo))) {
        image->save(files.getWritablePath().append(AvatarCreator::kCurrentLookFile));
    }
}

void becomeAlex() {
    // The first of the offered photos.
    constexpr AvatarItems kAvatar{.skinId = 23101, .hairstyleId = 27101, .outfitId = 14004, .backgroundId = 30001};
    constexpr int kLeo = 505;

    PlayerStateController::get().setPlayerLookFTUE(*kAvatar.createLook(), kAvatar.skinId, kAvatar.hairstyleId,
                                                   kAvatar.outfitId, kAvatar.backgroundId, /*predefined=*/true);
    keepPicture("ftueAvatar1.webp");

    PlayerState& player = PlayerState::get();
    player.playerName = "Alex";
    player.zodiacId = kLeo;
    player.chosenTraits = {601, 602, 603};
}

// The progress events that the sample achievements count.
constexpr std::string_view kSwiped = "swipe";
constexpr std::string_view kMatched = "npcMatched";
constexpr std::string_view kChapterRead = "endConversation";
constexpr std::string_view kPremiumChoice = "premiumChoiceSelected";
constexpr std::string_view kTraitCollected = "traitCollected";

/// Her achievements that count every event of this kind, or those of it that carry `filter`, as `count` of them made
/// them: each level that the count reaches is collected, and one that she finished has given her its trait, long
/// seen. Setting the same count again changes nothing.
void reachAchievements(std::string_view trackingEvent, int count, std::string_view filter = {}) {
    PlayerState& player = PlayerState::get();
    for (const AchievementProfile* profile : GameProfile::get().getProfiles(tables::kAchievements)) {
        const bool countsThese =
            profile->eventFilter == filter && profile->eventFilters.empty() && profile->eventFilterNum.empty();
        if (profile->trackingEvent != trackingEvent || !countsThese) continue;
        Achievement* achievement = player.getAchievementWithId(profile->profileId);
        if (!achievement) continue;
        achievement->currentCount = count;
        achievement->currentLevel = 0;
        while (!achievement->isFinished() && achievement->getNeeded() <= count) ++achievement->currentLevel;
        achievement->levelCompletedHandled = false;
        const bool granted =
            std::ranges::find(player.collectedTraits, profile->rewardTraitId) != player.collectedTraits.end();
        if (achievement->isFinished() && !granted &&
            GameProfile::get().getProfile(profile->rewardTraitId, tables::kTraits)) {
            player.collectedTraits.push_back(profile->rewardTraitId);
        }
    }
}

/// How many of her traits her finished hidden achievements gave her, as the one that counts them saw them: it stops
/// counting as it finishes, before its own trait comes.
int hiddenTraitsCounted() {
    const PlayerState& player = PlayerState::get();
    const auto gaveHerItsTrait = [&](const AchievementProfile* profile) {
        const Achievement* achievement = player.getAchievementWithId(profile->profileId);
        return profile->achievementType == AchievementType::Hidden && profile->trackingEvent != kTraitCollected &&
               achievement && achievement->isFinished() &&
               std::ranges::find(player.collectedTraits, profile->rewardTraitId) != player.collectedTraits.end();
    };
    return static_cast<int>(
        std::ranges::count_if(GameProfile::get().getProfiles(tables::kAchievements), gaveHerItsTrait));
}

/// The achievements that count matches and chapters agree with the matches and chapters of her history, and the one
/// that counts hidden traits with the traits that her hidden achievements gave her. Every sample save ends with it.
void earnWhatHerHistoryEarned() {
    const ActiveNPCsState& npcs = ActiveNPCsState::get();
    reachAchievements(kMatched, npcs.getMatchedNPCCount() + static_cast<int>(npcs.getUnmatchedNPCStates().size()));
    reachAchievements(kChapterRead, ActiveConversationsState::get().chaptersRead);
    reachAchievements(kTraitCollected, hiddenTraitsCounted(), "hidden");
}

/// A running event opens the mini-games tab at a day's first start; she has seen it today, and starts on matching.
void sawTheGamesTabToday() {
    UIGameState::get().miniGameTabShownTimestamp = QRSTime::currentTimeServer();
}

const NPCProfile& npcCalled(const std::string& shortName) {
    for (const NPCProfile* npc : GameProfile::get().getProfiles(tables::kNPCs)) {
        if (npc->shortName == shortName) return *npc;
    }
    throw std::invalid_argument("No NPC is called " + shortName);
}

constexpr int kJuno = 88002;
constexpr double kMinute = 60;

/// Her chat with Juno, in turns, of the lengths that Juno's lines have, the last a minute ago.
std::vector<AIRelay::Interaction> chatWithJuno(int exchanges) {
    const char* const kPlayer[] = {"Hi Juno!", "What can you see through the telescope tonight?", "That sounds lovely",
                                   "Are you free this weekend?"};
    const std::vector<std::string> kJunos[] = {
        {"Hey you! I was just setting up the telescope on the roof.", "Want to guess what is up there tonight?"},
        {"Saturn, if the clouds behave. Its rings look like a tiny hat."},
        {"It is. Bring a blanket next time, the roof gets cold after midnight.", "And snacks. Always snacks."},
        {"I might be. What did you have in mind?"},
    };
    std::vector<AIRelay::Interaction> chat;
    chat.reserve(exchanges);
    for (int i = 0; i < exchanges; ++i) {
        chat.push_back({.playerMessage = kPlayer[i % std::size(kPlayer)],
                        .aiMessages = kJunos[i % std::size(kJunos)],
                        .timestamp = QRSTime::currentTimeServer() - (exchanges - i) * kMinute});
    }
    return chat;
}

/// She has played for a few days and sessions, swiped past the first batch, taken a premium choice, and read enough
/// chapters for the games,
/// the dating show, the dating experiences and the AI characters (and too few for full-screen ads). Her chats have
/// earned the love points that open the fan gifts and a custom date, and Sam knows her well enough to go on one.
void becomeARegular() {
    constexpr int kRegularsChapters = 5;
    constexpr int kSessions = 3;
    constexpr double kDaysPlayed = 2;
    constexpr int kDatableLevel = 3;
    constexpr int kDatesLovePoints = 100;  // The first date's.
    constexpr int kSwipes = 8;             // The six of the first batch, and two of the next.
    SessionState::get().firstInstallTime -= kDaysPlayed * kSecondsPerDay;
    SessionState::get().sessionNumAll = kSessions;
    MatchState::get().firstBatch = false;
    // The deck brought her the new storyline's Nora on her second day, and she swiped on.
    MatchState::get().addHighlightedNPCShownForType(npcCalled("Nora").profileId, "newStoryline");
    reachAchievements(kSwiped, kSwipes);
    // Once, in one of her chapters, she took a premium choice, and found the secret achievement of the premium road.
    reachAchievements(kPremiumChoice, 1);
    ActiveConversationsState::get().chaptersRead = kRegularsChapters;
    FanGiftsState::get().lovePointsCollected = FanGiftsController::get().getLovePointsThreshold();
    // The custom dates' event has started for her already, so that its love points stay.
    CustomDatesState::get().startedTimestamp = QRSTime::currentTimeServer();
    CustomDatesState::get().lovePointsCollected = kDatesLovePoints;
    NPCState::get(npcCalled("Sam").profileId)->intimacyLevelIndex = kDatableLevel;
}

/// The exchanges of a long chat.
constexpr int kLongChat = 40;

/// A regular who has read thirty chapters: enough for every prompt to follow the game or to join its players.
void readThirtyChapters() {
    constexpr int kReadersChapters = 30;
    ActiveConversationsState::get().chaptersRead = kReadersChapters;
}

/// She installed the game three weeks ago, past the starter pack's days, and has seen every profile of a batch.
void playedThreeWeeks() {
    constexpr double kDaysPlayed = 21;
    constexpr int kSwipes = 11;  // The six of the first batch, and the five of a whole one.
    SessionState::get().firstInstallTime -= kDaysPlayed * kSecondsPerDay;
    MatchState::get().firstBatch = false;
    MatchState::get().emptyBatchCount = 1;
    reachAchievements(kSwiped, kSwipes);
}

/// She has read twenty chapters, and answered what the chats brought up on the way: the Instagram prompt and the
/// sign-in.
void readTwentyChapters() {
    constexpr int kChapters = 20;
    ActiveConversationsState::get().chaptersRead = kChapters;
    engine::Settings::get().setBool("instagramLiked", true);
    UIGameState::get().signInMenuSeen = true;
}

/// What the remote configuration gives a group of players beside the sample's parameters: the paid kind of Frenzy, a
/// month after the free one (the Frenzy pass starts a day's discount for the same NPCs, bought on 24 or 25 January
/// 2026); the web shop's free package of the day; and the profile's side menu.
constexpr const char* kTrialGroupsParameters = R"({
    "IAP": {"frenzyParameters": {"activatingProfileId": 91010, "startTimestamp": 1769212800,
                                 "endTimestamp": 1769385600, "discountDurationInHours": 24}},
    "lumiqHub": {"dailyRewardEnabled": true},
    "playerProfileMenuReworkEnabled": true})";

/// She claimed the web shop's free package at noon on 23 January 2026, and the server holds it for her.
void holdTheWebShopsGift(Phone& phone) {
    constexpr double kClaimed = 1769169600;
    constexpr int kGems = 10;
    phone.server().pushLumiqHubPurchases({engine::ValueMap{{"purchaseId", "web-daily-1"},
                                                           {"purchaseTimestamp", kClaimed},
                                                           {"purchasedPackageProfileIds", engine::ValueVector{}},
                                                           {"freeDailyRewards", engine::ValueVector{kGems}}}});
}

/// She installed through the sample ad campaign two days ago, and four chapters have earned 16 of the 20 points of its
/// first level.
void joinedTheCampaign() {
    constexpr int kChapters = 4;
    EngagementCampaignsController::get().assignEngagementCampaign("love_1");
    EngagementCampaignsState& campaign = *MarketingState::get().engagementCampaignsState;
    campaign.increaseTaskCounter(kCampaignConversationFinished, kChapters);
    campaign.increaseTaskCounter(
        kCampaignExperiencePoints,
        kChapters * EngagementCampaignsController::getExperienceTaskExperienceGain(kCampaignConversationFinished));
}

/// She has played on another phone, signed in there to the Google account that this phone offers: the server keeps
/// that game, as the changes so far make it, under a name of its own. Signing in to Google here offers to restore it.
void keepAGameOnAnotherPhone(Phone& phone) {
    constexpr double kDaysAway = 3;
    phone.server().keep({.username = "player-" + orvautils::encryption::md5("her first phone").substr(0, 6),
                         .savedGame = SaveGameController::encodeSavedGame(),
                         .socialIds = {{"googleId", orvautils::encryption::sha1Base64(java::kPhonesGoogleUserId)}},
                         .lastActiveTime = QRSTime::currentTimeServer() - kDaysAway * kSecondsPerDay});
}

/// Her chat with Juno has run long, on the answers that the chat offers her: the next one she picks is her fifth, which
/// is when the chat reminds her that she may say it her own way, and the one after it is her last free message.
void nearTheEndOfHerMessages() {
    constexpr int kMessagesLeft = 2;
    constexpr int kPicksSoFar = 4;
    AICharactersState& state = AICharactersState::get();
    state.textingResponseType = AITextingResponseType::Choice;
    state.remainingInteractionsCount = kMessagesLeft;
    UIGameState::get().aiConversationSteerChoicesCounter = kPicksSoFar;
}

/// She bought gems once, a day ago, and has spent them all since; and her love points are still short of the custom
/// dates' first.
void spentHerGems() {
    constexpr float kPrice = 4.99f;
    constexpr int kLovePoints = 40;
    UserPurchaseState& purchases = UserPurchaseState::get();
    purchases.firstPurchaseTime = purchases.lastPurchaseTime = QRSTime::currentTimeServer() - kSecondsPerDay;
    purchases.numberOfPurchases = 1;
    purchases.totalMoneySpent = purchases.totalMoneySpentGems = kPrice;
    PlayerState::get().setPlayerGems(0);
    CustomDatesState::get().lovePointsCollected = kLovePoints;
}

}  // namespace

SamplePlayer SamplePlayer::with(Change change) const {
    SamplePlayer player = *this;
    player.changes_.emplace_back([change = std::move(change)](Phone*) { change(); });
    return player;
}

SamplePlayer SamplePlayer::onPhoneAtLogin(PhoneChange change) const {
    SamplePlayer player = *this;
    player.changes_.emplace_back([change = std::move(change)](Phone* phone) {
        if (phone) change(*phone);
    });
    return player;
}

SamplePlayer SamplePlayer::onPhone(PhoneChange change) const {
    SamplePlayer player = *this;
    player.phoneChanges_.push_back(std::move(change));
    return player;
}

SamplePlayer SamplePlayer::withRemoteParameters(std::string json) const {
    return onPhone([json = std::move(json)](Phone& phone) {
        phone.java.get<java::RemoteConfigController>().set("ts_parameters_override_prod", json);
    });
}

SamplePlayer SamplePlayer::withGems(int gems) const {
    return with([gems] { PlayerState::get().setPlayerGems(gems); });
}

SamplePlayer SamplePlayer::matchedWith(std::string shortName) const {
    return with([shortName = std::move(shortName)] {
        ActiveNPCsState::get().createNPCState(npcCalled(shortName), QRSTime::currentTimeServer());
    });
}

SamplePlayer SamplePlayer::withAICharacters(bool tutorialShown) const {
    return with([tutorialShown] {
        UIGameState::get().aiCharactersTutorialShown = tutorialShown;
        engine::ValueMap& section = Parameters::get().parameterMaps["parameters"]["aiCharacters"].asValueMap();
        section["requirements"] = engine::ValueMap{};
        MatchState::get().firstBatch = false;
        AICharactersController::get().importParameters();
    });
}

SamplePlayer SamplePlayer::chattingWithJuno(int exchanges) const {
    return with([exchanges] {
               AICharactersNPCState& juno =
                   AICharactersState::get().createNPCState(kJuno, QRSTime::currentTimeServer());
               juno.finishedInteractionsCount = exchanges;
               juno.lastInteractionTimestamp = QRSTime::currentTimeServer() - kMinute;
               // What the relay keeps ends on her answer, and her row in the chat list says it.
               if (exchanges > 0) juno.lastAIMessage = chatWithJuno(exchanges).back().aiMessages.back();
               AICharactersState::get().totalInteractionsCount += exchanges;
           })
        .onPhoneAtLogin([exchanges](Phone& phone) {
            if (phone.usesStandInServer()) {
                phone.server().relay().keep(phone.server().username(), kJuno, chatWithJuno(exchanges));
            }
        });
}

bool SamplePlayer::setUp(Phone* phone) const {
    for (const auto& change : changes_) change(phone);
    return !changes_.empty();
}

void SamplePlayer::setUpPhone(Phone& phone) const {
    for (const PhoneChange& change : phoneChanges_) change(phone);
}

SamplePlayer newPlayer() {
    return {};
}

SamplePlayer returningPlayer() {
    return newPlayer().with(finishFirstTimeFlow).with(becomeAlex).with(sawTheGamesTabToday).withGems(100);
}

SamplePlayer regularPlayer() {
    return returningPlayer()
        .matchedWith("Sam")
        .matchedWith("Idris")
        .with(becomeARegular)
        .with(earnWhatHerHistoryEarned);
}

SamplePlayer playerOnASecondPhone() {
    constexpr int kGemsOnHerFirstPhone = 350;
    return returningPlayer().withGems(kGemsOnHerFirstPhone).onPhoneAtLogin(keepAGameOnAnotherPhone).withGems(100);
}

std::map<std::string, SamplePlayer> sampleSaves() {
    std::map<std::string, SamplePlayer> saves{
        {"returning", returningPlayer()},
        {"regular", regularPlayer()},
        {"reader", returningPlayer().matchedWith("Sam").with(readThirtyChapters)},
        // Installed in 2026 or later, and has read as much as the playable ad asks.
        {"recent-reader", returningPlayer().with(readTwentyChapters)},
        // Three weeks on and out of gems, in a group that the remote configuration gives the paid Frenzy, the web
        // shop's daily gift, which she claimed yesterday, and the profile's side menu.
        {"trial-group", returningPlayer()
                            .with(playedThreeWeeks)
                            .withGems(0)
                            .withRemoteParameters(kTrialGroupsParameters)
                            .onPhone(holdTheWebShopsGift)},
        {"second-phone", playerOnASecondPhone()},
        // Her phone reports the campaign's attribution at every start, as `--campaign love_1` makes it.
        {"campaign",
         regularPlayer().with(joinedTheCampaign).onPhone([](Phone& phone) { phone.installFromCampaign("love_1"); })},
        // A long chat with Juno, near the end of her free messages.
        {"chatting", regularPlayer().withAICharacters().chattingWithJuno(kLongChat).with(nearTheEndOfHerMessages)},
        // Out of gems, on a day of offers.
        {"spent", regularPlayer().with(spentHerGems)}};
    for (auto& [name, player] : saves) player = player.with(earnWhatHerHistoryEarned);
    return saves;
}

}  // namespace host
