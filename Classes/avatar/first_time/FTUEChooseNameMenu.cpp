/*
 * Fills an edit box with a random proposed name, opens the keyboard on entry, and hands the final
 * text to the callback given at creation. The edit box is the only holder of the name: the buttons
 * and the end of editing read or replace its text, then either leave or refresh the continue
 * button.
 */
#include "avatar/first_time/FTUEChooseNameMenu.h"

#include "Base/hud/MainLayer.h"
#include "Base/touch/TextEntry.h"
#include "Base/values/ValueAccessors.h"
#include "engine/core/Random.h"
#include "engine/text/EditBox.h"
#include "engine/text/Label.h"
#include "shell/state/PlayerState.h"

using namespace engine;

namespace {

constexpr float kKeyboardDelay = 0.3f;

}  // namespace

FTUEChooseNameMenu* FTUEChooseNameMenu::create(OnChosen onChosen, bool delayKeyboard) {
    return createObjectFunction<FTUEChooseNameMenu>(std::move(onChosen), delayKeyboard);
}

bool FTUEChooseNameMenu::init(OnChosen onChosen, bool delayKeyboard) {
    if (!initStep("FTUEChooseNameMenu.plist")) return false;
    onChosen_ = std::move(onChosen);
    delayKeyboard_ = delayKeyboard;

    // While the keyboard is open nothing can be pressed, so the continue button never lags behind the text.
    field_ = replaceLabelWithEditBox(node<Label>("nameLabel"), {}, PlayerState::kMaxNameLength, /*allowEmoji=*/false);
    field_->setName("nameField");
    field_->onEditingBegan = [this](EditBox&) { setTouchEnabledOnScreen(false); };
    field_->onEditingEnded = [this](EditBox&, EditBox::EndAction) {
        setTouchEnabledOnScreen(true);
        updateContinueButton();
    };
    proposeName();
    return true;
}

void FTUEChooseNameMenu::onEnter() {
    FTUEStep::onEnter();
    if (delayKeyboard_) {
        scheduleOnce("openKeyboard", kKeyboardDelay, [this] { openKeyboard(); });
    } else {
        openKeyboard();
    }
}

Handler FTUEChooseNameMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"createProfileButtonClicked", &FTUEChooseNameMenu::createProfileButtonClicked},
                         {"randomizeButtonClicked", &FTUEChooseNameMenu::randomizeButtonClicked}});
}

void FTUEChooseNameMenu::createProfileButtonClicked() {
    // The callback runs before this step leaves, so the screen it opens is already there when
    // exitMenu is called.
    onChosen_(field_->getString());
    exitMenu();
}

void FTUEChooseNameMenu::randomizeButtonClicked() {
    proposeName();
    updateContinueButton();
}

void FTUEChooseNameMenu::proposeName() {
    const ValueVector& names = valueVectorForKey(PlayerState::getParameters(), "names");
    // With no names in the parameters the field keeps the text it had.
    if (!names.empty()) field_->setString(Random::shared().pick(names).asString());
}

void FTUEChooseNameMenu::openKeyboard() {
    field_->openKeyboard();
}

// An empty name blocks the continue button. Once the main layer is closed, the button is left
// alone.
void FTUEChooseNameMenu::updateContinueButton() {
    // The editing also ends when the scene goes away under it.
    if (!MainLayer::get().isClosed()) setContinueEnabled(!field_->getString().empty());
}
