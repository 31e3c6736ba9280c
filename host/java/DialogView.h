#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"

namespace host {

struct Dialog;

/// A dialog in the manner of the phone's own: a card in the middle of the dimmed game. No touch or key gets past it;
/// the back key presses the dialog's back button, where it has one.
class DialogView : public engine::Layer {
public:
    /// Its buttons are named so, with their index in the dialog, so that the driver lists them among what it can tap.
    static constexpr std::string_view kButtonName = "dialogButton_";
    /// The box in which the player writes, where the dialog has one.
    static constexpr std::string_view kBoxName = "dialogBox";

    using Callback = std::function<void(size_t buttonIndex)>;
    /// Hears each change of what the box holds.
    using WriteCallback = std::function<void(std::string written)>;

    static DialogView* create(const Dialog& dialog, Callback onPress, WriteCallback onWrite);
    bool init(const Dialog& dialog, Callback onPress, WriteCallback onWrite);

    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onKeyReleased(engine::KeyCode key) override;

private:
    std::function<void()> pressBack_;
};

}  // namespace host
