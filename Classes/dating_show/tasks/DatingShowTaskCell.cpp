/*
 * Draws a task's row in one of three states: in progress, ready to collect, or collected. The
 * collect button only forwards to onCollect, which the owner sets; the owner also calls
 * setAppearance again to show the new state.
 */
#include "dating_show/tasks/DatingShowTaskCell.h"

#include <algorithm>

#include "Base/layout/TextColors.h"
#include "dating_show/tasks/DatingShowTask.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"

using namespace engine;

DatingShowTaskCell* DatingShowTaskCell::create(DatingShowTask& task) {
    return createObjectFunction<DatingShowTaskCell>(task);
}

bool DatingShowTaskCell::init(DatingShowTask& task) {
    if (!initScreen("DatingShowTaskCell.plist")) return false;
    // The task menu reads this size to stack the rows.
    setContentSize(node("cell").getContentSize());
    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    setAppearance(task);
    return true;
}

void DatingShowTaskCell::setAppearance(const DatingShowTask& task) {
    const bool collected = task.isFinished();
    node("activeNode").setVisible(!collected);
    node("completedNode").setVisible(collected);
    node<Sprite>("background")
        .setTexture(collected ? "dating_show_taska_cell_completed.webp" : "dating_show_taska_cell.webp");
    const DatingShowTaskProfile* profile = task.getProfile();
    auto& description = node<Label>("descriptionLabel");
    if (profile) setLabel("descriptionLabel", profile->description);
    description.setTextColor(collected ? DEFAULT_LIGHT_TEXT_COLOR4B : DEFAULT_DARK_TEXT_COLOR4B);
    // A collected row needs no reward or progress, and without a profile there is nothing to
    // compare the count with.
    if (collected || !profile) return;
    setLabel("rewardLabel", std::to_string(profile->rewardGems));
    // With an amount of 5, a count of 3 shows "3/5" and the bar, while a count of 5 shows the
    // button instead.
    const bool ready = task.currentCount >= profile->amount;
    node("collectButton").setVisible(ready);
    node("loadingBack").setVisible(!ready);
    if (ready) return;
    setLabel("progressLabel",
             std::to_string(std::min(task.currentCount, profile->amount)) + "/" + std::to_string(profile->amount));
    node<ProgressTimer>("loadingProgress").setPercentage(task.getPercentage());
}

Handler DatingShowTaskCell::getHandleForSelector(std::string_view name) {
    return select(name, {{"collectClicked", &DatingShowTaskCell::collectClicked}});
}

void DatingShowTaskCell::collectClicked() {
    // Disabled before the callback runs, so a second tap cannot collect again while the row is
    // being flipped.
    node<MenuItem>("collectButton").setEnabled(false);
    if (onCollect) onCollect();
}
