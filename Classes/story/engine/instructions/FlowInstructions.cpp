// Choices, notes, conditions, dates and rewards: the instructions that decide where a story goes.

#include "Base/content/GameProfile.h"
#include "Base/hud/HudLayer.h"
#include "Base/server/QRSTime.h"
#include "Base/values/ValueAccessors.h"
#include "npcs/records/AspirationProfile.h"
#include "npcs/requests/QRSRegularStory.h"
#include "npcs/rewards/AspirationRewardMenu.h"
#include "npcs/state/NPCState.h"
#include "platform/sound/WwiseWrapper.h"
#include "store/rewards/RewardType.h"
#include "store/spending/PurchaseUtilities.h"
#include "story/conversation/ConversationController.h"
#include "story/conversation/ConversationState.h"
#include "story/dating/RegularDatingController.h"
#include "story/dating/StoryReadingController.h"
#include "story/engine/LeadingInteger.h"
#include "story/engine/StoryEngine.h"
#include "story/engine/StoryInstructionFactory.h"
#include "story/engine/instructions/Instructions.h"
#include "story/meters/DateMeterController.h"
#include "story/meters/EndDateMenu.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

// Needs a current conversation: the pointer is dereferenced unchecked, so call it only while a
// state exists.
ConversationState& conversation() {
    return *ConversationController::get().getCurrentConversationState();
}

/// The request that marks this point of the chapter, made out now: by the time it is sent, the chapter may be over.
std::function<void()> prepareReport(void (QRSRegularStory::*request)(double, int, int)) {
    const auto& dating = RegularDatingController::get();
    // Both ids are copied here, while the server time is read only when the returned function
    // runs.
    return [request, npcId = dating.getReadingStoryId(), conversationId = dating.getReadingConversationId()] {
        (QRSRegularStory::get().*request)(QRSTime::currentTimeServer(), npcId, conversationId);
    };
}

/// Two numbers compare as numbers, and anything else as text.
bool holds(const ValueMap& condition) {
    std::string left = stringForKey(condition, "lval");
    std::string right = stringForKey(condition, "rval");
    // An empty operand makes the condition false under any operator, even when both sides are
    // empty.
    if (left.empty() || right.empty()) return false;
    // Both sides are expanded in place, so the comparison below sees the expanded text.
    StoryReadingController::get().expandNotesWhole(left);
    StoryReadingController::get().expandNotesWhole(right);

    // Both sides must yield a number for the numeric order: "9" against "10" is then less, though
    // as text "9" would come after "10". If only one does, both are compared as text.
    const auto leftNumber = leadingInteger(left);
    const auto rightNumber = leadingInteger(right);
    const auto order = leftNumber && rightNumber ? *leftNumber <=> *rightNumber : left <=> right;
    const std::string op = stringForKey(condition, "op");
    // An operator that is not listed, such as "!=", is false in each of the three outcomes.
    if (order < 0) return op == "<" || op == "<=";
    if (order > 0) return op == ">" || op == ">=";
    return op == "=" || op == "==" || op == "<=" || op == ">=";
}

// Walks depth first and keeps the order, putting the contents of a nested spawn in its place and
// dropping null entries: A, spawn(B, C), D gives the four leaves A, B, C, D.
void collectLeaves(const StoryInstructionProfileSpawn& spawn, std::vector<StoryInstructionProfile*>& leaves) {
    for (StoryInstructionProfile* inner : spawn.instructions) {
        if (const auto* nested = dynamic_cast<StoryInstructionProfileSpawn*>(inner)) {
            collectLeaves(*nested, leaves);
        } else if (inner) {
            leaves.push_back(inner);
        }
    }
}

void endDateWithMeter(StoryEngine& story) {
    story.getMenu()->setRightHeaderState(HeaderRightState::ShowGems);
    story.getMenu()->animateDateMeterEndDate(story.whileAtThisStep([&story] {
        // Made before the date ends, because it copies the ids of what is being read now; it is
        // sent last, after the story has moved on.
        const auto report = prepareReport(&QRSRegularStory::endDate);
        RegularDatingController::get().endDate();
        // Has to come before startTextingMenu(), which gives the engine another menu.
        story.getMenu()->endDate();
        startTextingMenu(story);
        story.next();
        report();
    }));
}

// Does not call next() itself: the story stays at this step while the end menu, which is given the
// possible outcomes, is up.
void endDateWithMenu(StoryEngine& story, const std::vector<int>& outcomes) {
    story.getMenu()->endDate();
    startTextingMenu(story);
    // Read again after startTextingMenu(), so this is the new thread and not the stage the date
    // was played on.
    ConversationMenu* thread = story.getMenu();
    auto* menu = EndDateMenu::create(RegularDatingController::get().getActiveNPCState(), &conversation(), outcomes,
                                     [thread] { thread->setRightHeaderState(HeaderRightState::HideResources); });
    thread->setRightHeaderState(HeaderRightState::ShowGems);
    thread->addChild(menu);
}

// Does nothing for an unknown NPC or aspiration, or for one already bought, so replaying the step
// does not award it twice.
void awardAspiration(int aspirationId, int npcId) {
    const NPCState* npc = NPCState::get(npcId);
    const AspirationProfile* aspiration = GameProfile::get().getProfile(aspirationId, tables::kAspirations);
    if (!npc || !aspiration || npc->isCollectibleBought(aspirationId)) return;
    PurchaseUtilities::purchaseCollectible(RewardType::None, 0, 0, "Storyline", *aspiration, npcId, {}, {},
                                           /*noLovePoints=*/false, QuickPurchaseMenuLocation::Middle);
}

}  // namespace

// Never calls next(): the story waits here until the menu reports a pick. Without a visible menu
// the texts are prepared but nothing is shown.
void StoryInstructionChoice::execute() {
    WwiseWrapper::get().setState("choice", "active");
    StoryReadingController::get().translateAndExpandNotes(profile_.text, &profile_.writtenText);
    for (DialogueOption& option : profile_.options) option.expandText();
    if (ConversationMenu* menu = story_.getMenu(); menu && menu->isVisible()) menu->animateBaseChoice(profile_);
}

// A choice cannot be passed over, so skipping stops here and the choice is shown as usual.
void StoryInstructionChoice::skipExecute() {
    stopFastForwarding();
    execute();
}

void StoryInstructionChoice::updateSkipNPCTextAnimation() {
    story_.skipNPCTextAnimation = false;
}

void StoryInstructionChooseCharacter::execute() {
    WwiseWrapper::get().setState("choice", "active");
    // The options are copied into the callback because the instruction may be gone by the time the
    // reader picks. The pick is an index into them, and at() throws if it is out of range.
    StoryReadingController::get().chooseCharacter(profile_, [&story = story_, options = profile_.options](int picked) {
        WwiseWrapper::get().setState("choice", "inactive");
        story.next(options.at(picked).next);
    });
}

void StoryInstructionChooseCharacter::skipExecute() {
    stopFastForwarding();
    execute();
}

void StoryInstructionNote::execute() {
    // The expansion is written back into the profile, which outlives this instruction, and
    // makeNote() then stores the expanded text.
    StoryReadingController::get().expandNotesWhole(profile_.text);
    StoryReadingController::get().makeNote(profile_.key, profile_.text, profile_.addNumbers, /*sendToServer=*/true,
                                           story_.continuation());
}

// The first condition that holds decides, and later ones are not looked at. If the first fails and
// the second holds with "next" set to "42", the story jumps to 42.
void StoryInstructionIf::execute() {
    for (const Value& condition : profile_.conditions) {
        if (!holds(condition.asValueMap())) continue;
        if (const auto target = leadingInteger(stringForKey(condition.asValueMap(), "next")))
            return story_.next(*target);
        // A condition that holds without a numeric target ends the search too, and the story goes
        // straight on.
        break;
    }
    story_.next();
}

void StoryInstructionSpawn::execute() {
    std::vector<StoryInstructionProfile*> leaves;
    collectLeaves(profile_, leaves);
    // The count is given before any leaf starts, because a leaf may finish within its own
    // execute().
    story_.prepareSpawn(std::ssize(leaves));
    if (leaves.empty()) return story_.next();

    // One that jumps ends the spawn, and those after it never start.
    std::vector<StoryEngine::Callback> starts;
    for (StoryInstructionProfile* leaf : leaves) {
        // Every wrapper is made before the first one runs, so all of them belong to this step even
        // if an early leaf moves the story on. The instruction is a temporary that is destroyed as
        // soon as its execute() returns.
        starts.push_back(story_.whileAtThisStep(
            [&story = story_, leaf] { StoryInstructionFactory::createInstruction(story, *leaf)->execute(); }));
    }
    for (const auto& start : starts) start();
}

void StoryInstructionStartDate::execute() {
    story_.getMenu()->startDate();
    RegularDatingController::get().startDate();
    story_.next();
}

void StoryInstructionEndDate::execute() {
    // Settled before the animation starts, and copied with the outcomes into the callback.
    const bool withMeter = DateMeterController::endsDatesOnTheMeter();
    story_.getMenu()->prepareForEndDate(
        story_.whileAtThisStep([&story = story_, withMeter, outcomes = profile_.nextInstructionIds] {
            withMeter ? endDateWithMeter(story) : endDateWithMenu(story, outcomes);
        }));
}

void StoryInstructionStartEncounter::execute() {
    // Cleared at the start, so points from an earlier encounter do not count towards this one.
    conversation().encounterLovePoints = 0;
    conversation().inAnEncounter = true;
    // Made and sent in one go, before next() can change what is being read.
    prepareReport (&QRSRegularStory::startEncounter)();
    story_.next();
}

void StoryInstructionEndEncounter::execute() {
    conversation().inAnEncounter = false;
    prepareReport (&QRSRegularStory::endEncounter)();
    story_.next();
}

void StoryInstructionCollectAspiration::execute() {
    const int npcId = RegularDatingController::get().getReadingStoryId();
    // Holds copies only, so it can run after this instruction is gone. The award comes before the
    // story goes on.
    const auto onClosed = [aspirationId = profile_.aspirationId, npcId, goOn = story_.continuation()] {
        awardAspiration(aspirationId, npcId);
        goOn();
    };
    auto* menu = AspirationRewardMenu::create(profile_.aspirationId, npcId, onClosed, /*inChapter=*/true);
    // If no menu could be made, the callback runs directly, so the aspiration is still awarded and
    // the story continues.
    menu ? HudLayer::get().showCollectPopup(menu, Show::AtOnce) : onClosed();
}

void StoryInstructionCollectAspiration::updateSkipNPCTextAnimation() {
    story_.skipNPCTextAnimation = false;
}
