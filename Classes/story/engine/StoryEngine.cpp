/*
 * Plays a conversation as a list of instructions, with `index` as the position in it. execute
 * makes the instruction at `index` and runs it, or holds it until the menu allows it. The
 * instruction then calls next, at once or through a continuation, and nextInstruction picks the
 * successor and calls execute again, until the list runs out and finish ends the conversation. The
 * instruction profiles are not among the saved fields, so start loads them when the list is empty
 * and compares the id map before running anything.
 */
#include "story/engine/StoryEngine.h"

#include <algorithm>
#include <utility>

#include "Base/content/Parameters.h"
#include "Base/saving/FieldList.h"
#include "engine/core/Log.h"
#include "npcs/state/ActiveConversationsState.h"
#include "npcs/state/NPCState.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/state/GameState.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationProfile.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/StoryAlerts.h"
#include "story/engine/StoryInstructionFactory.h"
#include "story/engine/instructions/StoryInstruction.h"
#include "story/engine/profiles/DialogueOption.h"
#include "story/engine/profiles/StoryInstructionProfileDialogueLineTexting.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

const FactoryRegister<StoryEngine> kRegistration("StoryEngine");

/// How many instructions may follow one another at once, each run by the one before, with neither the player nor an
/// animation in between. Far beyond what a chapter asks for, it stops a chapter whose steps go round in a circle before
/// it fills the stack.
constexpr int kMostInstructionsAtOnce = 200;

/// Counts a call for as long as it lasts.
class CallDepth {
public:
    explicit CallDepth(int& depth) : depth_(++depth) {}
    ~CallDepth() { --depth_; }
    CallDepth(const CallDepth&) = delete;
    CallDepth& operator=(const CallDepth&) = delete;

private:
    int& depth_;
};

ConversationProfile* currentConversation() {
    const ConversationState* state = ConversationController::get().getCurrentConversationState();
    return state ? state->getProfile() : nullptr;
}

}  // namespace

StoryEngine* StoryEngine::create() {
    return createObjectFunction<StoryEngine>();
}

StoryEngine* StoryEngine::get() {
    return GameState::exists() ? ConversationController::get().getEngine() : nullptr;
}

StoryEngine::StoryEngine() = default;
StoryEngine::~StoryEngine() = default;

bool StoryEngine::init() {
    setConversation();
    loadProfiles();
    menu_ = oldMenu_ = ConversationMenu::create(this);
    skipNPCTextAnimation = StoryReadingController::get().shouldSkipMessageAnimation();
    StoryReadingController::get().makeNote("platform", "android", /*addNumbers=*/false, /*sendToServer=*/false);
    // Needs the profiles loaded above. A map built from an empty list would differ from the one
    // that checkIsOK builds after start has loaded them, and the conversation would be restarted.
    idToIndex = buildIdToIndex();
    return true;
}

void StoryEngine::listFields(FieldList& field) {
    field("conversationId", conversationId_);
    field("index", index);
    field("numberOfSpawnedInstructions", numberOfSpawnedInstructions);
    field("idToIndex", idToIndex);
    field("menu", menu_);
    field("oldMenu", oldMenu_);
}

void StoryEngine::setConversation() {
    conversationId_ = ConversationController::get().getConversationId();
}

void StoryEngine::setMenu(ConversationMenu* menu) {
    menu_ = menu;
}

void StoryEngine::setOldMenu(ConversationMenu* menu) {
    oldMenu_ = menu;
}

// The instructions

void StoryEngine::loadProfiles() {
    if (ConversationProfile* conversation = currentConversation()) profiles_ = conversation->getInstructions();
}

// Afterwards getInstructionProfile returns null, and a new start loads the list again.
void StoryEngine::clearInstructions() {
    currentInstruction_.reset();
    profiles_.clear();
}

// The range check also covers `index` at -1, its value before start, and the look ahead past the
// last instruction.
StoryInstructionProfile* StoryEngine::getProfileAt(int position) const {
    return position >= 0 && position < std::ssize(profiles_) ? profiles_[position].get() : nullptr;
}

// Id 0 means that an instruction has no id, so it gets no entry. When two instructions share an
// id, the later position wins.
std::map<int, int> StoryEngine::buildIdToIndex() const {
    std::map<int, int> positions;
    for (int position = 0; position < std::ssize(profiles_); ++position) {
        if (profiles_[position] && profiles_[position]->id != 0) positions[profiles_[position]->id] = position;
    }
    return positions;
}

// Reads ahead in list order, without following the `next` links, and stops at the end of the
// thread so that a later thread's writer is not reported.
int StoryEngine::getNextCharacterTextingId() const {
    for (int position = index + 1; const StoryInstructionProfile* profile = getProfileAt(position); ++position) {
        if (profile->type == StoryInstructionType::EndTextingMenu) break;
        if (auto* line = dynamic_cast<const StoryInstructionProfileDialogueLineTexting*>(profile))
            return line->character;
    }
    return -1;
}

void StoryEngine::setChoiceAlreadyBought(std::vector<DialogueOption>& options) {
    for (DialogueOption& option : options) {
        // An option with uid 0 cannot be looked up and so counts as not bought.
        option.alreadyBought = option.uid != 0 && StoryReadingController::get().isChoiceAlreadyBought(option.uid);
    }
}

void StoryEngine::calculateLovePointsPerEmojiReaction() {
    const ConversationProfile* conversation = currentConversation();
    int budget = conversation ? conversation->lovePointsFromEmojiReactions : -1;
    // A negative budget means that the conversation sets none, and the general parameter applies;
    // 0 is a real budget and turns the points off.
    if (budget < 0) budget = intForKey(Parameters::get().getSection("emojiReactions"), "lovePointsPerConversation");
    const int reactions =
        std::ranges::count_if(profiles_, [](auto& profile) { return profile && profile->offersReaction(); });
    // Whole-number division with a floor of 1: a budget of 10 over 3 reactions gives 3 each, and 2
    // over 5 gives 1 each. Testing the reactions first avoids a division by zero.
    lovePointsPerEmojiReaction_ = budget > 0 && reactions > 0 ? std::max(budget / reactions, 1) : 0;
}

// Running

bool StoryEngine::start() {
    const AutoManagedPtr<StoryEngine> kept = this;
    // A new engine stands at -1 and begins at 0; a resumed one keeps its position.
    index = std::max(index, 0);
    if (profiles_.empty()) loadProfiles();
    calculateLovePointsPerEmojiReaction();
    if (!checkIsOK()) return false;
    execute();
    return true;
}

bool StoryEngine::checkIsOK() {
    // Compares the saved positions with those of the story as loaded now. If an id has moved,
    // `index` may point at another instruction, so the conversation is restarted rather than
    // resumed.
    if (buildIdToIndex() == idToIndex) return true;
    StoryReadingController::get().restartConversation();
    return false;
}

void StoryEngine::execute() {
    // The end of the conversation drops the engine, and may come from anywhere below this call.
    const AutoManagedPtr<StoryEngine> kept = this;
    // Tested before the depth is counted: 200 nested calls may run, and the next one stops here
    // without making an instruction.
    if (instructionsAtOnce_ >= kMostInstructionsAtOnce) {
        logWarning("Conversation {} goes round in a circle at instruction {}", conversationId_, index);
        currentInstruction_.reset();
        return showBrokenInstructionAlert();
    }
    const CallDepth depth(instructionsAtOnce_);
    if (profiles_.empty()) {
        IosFunctions::setCustomCrashlyticsLog("StoryEngine::execute() instructions size is 0 conversationId " +
                                              std::to_string(conversationId_));
    }
    while (index < std::ssize(profiles_) && !profiles_[index]) ++index;
    // A new object at each step, even for the same index. Replacing it expires the weak pointers
    // held by callbacks of the step before.
    step_ = std::make_shared<const int>(index);
    currentInstruction_.reset();
    if (index >= std::ssize(profiles_)) return finish();

    currentInstruction_ = StoryInstructionFactory::createInstruction(*this, *profiles_[index]);
    if (!currentInstruction_) return showBrokenInstructionAlert();
    ConversationController::get().instructionExecuted(index, std::ssize(profiles_));
    currentInstruction_->updateSkipNPCTextAnimation();
    // The instruction is marked as held first and released through the same function in either
    // case. If the menu is not ready, the mark remains and a later executeHeldInstruction runs it.
    instructionHeld_ = true;
    if (skipNPCTextAnimation || menu_->canExecuteInstruction()) executeHeldInstruction();
}

void StoryEngine::executeHeldInstruction() {
    const AutoManagedPtr<StoryEngine> kept = this;
    // Running the instruction may move the engine on and replace currentInstruction_, so this copy
    // keeps it alive until its call returns. The mark is cleared before the call, so a second
    // release does nothing.
    const std::shared_ptr<StoryInstruction> running = currentInstruction_;
    if (std::exchange(instructionHeld_, false) && running) running->execute();
}

void StoryEngine::next(Callback callback) {
    pendingContinuation_ = std::move(callback);
    nextInstruction();
}

void StoryEngine::next(int instructionId) {
    const auto found = idToIndex.find(instructionId);
    if (found == idToIndex.end()) return nextInstruction();
    // A jump leaves any spawned group behind, so its remaining count must not hold back the steps
    // at the target.
    numberOfSpawnedInstructions = 0;
    index = found->second;
    execute();
}

void StoryEngine::nextInstruction() {
    const AutoManagedPtr<StoryEngine> kept = this;
    // Emptied before it is called, so a callback that moves the engine on itself does not run a
    // second time.
    if (const Callback pending = std::exchange(pendingContinuation_, {})) pending();
    // After prepareSpawn(3), the first two calls lower the count to 2 and 1 and return; the third
    // reaches 0 and goes on. A count of 0 means no group, and every call moves on.
    if (numberOfSpawnedInstructions > 0 && --numberOfSpawnedInstructions > 0) return;

    const StoryInstructionProfile* current = getInstructionProfile();
    const auto successor = current ? idToIndex.find(current->next) : idToIndex.end();
    // Follows the `next` id if the map knows it, otherwise takes the following position. A `next`
    // of 0 is never found, since id 0 has no entry.
    index = successor != idToIndex.end() ? successor->second : index + 1;
    execute();
}

// Holds the step only weakly, so a late animation neither keeps it alive nor touches an engine
// that is gone. Before the first execute there is no step, and the result does nothing.
StoryEngine::Callback StoryEngine::whileAtThisStep(Callback action) const {
    return [step = std::weak_ptr(step_), action = std::move(action)] {
        if (!step.expired()) action();
    };
}

void StoryEngine::waitBeforeNext(Callback callback) {
    waitingBeforeNext_ = true;
    pendingContinuation_ = std::move(callback);
}

void StoryEngine::finishWaitingBeforeNext() {
    // Clearing the flag in the same move makes a second tap harmless. It calls nextInstruction
    // directly because next() would overwrite the callback that waitBeforeNext stored.
    if (std::exchange(waitingBeforeNext_, false)) nextInstruction();
}

void StoryEngine::finish() {
    const AutoManagedPtr<StoryEngine> kept = this;
    waitingBeforeNext_ = false;
    IosFunctions::setCustomCrashlyticsLog("engine finished execution " + std::to_string(conversationId_));
    StoryReadingController::get().endConversation();
}

void StoryEngine::onPauseStoryWhileNPCTyping(NPCState& npc) {
    const AutoManagedPtr<StoryEngine> kept = this;
    // Read before the engine moves on, since that may end the conversation, and the messages have
    // to be saved under the chapter they belong to.
    const int chapterIndex = npc.getConversationIndex();
    // Set before next below, so the following instruction runs without asking the menu whether it
    // is ready.
    skipNPCTextAnimation = true;
    if (!profiles_.empty() && menu_) {
        auto* line = dynamic_cast<StoryInstructionProfileDialogueLineTexting*>(getInstructionProfile());
        if (line) {
            StoryReadingController::get().expandNotes(line->text);
            npc.onMissedMessage(line->text);
        }
        if (auto* thread = dynamic_cast<TextingMenu*>(menu_.get()); thread && thread->isVisible()) {
            thread->stopAllActions();
            thread->removeTypingBubble();
            if (line) thread->animateTextingBubble(*line, {}, /*animated=*/true);
        }
        // The callback runs before `index` changes, so the line is remembered while it is still
        // the current one. `line` is null when the present instruction is not a texting line, and
        // then the engine only moves on.
        next([line] {
            if (line) ActiveConversationsState::get().rememberProfile(*line);
        });
    }
    ActiveConversationsState::get().saveChatMessages(npc.getNPCId(), chapterIndex);
}
