#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

namespace host {

/// What a player can make out at this moment: a reading of the running scene and of the dialog above it.
///
/// A node is in sight unless it is hidden, transparent, scaled to nothing, clipped away or off the screen; lying behind
/// a popup does not count. It answers to its text (with line breaks as spaces), its name and, for a layer, its class.
/// In a pattern, `*` stands for any run of characters. A reading is good only until the next frame.
class Screen {
public:
    struct Sighting {
        engine::Node* node;
        engine::Vec2 point;  ///< Where a finger would go.
    };

    Screen();

    /// Topmost first.
    std::vector<Sighting> find(std::string_view pattern) const;
    /// The topmost match that is not hidden, even if it must be scrolled into sight.
    engine::Node* findAnywhere(std::string_view pattern) const;

    /// From the top of the screen to its bottom.
    std::vector<std::string> texts() const;
    /// Every node in sight, topmost first.
    std::vector<Sighting> all() const;
    /// Every node that is not hidden, in sight or not, topmost first.
    const std::vector<engine::Node*>& drawn() const { return nodes_; }
    /// The enabled buttons and text boxes in sight, topmost first, whatever may cover them.
    std::vector<Sighting> tappable() const;
    /// The names of those that have one.
    std::vector<std::string> tappableNames() const;

    bool isAbove(const engine::Node& node, const engine::Node& other) const;

    /// Whether a script's TEXT names this text: * in the pattern stands for anything.
    static bool matches(std::string_view pattern, std::string_view text);
    /// What a label or a text box shows. Empty for other nodes.
    static std::string textOf(const engine::Node& node);
    /// False for a disabled button, and for all that is part of one.
    static bool isEnabled(const engine::Node& node);
    static std::optional<engine::Vec2> pointInSight(const engine::Node& node);

private:
    void addTree(engine::Node* root);
    void addInDrawingOrder(engine::Node& node);

    std::vector<engine::Node*> nodes_;  ///< All that is not hidden, topmost first.
};

}  // namespace host
