#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class View;
}

namespace host {

class Desktop;

/// Plays in the game's window with real mouse and key events, which xdotool puts through the display as a hand on a
/// mouse and a keyboard would. Each call waits until the window has passed its events on to the game, so that they
/// arrive between frames and the driver's clock stays its own. Fails by throwing DriverError.
class XdotoolInput {
public:
    XdotoolInput(Desktop& desktop, const engine::View& view) : desktop_(desktop), view_(view) {}

    /// Points are in the frame, from its bottom left.
    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void lift();
    void type(std::string_view letters);
    /// An X key name: "Return", "BackSpace", "Escape".
    void pressKey(const std::string& name);

private:
    struct Pixel {
        int x = 0;
        int y = 0;
        bool operator==(const Pixel&) const = default;
    };

    /// Puts the mouse over the point first, unless it is there already. False when it was.
    bool aimAt(engine::Vec2 point, std::vector<std::string>& arguments);
    void run(const std::vector<std::string>& arguments) const;
    void await(const std::function<bool()>& arrived, std::string_view what);

    Desktop& desktop_;
    const engine::View& view_;
    std::optional<Pixel> mouse_;
};

}  // namespace host
