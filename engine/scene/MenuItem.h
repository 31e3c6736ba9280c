#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// A button: a child of a `Menu`, anchored at its middle. This base draws nothing.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    /// The string property that names an item's click sound; an empty name is silence.
    static constexpr std::string_view kSoundProperty = "soundName";
    static constexpr std::string_view kDefaultSound = "uisfx_buttonclick";

    static MenuItem* create(Callback callback = {});

    MenuItem();
    bool init(Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return static_cast<bool>(callback_); }

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Shows the item pressed, or released again.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }

    /// Calls the callback and plays the click sound, if the item is enabled and has a callback.
    virtual void activate();

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
