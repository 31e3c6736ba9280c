#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

/// A label that a player cannot read whole, or a button that she cannot see whole: the screen's edge cuts it, or a
/// node drawn above it covers some of it.
struct LabelFault {
    const engine::Node* label = nullptr;
    /// Null where the screen's edge cuts the label.
    const engine::Node* above = nullptr;

    /// The label's text, on one line, and its name or its nearest named parent's.
    std::string labelText() const;
    std::string labelName() const;
    /// The label's text and name, or the button's name.
    std::string what() const;
    /// What lies above it, by its name or class and its parent's name; or "the screen's edge".
    std::string aboveName() const;
};

/// Reads the running scene as it would be drawn now. A label, or a button that takes a touch, counts where it can be
/// seen: in sight, not hidden or transparent, not behind something that covers the whole screen, such as a popup's
/// dimmed ground, and not wholly under another screen. A label counts by its letters, a button by what it and its parts
/// draw. A node counts as above it where it draws something (a picture's pixels that show, a text, a shape or a
/// colour) over it, and is not part of it. A list's clipping takes away what it hides, from both.
std::vector<LabelFault> findLabelFaults();
/// The labels that a player is meant to read now, by the same rules, whether or not something covers them.
std::vector<const engine::Label*> findReadLabels();

/// A button that takes a touch, where a player sees it.
struct SeenButton {
    const engine::Node* button = nullptr;
    /// What it and its parts draw, in world space, clipped by the lists that hold it.
    engine::Rect box;
};
/// The buttons that take a touch now and that a player can see, by the same rules, whether or not something covers
/// them.
std::vector<SeenButton> findSeenButtons();

/// A node for a developer to find: its name, or its class and what it shows, in its nearest named parent.
std::string describeNode(const engine::Node& node);
