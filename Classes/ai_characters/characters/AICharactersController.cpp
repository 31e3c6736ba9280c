/*
 * Sets up the AI characters from the game's parameters, answers who can be matched, and opens the
 * AI tab and its tutorial. `importParameters` has to run first, since `addDLCIds` and
 * `onGameStarted` test the requirements it stores; `onGameStarted` then settles `enabled`, which
 * the chat and tab entry checks read. The matching queries set the character table of GameProfile
 * against the matched and unmatched states in AICharactersState. What the tab and the tutorial
 * have already shown is kept in UIGameState, apart from one flag held here that quiets the tab
 * icon.
 */
#include "ai_characters/characters/AICharactersController.h"

#include <algorithm>

#include "Base/content/GameProfile.h"
#include "Base/content/Parameters.h"
#include "Base/content/RequirementsChecker.h"
#include "Base/content/Tables.h"
#include "Base/events/ObserverEventHandler.h"
#include "Base/hud/HudLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"
#include "Base/scene/GameScene.h"
#include "Base/server/QRSTime.h"
#include "Base/util/TimeHelpers.h"
#include "Base/values/ValueAccessors.h"
#include "ai_characters/matching/AICharactersTutorialMenu.h"
#include "ai_characters/relay/InworldConnectionManager.h"
#include "ai_characters/state/AICharactersProfile.h"
#include "ai_characters/state/AICharactersState.h"
#include "matching/deck/MatchEvents.h"
#include "matching/tabs/MatchTabParameters.h"
#include "matching/tabs/MatchTabbedMenu.h"
#include "npcs/state/NPCState.h"
#include "shell/content/ContentController.h"
#include "shell/state/UIGameState.h"

using namespace engine;

namespace {

/// The download lists' items of the feature's shared art, before and after the characters' own.
constexpr int kSharedArtId = 109000;
constexpr int kChatArtId = 1101;

std::vector<AICharactersTrigger> readTriggers(const ValueMap& parameters, std::string_view key) {
    std::vector<AICharactersTrigger> triggers;
    for (const Value& entry : valueVectorForKey(parameters, key)) {
        if (entry.getType() != Value::Type::Map) continue;
        triggers.push_back(
            {stringForKey(entry.asValueMap(), "triggerName"), intForKey(entry.asValueMap(), "interactionThreshold")});
    }
    return triggers;
}

}  // namespace

const ValueMap& AICharactersController::getParameters() const {
    return Parameters::get().getSection("aiCharacters");
}

void AICharactersController::importParameters() {
    const ValueMap& parameters = getParameters();
    // Stored before the check below, because later steps test it even when the import stops here.
    // In that case the other settings keep their defaults, such as the 140-character message
    // limit.
    requirements_ = valueMapForKey(parameters, "requirements");
    if (!RequirementsChecker::get().checkIfSpecificRequirementSatisfied(requirements_, "enabled")) return;
    tabIconAnimationDelayInSeconds_ = intForKey(parameters, "tabIconAnimationDelayInSeconds");
    freeInitialInteractions = intForKey(parameters, "freeInitialInteractions");
    playerMessageCharacterLimit = intForKey(parameters, "playerMessageCharacterLimit");
    const ValueMap& hint = valueMapForKey(parameters, "lowInteractionsHint");
    lowInteractionsHintThreshold = intForKey(hint, "threshold");
    lowInteractionsHintIconName = stringForKey(hint, "iconName");
    lowInteractionsHintText = stringForKey(hint, "text");
    std::ranges::move(readTriggers(parameters, "legacyNPCTriggers"), std::back_inserter(legacyNPCTriggers_));
    std::ranges::move(readTriggers(parameters, "newNPCTriggers"), std::back_inserter(newNPCTriggers_));
    answerTypeChoiceMenuShowDelay_ = floatForKey(parameters, "answerTypeChoiceMenuShowDelay");
}

// Lists the art of each character in the table, matched or not, with the profile id serving as the
// item id. Only the `enabled` requirement counts here, so art can be listed for a player for whom
// `onGameStarted` leaves the feature off.
void AICharactersController::addDLCIds(std::set<int>& ids) const {
    if (!RequirementsChecker::get().checkIfSpecificRequirementSatisfied(requirements_, "enabled")) return;
    ids.insert(kSharedArtId);
    for (const AICharactersProfile* character : GameProfile::get().getProfiles(tables::kAICharacters)) {
        ids.insert(character->profileId);
    }
    ids.insert(kChatArtId);
}

void AICharactersController::onGameStarted() {
    if (!RequirementsChecker::get().checkIfSatisfied(requirements_)) {
        enabled = false;
        return;
    }
    // The feature also hangs on counterpart switching: with that off, no connection manager is
    // made here and the profile fields are left as they are.
    enabled = ContentController::get().isSwitchCounterpartsEnabled();
    if (!enabled) return;
    connectionManager_ = std::make_unique<InworldConnectionManager>();
    initializeRequiredPlayerProfileFieldsToState();
}

const std::vector<AICharactersTrigger>& AICharactersController::getTriggers(
    const AICharactersProfile& character) const {
    return character.isLegacy() ? legacyNPCTriggers_ : newNPCTriggers_;
}

// Who can be matched

bool AICharactersController::canChatWithAnyAICharacter() const {
    return enabled && !AICharactersState::get().matchedNPCStates.empty();
}

// Leaves the story condition of `canMatchCharacter` aside, so a legacy character whose NPC still
// has conversations left is included. The tutorial check, which builds on this, therefore counts
// it too.
std::vector<const AICharactersProfile*> AICharactersController::getMatchableCharacterProfiles(bool legacy) const {
    std::vector<const AICharactersProfile*> matchable;
    for (const AICharactersProfile* character : GameProfile::get().getProfiles(tables::kAICharacters)) {
        if (character->isLegacy() == legacy && !isCharacterMatched(character->profileId)) {
            matchable.push_back(character);
        }
    }
    return matchable;
}

bool AICharactersController::hasMatchableCharacterVariant(bool legacy) const {
    return !getMatchableCharacterProfiles(legacy).empty();
}

bool AICharactersController::hasAnyMatchableCharacter() const {
    return hasMatchableCharacterVariant(true) || hasMatchableCharacterVariant(false);
}

bool AICharactersController::canMatchCharacter(const AICharactersProfile& character) const {
    if (!character.isLegacy()) return true;
    // The AI version of a story NPC remembers that story, so it waits until the story is done.
    if (const NPCState* npc = NPCState::get(character.equivalentNpcId)) return !npc->anyConversationLeft();
    // Without a state for the NPC itself, the first counterpart that has one decides alone. If
    // counterpart 6 has no state and 7 has one with no conversation left, the answer is true; with
    // no state at all it is false.
    for (int counterpartId : ContentController::get().getCounterparts(character.equivalentNpcId)) {
        if (const NPCState* npc = NPCState::get(counterpartId)) return !npc->anyConversationLeft();
    }
    return false;
}

bool AICharactersController::isCharacterMatched(int characterId) const {
    return AICharactersState::get().getMatchedNPCState(characterId) != nullptr;
}

// Not the opposite of `isCharacterMatched`: it looks among the separately kept unmatched states,
// so both can be false.
bool AICharactersController::isCharacterUnmatched(int characterId) const {
    return AICharactersState::get().getUnmatchedNPCState(characterId) != nullptr;
}

std::optional<int> AICharactersController::getMatchedCounterpartId(int characterId) const {
    for (int counterpartId : ContentController::get().getCounterparts(characterId)) {
        if (isCharacterMatched(counterpartId)) return counterpartId;
    }
    return std::nullopt;
}

// The pointers lead into AICharactersState's own entries, so a change through them changes that
// state, and they must not outlive the entries.
std::vector<AICharactersNPCState*> AICharactersController::getSortedMatchedNPCStates() const {
    std::vector<AICharactersNPCState*> states;
    for (auto& [id, state] : AICharactersState::get().matchedNPCStates) states.push_back(&state);
    // Stable, so that equal timestamps keep the order of the state's map: 300, 100, 300 gives both
    // 300s in that order, then 100.
    std::ranges::stable_sort(states, [](const AICharactersNPCState* a, const AICharactersNPCState* b) {
        return a->lastInteractionTimestamp > b->lastInteractionTimestamp;
    });
    return states;
}

bool AICharactersController::shouldShowSwitchCounterpartsButton(int characterId) const {
    if (!ContentController::get().isSwitchCounterpartsEnabled()) return false;
    return std::ranges::any_of(ContentController::get().getCounterparts(characterId),
                               [this](int counterpartId) { return isCharacterUnmatched(counterpartId); });
}

// The AI tab

bool AICharactersController::shouldShowTutorial() const {
    // Does not look at `enabled`; the callers here test that first.
    return !UIGameState::get().aiCharactersTutorialShown && hasAnyMatchableCharacter();
}

// The tutorial goes first while it is due. After that the tab is due once per calendar date, until
// `setAIMatchTabShown` records the showing: last shown at 23:50, it is due again at 00:10.
bool AICharactersController::shouldForceOpenAIMatchTab() const {
    if (!enabled || shouldShowTutorial()) return false;
    return !checkIfSameDateLocal(static_cast<std::int64_t>(UIGameState::get().aiCharactersMatchTabShownTimestamp),
                                 static_cast<std::int64_t>(QRSTime::currentTimeServer()));
}

// `time` is compared with the server clock in `shouldForceOpenAIMatchTab`, so it has to come from
// that clock. The flag serves `determineIfTabBarIconShouldAnimate` instead.
void AICharactersController::setAIMatchTabShown(double time) {
    UIGameState::get().aiCharactersMatchTabShownTimestamp = time;
    aiMatchTabShown_ = true;
}

bool AICharactersController::determineIfTabBarIconShouldAnimate() const {
    if (aiMatchTabShown_) return false;
    const double now = QRSTime::currentTimeLocal();
    const AICharactersState& state = AICharactersState::get();
    auto recent = [&](const auto& entry) {
        // With a delay of 3600 and a present time of 10000, a chat at 7000 is recent and one at
        // 6400 no longer is.
        return now - entry.second.lastInteractionTimestamp < tabIconAnimationDelayInSeconds_;
    };
    // One recent chat, even with a character since unmatched, keeps the icon still. With no states
    // at all both tests hold, and the icon animates.
    return std::ranges::none_of(state.matchedNPCStates, recent) &&
           std::ranges::none_of(state.unmatchedNPCStates, recent);
}

void AICharactersController::onTutorialCompleted() {
    UIGameState::get().aiCharactersTutorialShown = true;
}

void AICharactersController::openAIMatchTab() {
    const MatchTabParameters parameters(MatchTabType::AICharacters);
    MainMenuFooter::get().openTab(MainFooterTab::Match, /*sendAnalytics=*/false, MenuOpenCause::Direct,
                                  /*animated=*/true, &parameters);
}

bool AICharactersController::startTutorialIfNecessary() {
    if (!enabled || !shouldShowTutorial() || GameScene::get().getStoryState() != StoryState::MainMenu) return false;
    const MatchTabParameters parameters(MatchTabType::AICharacters);
    MainMenuFooter& footer = MainMenuFooter::get();
    footer.openTab(MainFooterTab::Match, /*sendAnalytics=*/false, MenuOpenCause::Direct, /*animated=*/true,
                   &parameters);
    // The menu is asked for only now, as the call above has to make the match tab the current one.
    // If another menu is there the result is false, though the tab switch has been requested
    // already.
    auto* matchMenu = dynamic_cast<MatchTabbedMenu*>(footer.getCurrentTabMenu());
    if (!matchMenu) return false;
    const std::optional<int> tab = matchMenu->findTab(MatchTabType::AICharacters);
    if (!tab) return false;
    matchMenu->getTabController(*tab).createOnTabbedMenuEnteredTutorialIfNeeded(*matchMenu);
    return true;
}

void AICharactersController::showTutorialMenu(BaseTabbedMenu& menu) {
    auto* matchMenu = dynamic_cast<MatchTabbedMenu*>(&menu);
    if (!matchMenu) return;
    HudLayer::get().showMenu(AICharactersTutorialMenu::create(*matchMenu), Show::Queued);
    // Goes out as soon as the menu is handed over, not when it closes.
    postNotification(kOverlayOpenedOnMatchMenu);
}
