/*
 * Wraps the tab bar in a node that hides it for reading and brings it back for the main menus,
 * switching its touches along with its visibility.
 */
#include "Base/hud/footer/HudFooter.h"

#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/hud/footer/MainMenuFooter.h"

HudFooter& HudFooter::get() {
    return HudLayer::get().getFooter();
}

HudFooter* HudFooter::create(const MainLayer& mainLayer) {
    return engine::createObjectFunction<HudFooter>(mainLayer);
}

bool HudFooter::init(const MainLayer& mainLayer) {
    setContentSize(mainLayer.node("footer").getContentSize());
    footer_ = MainMenuFooter::create();
    addChild(footer_);
    return footer_ != nullptr;
}

void HudFooter::setVisible(bool visible) {
    Node::setVisible(visible);
    footer_->setTouchEnabled(visible);
}

void HudFooter::setupForReadingDisplay() {
    setVisible(false);
    footer_->setVisible(false);
    footer_->forgetCurrentTabMenu();
}

void HudFooter::setupForMainDisplay() {
    // This restores the holder and the touches; the bar's own return is left to its `onAppear`.
    setVisible(true);
    footer_->onAppear(true);
}
