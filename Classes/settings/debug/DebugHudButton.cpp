#include "settings/debug/DebugHudButton.h"

#include "Base/hud/ExecutionController.h"
#include "Base/hud/HudLayer.h"
#include "Base/nodes/NodeTree.h"
#include "Base/scene/GameScene.h"
#include "settings/debug/DebugSettings.h"
#include "settings/debug/GenericDebugMenu.h"
#include "story/scene/ConversationMenu.h"
#include "texting/thread/TextingMenu.h"

using namespace engine;

namespace {

/// The debug menu of the topmost screen that has one; in a story, of the scene or the chat on display.
QELLayer* findContextualDebugMenu() {
    for (QELLayer* screen : HudLayer::get().getExecutionController().getActiveObjectsFromTop()) {
        if (QELLayer* menu = screen->createContextualDebugMenu()) return menu;
    }
    const StoryState story = GameScene::get().getStoryState();
    if (story != StoryState::Reading && story != StoryState::ConversationEnd) return nullptr;
    if (ConversationMenu* scene = ConversationMenu::get()) {
        if (QELLayer* menu = scene->createContextualDebugMenu()) return menu;
    }
    TextingMenu* chat = TextingMenu::get(/*includeEnded=*/true);
    return chat ? chat->createContextualDebugMenu() : nullptr;
}

}  // namespace

DebugHudButton* DebugHudButton::create() {
    return createObjectFunction<DebugHudButton>();
}

bool DebugHudButton::init() {
    if (!QELLayer::init("DebugButton.plist")) return false;
    acceptTouches = false;
    setContentSize(node("menu").getContentSize());
    attachLayout();
    const DebugSettings* settings = DebugSettings::get();
    node("genericDebugButton").setVisible(settings && settings->showGenericDebugButton);
    node("contextualDebugButton").setVisible(settings && settings->showContextualDebugButton);
    scheduleUpdate();
    return true;
}

void DebugHudButton::update(float /*dt*/) {
    if (opened_ && !opened_->getParent()) opened_ = nullptr;
    const QELLayer* top = HudLayer::exists() ? HudLayer::get().getTopActiveObject() : nullptr;
    // A full-screen menu such as a running game's keeps the button: its debug menu is what the button is for. The
    // menus that the button opens go in front of every screen, though not always on top of the HUD's stack.
    setVisible(!opened_ && (!top || !top->shownAsPopup || !top->dimsWhatIsBehind()));
}

Handler DebugHudButton::getHandleForSelector(std::string_view name) {
    return select(name, {{"openGenericDebugMenu", &DebugHudButton::openGenericDebugMenu},
                         {"openContextualDebugMenu", &DebugHudButton::openContextualDebugMenu}});
}

void DebugHudButton::openGenericDebugMenu() {
    show(GenericDebugMenu::create());
}

void DebugHudButton::openContextualDebugMenu() {
    show(findContextualDebugMenu());
}

void DebugHudButton::show(QELLayer* menu) {
    if (!menu) return;
    setGlobalZOrderRecursive(menu, kGlobalZOrder);
    opened_ = menu;
    HudLayer::get().showMenu(menu, Show::AtOnce);
}
