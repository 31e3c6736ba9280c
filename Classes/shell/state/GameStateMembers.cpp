// What a GameState is made of: its two tables, and the `get` of everything in them.

#include <tuple>

#include "Base/hud/footer/MainMenuFooterController.h"
#include "Base/saving/FieldList.h"
#include "ai_characters/characters/AICharactersController.h"
#include "ai_characters/state/AICharactersState.h"
#include "avatar/bonus_scenes/BonusScenesController.h"
#include "avatar/traits/TraitController.h"
#include "custom_dates/control/CustomDateController.h"
#include "custom_dates/control/CustomDateDownloadController.h"
#include "custom_dates/model/CustomDatesState.h"
#include "dating_experiences/control/DatingExperienceDownloadController.h"
#include "dating_experiences/control/DatingExperiencesController.h"
#include "dating_experiences/model/ActiveDatingExperienceStates.h"
#include "dating_show/DatingShowController.h"
#include "dating_show/model/DatingShowState.h"
#include "dating_show/reader/DatingShowDownloadController.h"
#include "engagement/achievements/AchievementController.h"
#include "engagement/campaigns/EngagementCampaignsController.h"
#include "engagement/daily_reward/DailyRewardController.h"
#include "engagement/daily_tasks/DailyTasksController.h"
#include "engagement/daily_tasks/DailyTasksState.h"
#include "engagement/onboarding/OnboardingController.h"
#include "engine/core/AutoManagedPtr.h"
#include "matching/auto_unmatch/AutoUnmatchController.h"
#include "matching/crushes/CrushController.h"
#include "matching/deck/MatchController.h"
#include "matching/deck/MatchState.h"
#include "matching/trending/TrendingProfilesController.h"
#include "minigames/fan_gifts/FanGiftsController.h"
#include "minigames/fan_gifts/FanGiftsState.h"
#include "minigames/memory/MemoryGameController.h"
#include "minigames/memory/MemoryGameState.h"
#include "minigames/tab/MiniGameController.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/ActiveNPCsState.h"
#include "platform/ads/AdController.h"
#include "platform/ads/AdSegmentationController.h"
#include "platform/community/SocialMediaController.h"
#include "platform/creatives/MarketingCreativesController.h"
#include "platform/creator_codes/CreatorCodesController.h"
#include "platform/marketing/MarketingState.h"
#include "platform/notifications/InGameNotificationController.h"
#include "platform/social/FacebookCommunicator.h"
#include "platform/social/GameCenterCommunicator.h"
#include "settings/live_popups/GenericLivePopupController.h"
#include "settings/profile/PlayerProfileController.h"
#include "settings/purchases/UserPurchaseState.h"
#include "settings/rating/AppRatingController.h"
#include "shell/content/ContentController.h"
#include "shell/state/GameState.h"
#include "shell/state/PlayerState.h"
#include "shell/state/PlayerStateController.h"
#include "shell/state/SessionState.h"
#include "store/first_purchase/FirstPurchaseOfferState.h"
#include "store/hub/LumiqHubController.h"
#include "store/hub/LumiqHubState.h"
#include "store/offers/OffersController.h"
#include "store/products/InAppSegmentationController.h"
#include "store/rewards/PendingRewardController.h"
#include "store/seasonal/SeasonalOfferState.h"
#include "store/shop/GemsInAppController.h"
#include "story/conversation/ConversationController.h"
#include "story/dating/RegularDateDownloadController.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/navigation/ConversationNavigationController.h"
#include "story/meters/DateMeterController.h"
#include "texting/chats/ChatController.h"
#include "texting/history/ChatStorageController.h"

using namespace engine;

namespace {

// Chooses the owner by class: one derived from Ref is made through makeManaged, any other is held
// by a unique_ptr. The branch not taken is discarded at compile time, which lets the return type
// differ. T must be a complete type, so the header of every class in the tables has to be included
// here.
template <class T>
auto makeOwned() {
    if constexpr (std::is_base_of_v<Ref, T>) {
        return makeManaged<T>();
    } else {
        return std::make_unique<T>();
    }
}

// Holds the one object of its class. Each class gives a Slot type of its own, and that is how
// member() can find it by type alone.
template <class T>
struct Slot {
    // The initializer makes the object together with the slot, so a new GameState starts with a
    // default object in every slot, before any save is read.
    decltype(makeOwned<T>()) object = makeOwned<T>();
};

/// One object of each class, made in the order given and destroyed in reverse.
template <class... T>
struct Slots : Slot<T>... {};

// Ties a class, known at compile time, to the key of its state in the save. The object itself
// carries only the key; the class is read from the type.
template <class State>
struct SavedUnder {
    using Class = State;
    std::string_view key;
};

// The one list of what is saved. The keys are part of the save format: renaming one cuts the state
// off from what existing saves hold under the old key. The order is also the order in which the
// states are made and listed. A new state needs an entry here and a DEFINE_GET line below.
constexpr std::tuple kSavedStates{
    SavedUnder<AICharactersState>{"aiCharactersState"},
    SavedUnder<ActiveConversationsState>{"activeConversationsState"},
    SavedUnder<ActiveDatingExperienceStates>{"activeDatingExperienceStates"},
    SavedUnder<ActiveNPCsState>{"activeNPCsState"},
    SavedUnder<CustomDatesState>{"customDatesState"},
    SavedUnder<DatingShowState>{"datingShowState"},
    SavedUnder<FanGiftsState>{"fanGiftsState"},
    SavedUnder<MarketingState>{"marketingState"},
    SavedUnder<MatchState>{"matchState"},
    SavedUnder<MemoryGameState>{"memoryGameState"},
    SavedUnder<PlayerState>{"playerState"},
    SavedUnder<SeasonalOfferState>{"seasonalOfferState"},
    SavedUnder<FirstPurchaseOfferState>{"firstPurchaseOfferState"},
    SavedUnder<SessionState>{"sessionState"},
    SavedUnder<UserPurchaseState>{"userPurchaseState"},
    SavedUnder<LumiqHubState>{"lumiqHubState"},
    SavedUnder<DailyTasksState>{"dailyTasksState"},
};

// Declared but never defined, because it is used only inside decltype. It turns the table's type
// into the matching Slots, so a tuple of SavedUnder<MatchState> and SavedUnder<PlayerState> would
// give Slots<MatchState, PlayerState>, and the states need no second list.
template <class... State>
Slots<State...> slotsFor(std::tuple<SavedUnder<State>...>);

using States = decltype(slotsFor(kSavedStates));

// clang-format off
using Controllers = Slots<
    AppRatingController,
    AdSegmentationController,
    AdController,
    AutoUnmatchController,
    AchievementController,
    ChatStorageController,
    ContentController,
    ChatController,
    CrushController,
    CustomDateController,
    DateMeterController,
    DailyRewardController,
    RegularDatingController,
    FacebookCommunicator,
    FanGiftsController,
    GameCenterCommunicator,
    InGameNotificationController,
    MatchController,
    MemoryGameController,
    OffersController,
    OnboardingController,
    PlayerStateController,
    PendingRewardController,
    SocialMediaController,
    TraitController,
    TrendingProfilesController,
    DatingExperiencesController,
    DatingShowController,
    RegularDateDownloadController,
    CustomDateDownloadController,
    DatingShowDownloadController,
    DatingExperienceDownloadController,
    MiniGameController,
    MainMenuFooterController,
    MarketingCreativesController,
    ConversationController,
    StoryReadingController,
    BonusScenesController,
    GemsInAppController,
    LumiqHubController,
    AICharactersController,
    EngagementCampaignsController,
    GenericLivePopupController,
    InAppSegmentationController,
    CreatorCodesController,
    DailyTasksController,
    PlayerProfileController>;
// clang-format on

/// Every feature relies on its state being there, so one that the save holds as null, or as an object of a class that
/// this game does not know (a later version's) or of another class, keeps its defaults.
template <class State>
void listState(FieldList& field, Slot<std::type_identity_t<State>>& slot, SavedUnder<State> state) {
    // Writing passes the held object straight on; only reading needs the detour below.
    if (!field.isReading()) return field(state.key, slot.object);

    // Decoding goes into an empty pointer rather than the slot, so a failed read cannot overwrite
    // the default object.
    decltype(slot.object) decoded;
    field(state.key, decoded);
    // A successful read replaces the whole object. A reference to the state taken before the load
    // no longer refers to the game's state, so fetch it again through get().
    if (decoded) slot.object = std::move(decoded);
}

}  // namespace

// Bases are made from left to right, so all the states exist before the first controller is made,
// and the controllers are destroyed before the states. A class may stand in only one of the two
// tables: with two Slots of the same class, the cast in member() would be ambiguous.
struct GameState::Members : States, Controllers {};

std::string GameState::stateClassSavedUnder(std::string_view key) {
    std::string name;
    // Compares the key with every entry of the table. "matchState" sets the name to the saved type
    // name of MatchState, and an unknown key leaves it empty. Both branches are made void because
    // an assignment and an empty branch have no common type.
    std::apply(
        [&](auto... state) {
            ((state.key == key ? void(name = savedTypeName(typeid(typename decltype(state)::Class))) : void()), ...);
        },
        kSavedStates);
    return name;
}

GameState::GameState() : members_(std::make_unique<Members>()) {}

// Defaulted here and not in the header, because the unique_ptr can delete Members only where that
// struct is complete.
GameState::~GameState() = default;

void GameState::listFields(FieldList& field) {
    // Calls listState once per entry, in the table's order. State is deduced from the entry alone,
    // since type_identity_t keeps the second parameter out of the deduction, and *members_ then
    // converts to the Slot base of that class.
    std::apply([&](auto... state) { (listState(field, *members_, state), ...); }, kSavedStates);
}

// The cast picks the base for T at compile time, so there is no search at run time, and a class
// missing from both tables fails to compile. Although the method is const, the object it returns
// can be changed, because constness does not pass through the pointers.
template <class T>
T& GameState::member() const {
    return *static_cast<Slot<T>&>(*members_).object;
}

// Each get() starts from the current GameState, so after a load it returns the new game's object.
// The definitions have to stand in this file, the only one where the body of member() can be seen.
#define DEFINE_GET(Member)                        \
    Member& Member::get() {                       \
        return GameState::get().member<Member>(); \
    }

// Every class in the two tables has a line here. One added to a table without it would still
// compile, but the first use of its get() would fail to link.
DEFINE_GET(AICharactersController)
DEFINE_GET(AICharactersState)
DEFINE_GET(AchievementController)
DEFINE_GET(ActiveConversationsState)
DEFINE_GET(ActiveDatingExperienceStates)
DEFINE_GET(ActiveNPCsState)
DEFINE_GET(AdController)
DEFINE_GET(AdSegmentationController)
DEFINE_GET(AppRatingController)
DEFINE_GET(AutoUnmatchController)
DEFINE_GET(BonusScenesController)
DEFINE_GET(ChatController)
DEFINE_GET(ChatStorageController)
DEFINE_GET(ContentController)
DEFINE_GET(ConversationController)
DEFINE_GET(CreatorCodesController)
DEFINE_GET(CrushController)
DEFINE_GET(CustomDateController)
DEFINE_GET(CustomDateDownloadController)
DEFINE_GET(CustomDatesState)
DEFINE_GET(DailyRewardController)
DEFINE_GET(DailyTasksController)
DEFINE_GET(DailyTasksState)
DEFINE_GET(DateMeterController)
DEFINE_GET(DatingExperienceDownloadController)
DEFINE_GET(DatingExperiencesController)
DEFINE_GET(DatingShowController)
DEFINE_GET(DatingShowDownloadController)
DEFINE_GET(DatingShowState)
DEFINE_GET(EngagementCampaignsController)
DEFINE_GET(FacebookCommunicator)
DEFINE_GET(FanGiftsController)
DEFINE_GET(FanGiftsState)
DEFINE_GET(FirstPurchaseOfferState)
DEFINE_GET(GameCenterCommunicator)
DEFINE_GET(GemsInAppController)
DEFINE_GET(GenericLivePopupController)
DEFINE_GET(InAppSegmentationController)
DEFINE_GET(InGameNotificationController)
DEFINE_GET(LumiqHubController)
DEFINE_GET(LumiqHubState)
DEFINE_GET(MainMenuFooterController)
DEFINE_GET(MarketingCreativesController)
DEFINE_GET(MarketingState)
DEFINE_GET(MatchController)
DEFINE_GET(MatchState)
DEFINE_GET(MemoryGameController)
DEFINE_GET(MemoryGameState)
DEFINE_GET(MiniGameController)
DEFINE_GET(OffersController)
DEFINE_GET(OnboardingController)
DEFINE_GET(PendingRewardController)
DEFINE_GET(PlayerProfileController)
DEFINE_GET(PlayerState)
DEFINE_GET(PlayerStateController)
DEFINE_GET(RegularDateDownloadController)
DEFINE_GET(RegularDatingController)
DEFINE_GET(SeasonalOfferState)
DEFINE_GET(SessionState)
DEFINE_GET(SocialMediaController)
DEFINE_GET(StoryReadingController)
DEFINE_GET(TraitController)
DEFINE_GET(TrendingProfilesController)
DEFINE_GET(UserPurchaseState)

ConversationNavigationController* ConversationNavigationController::get() {
    return nullptr;
}
