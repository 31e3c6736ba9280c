/*
 * Runs a button's callback and then its click sound; an item that is disabled or has no callback
 * does neither.
 */
#include "engine/scene/MenuItem.h"

#include <utility>

#include "engine/scene/Director.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    return createObjectFunction<MenuItem>(std::move(callback));
}

MenuItem::MenuItem() {
    setAnchorPoint(anchor::kCenter);
}

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may replace itself, or be the end of the item.
    const AutoManagedPtr<MenuItem> held = this;
    const Callback callback = callback_;
    callback(this);

    // Read after the callback, so a sound name that the callback sets already counts for this
    // click.
    const std::string sound = getProperty(kSoundProperty, std::string(kDefaultSound));
    const auto& playUISound = Director::get().hooks.playUISound;
    if (!sound.empty() && playUISound) playUISound(sound);
}

}  // namespace engine
