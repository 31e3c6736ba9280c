#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class JavaSide;

/// A screen of the phone rather than of the game: an alert, a permission request, an ad.
struct Dialog {
    struct Button {
        std::string text;
        std::function<void()> action;
        /// For a dialog with a box: the button takes no touch while nothing is written in it, and its action is handed
        /// what is.
        std::function<void(const std::string& written)> sends;
    };

    /// Tells dialogs apart for `dismiss`.
    std::string kind;
    std::string title;
    std::string message;
    std::vector<Button> buttons;
    /// A box under the message in which the player writes, as on a form, and what it says while it is empty.
    std::optional<std::string> box;
    /// What the box holds.
    std::string written;
    /// Read again every frame in place of `message`, for a dialog that counts down.
    std::function<std::string()> liveMessage;
    /// The button that the back key presses. A screen that stands for another app, such as the browser or the mail
    /// composer, has one, since the key leaves that app; an alert of the game's own has none and ignores the key.
    std::optional<std::size_t> backButton;
    /// Asked at each press of the back key, where set: the key presses `backButton` only while it answers true, as an
    /// ad takes the key only once it may be closed.
    std::function<bool()> backOpen;
};

/// The phone's open dialogs. The newest is drawn in the window above the game and takes every touch, until one of its
/// buttons closes it. Without a window they still open and close.
class Dialogs {
public:
    explicit Dialogs(JavaSide& java) : java_(java) {}

    /// Both take effect in a later frame, in the order of the calls. Any thread may call.
    void show(Dialog dialog);
    void dismiss(std::string kind);

    void dismissAll();
    /// The dialog on screen, or null.
    const Dialog* top() const { return open_.empty() ? nullptr : &open_.back(); }
    /// Closes the dialog on screen by its button with this text, whose action follows in a later frame.
    bool press(std::string_view button);

private:
    void pressAt(size_t index);
    void write(std::string text);
    void redraw();

    JavaSide& java_;
    std::vector<Dialog> open_;
};

}  // namespace host
