#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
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

/// The box around what the node and its parts draw now, in world space, as a player sees it: a text by its letters, a
/// picture without the faint glow or shadow around it, clipped by the lists that hold it. Nothing where it draws
/// nothing.
std::optional<engine::Rect> seenBoxOf(const engine::Node& node);

/// The caption of a button, or a short text alone on a pill, that does not sit within its ground as a player expects:
/// its letters come nearer to the ground's sides than a margin, or stick out of it, it wraps where its English in the
/// same box takes one line, it had to shrink below the least type size where its English did not, or it takes more
/// lines than the caption of a button beside it. A ground is a picture, or a face drawn in shapes, as the phone's
/// dialogs draw their buttons.
struct CrowdedCaption {
    const engine::Label* label = nullptr;
    /// The button's face, or the pill.
    const engine::Node* ground = nullptr;
    std::string fault;
};
/// Reads the captions that a player is meant to read now, by the rules of `findLabelFaults`. `englishOf` gives the
/// English of a text that the game shows in another language, where it is known.
std::vector<CrowdedCaption> findCrowdedCaptions(
    const std::function<std::optional<std::string>(const std::string&)>& englishOf);

/// A line of what is typed in a box, and how much of its letters the box lets show.
struct TypedLine {
    enum class Seen { Not, Partly, Wholly };
    std::string text;
    Seen seen = Seen::Not;
};
/// The lines of the box's text, from the first, by the letters of each as its label lays it out and the box's window
/// clips it: a line that has scrolled out of a box, or has yet to scroll in, should leave no part of itself in sight.
std::vector<TypedLine> typedLinesInSight(const engine::TextInput& box);
std::ostream& operator<<(std::ostream& out, TypedLine::Seen seen);

/// A node for a developer to find: its name, or its class and what it shows, in its nearest named parent.
std::string describeNode(const engine::Node& node);
