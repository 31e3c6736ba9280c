/*
 * Draws one task from a layout and lets the player collect its gems. The task is read once, in
 * init: setAppearance chooses the visible nodes and setProgress fills the bar, and nothing here
 * redraws them when the count moves later. A press goes through collectClicked to the controller,
 * which pays and returns the gift; closing that gift starts checkmarkAnimation, which brings the
 * open cell to its collected look.
 */
#include "engagement/daily_tasks/DailyTasksCell.h"

#include <algorithm>

#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeTree.h"
#include "engagement/daily_tasks/DailyTask.h"
#include "engagement/daily_tasks/DailyTasksController.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/scene/MenuItem.h"
#include "store/gifts/AnimatedGift.h"

using namespace engine;

namespace {

constexpr float kShrinkDuration = 2.f / 15;
constexpr float kCrossfadeDuration = 4.f / 15;
constexpr float kCheckmarkStepDuration = 2.f / 15;
constexpr float kCheckmarkOvershoot = 1.15f;
constexpr float kCheckmarkTilt = 10;

}  // namespace

DailyTasksCell* DailyTasksCell::create(DailyTask& task) {
    return createObjectFunction<DailyTasksCell>(task);
}

bool DailyTasksCell::init(DailyTask& task) {
    if (!initScreen("DailyTasksCell.plist")) return false;
    task_ = &task;
    setTouchEnabled(false);
    // The menu centres the cell by its anchor point, so the anchor has to count for the position
    // and needs a content size to be measured against.
    setIgnoreAnchorPointForPosition(false);
    setContentSize(rootNode().getContentSize());
    setAppearance();
    return true;
}

Handler DailyTasksCell::getHandleForSelector(std::string_view name) {
    return select(name, {{"collectClicked", &DailyTasksCell::collectClicked}});
}

void DailyTasksCell::setAppearance() {
    const DailyTaskProfile* profile = task_->getProfile();
    const int reward = profile ? profile->rewardGems : 0;
    setLabel("description", LocalizedText::createAndTranslate(profile ? profile->description : std::string()));

    const bool inProgress = task_->currentCount < task_->getNeeded();
    const bool collected = task_->isFinished();
    // One of three looks shows at a time. With 5 needed, a count of 3 shows the reward, 5 not yet
    // collected shows the collect button, and 5 collected shows the checkmark.
    const bool done = !inProgress && collected;
    node("checkmark").setVisible(done);
    node("backgroundDone").setVisible(done);
    node("background").setVisible(!done);
    node("gemsReward").setVisible(inProgress);
    setLabel("gemsRewardAmount", std::to_string(reward));
    node("gemsCollect").setVisible(!inProgress && !collected);
    setLabel("gemsCollectAmount", std::to_string(reward));
    setProgress();
}

void DailyTasksCell::setProgress() {
    const int needed = task_->getNeeded();
    // The count can run past the need, so 7 of 5 reads "5/5".
    const std::string text = std::to_string(std::min(task_->currentCount, needed)) + "/" + std::to_string(needed);
    setLabel("progressLabelPrimary", text);
    setLabel("progressLabelSecondary", text);

    // The fill and the second label, in the fill's colours, show only over the part of the bar that is done.
    Node& bar = node("progressBackground");
    Size done = bar.getContentSize();
    // The percentage loses its fraction before it scales the width: 2 of 3 gives 66, and a bar 300
    // wide is filled for 198.
    done.width *= static_cast<float>(static_cast<int>(task_->getPercentage())) / 100;
    auto* clip = ClippingRectangleNode::create(Rect(Vec2(), done));
    bar.addChild(clip);
    // Each call puts another clipping node on the bar, so this belongs to the one set-up in init.
    for (const char* name : {"progressFill", "progressLabelSecondary"}) changeNodeParent(node(name), *clip);
}

void DailyTasksCell::collectClicked() {
    AnimatedGift* gift = DailyTasksController::get().collectReward(task_);
    // No gift means that no reward was waiting; the button and the cell stay as they are.
    if (!gift) return;
    // The gift closes some time after this method returns, so the callback holds the cell by a
    // managed pointer and not by a bare `this`.
    gift->closeCallback = [cell = AutoManagedPtr<DailyTasksCell>(this)] { cell->checkmarkAnimation(); };

    auto& button = node<MenuItem>("collectButton");
    button.setEnabled(false);
    for (Node* shrinking : {static_cast<Node*>(&button), &node("gemsCollectIcon"), &node("gemsCollectAmount")}) {
        shrinking->runAction(scaleTo(kShrinkDuration, 0));
    }
}

void DailyTasksCell::checkmarkAnimation() {
    Node& doneGround = node("backgroundDone");
    // setAppearance hid this ground, so it is made visible at opacity 0 first and can then fade in
    // while the other fades out.
    doneGround.setVisible(true);
    doneGround.setOpacity(0);
    doneGround.runAction(fadeIn(kCrossfadeDuration));
    node("background").runAction(fadeOut(kCrossfadeDuration));

    Node& checkmark = node("checkmark");
    // Read before the scale is set to 0, or the checkmark would settle at 0 and vanish.
    const float rest = checkmark.getScale();
    checkmark.setScale(0);
    checkmark.setRotation(-kCheckmarkTilt);
    checkmark.setVisible(true);
    // Scale and tilt run side by side in two steps of 2/15 s: up past full size while swinging
    // from -10 to 10 degrees, then back to the resting scale and upright. Together they last as
    // long as the crossfade, 4/15 s.
    checkmark.runAction(
        together(sequence(scaleTo(kCheckmarkStepDuration, kCheckmarkOvershoot * ipadRetinaScaleFactor),
                          scaleTo(kCheckmarkStepDuration, rest)),
                 sequence(rotateTo(kCheckmarkStepDuration, kCheckmarkTilt), rotateTo(kCheckmarkStepDuration, 0))));
}
