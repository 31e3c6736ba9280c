#include "tests/support/LabelFaults.h"

#include <optional>
#include <typeinfo>

#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/QELLayer.h"
#include "engine/core/TypeName.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "engine/text/Typesetter.h"
#include "host/driver/Screen.h"

using namespace engine;

namespace {

/// How far a box may reach past the screen, or into another, before it counts: a shadow's or a rounding's worth.
constexpr float kSlack = 2;
/// What a text's picture holds around its letters, in points at one pixel a point.
constexpr float kSpare = 2;

bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

/// What the node itself draws, in world space, before clipping; empty for a node that draws nothing.
std::optional<Rect> drawnBox(const Node& node) {
    if (node.getDisplayedOpacity() == 0) return {};
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        // Its letters, which may fill only a little of a box that is set wide for the longest text.
        if (label->getString().empty()) return {};
        // Its picture has a spare pixel or two all round, for filtering to fade into.
        const Rect picture = Typesetter::get().rasterise(label->getString(), label->getStyle(), 1).rect;
        const Rect ink(picture.origin + Vec2(kSpare, kSpare), picture.size - Size(2 * kSpare, 2 * kSpare));
        if (ink.size.width <= 0 || ink.size.height <= 0) return {};
        return node.getNodeToWorldTransform().apply(ink);
    } else if (const auto* shapes = dynamic_cast<const DrawNode*>(&node)) {
        const Rect bounds = shapes->getShapesBounds();
        if (bounds.size.isEmpty()) return {};
        return node.getNodeToWorldTransform().apply(bounds);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        if (!sprite->getTexture()) return {};
    } else if (!dynamic_cast<const LayerColor*>(&node) && !dynamic_cast<const ProgressTimer*>(&node) &&
               !dynamic_cast<const ParticleSystem*>(&node) && !dynamic_cast<const SkeletonAnimation*>(&node) &&
               !dynamic_cast<const VideoPlayer*>(&node)) {
        return {};
    }
    const Rect box = node.getWorldBoundingBox();
    if (box.size.isEmpty()) return {};
    return box;
}

/// The part of the box that the node's clipping parents let through.
std::optional<Rect> clipped(const Node& node, Rect box) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        std::optional<Rect> region;
        if (const auto* rectangle = dynamic_cast<const ClippingRectangleNode*>(above)) {
            if (rectangle->isClippingEnabled()) {
                region = above->getNodeToWorldTransform().apply(rectangle->getClippingRegion());
            }
        } else if (const auto* clipping = dynamic_cast<const ClippingNode*>(above)) {
            if (clipping->getStencil() && !clipping->isInverted()) {
                region = clipping->getStencil()->getWorldBoundingBox();
            }
        }
        if (!region) continue;
        if (!box.intersects(*region)) return {};
        box = box.intersection(*region);
        if (box.size.isEmpty()) return {};
    }
    return box;
}

std::optional<Rect> visibleBox(const Node& node) {
    const std::optional<Rect> box = drawnBox(node);
    if (!box) return {};
    return clipped(node, *box);
}

bool overlaps(const Rect& a, const Rect& b) {
    if (!a.intersects(b)) return false;
    const Rect both = a.intersection(b);
    return both.size.width > kSlack && both.size.height > kSlack;
}

bool coversScreen(const Rect& box, const Rect& screen) {
    return box.minX() <= screen.minX() + kSlack && box.minY() <= screen.minY() + kSlack &&
           box.maxX() >= screen.maxX() - kSlack && box.maxY() >= screen.maxY() - kSlack;
}

bool isCutBy(const Rect& box, const Rect& screen) {
    return box.minX() < screen.minX() - kSlack || box.minY() < screen.minY() - kSlack ||
           box.maxX() > screen.maxX() + kSlack || box.maxY() > screen.maxY() + kSlack;
}

/// The menu or popup that the node is part of: its outermost layer of a layout below the HUD's own.
const Node* screenOf(const Node& node) {
    const Node* screen = nullptr;
    for (const Node* above = &node; above; above = above->getParent()) {
        if (dynamic_cast<const QELLayer*>(above) && !dynamic_cast<const MainLayer*>(above) &&
            !dynamic_cast<const HudLayer*>(above)) {
            screen = above;
        }
    }
    return screen;
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

const Node* namedParent(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (!above->getName().empty()) return above;
    }
    return nullptr;
}

}  // namespace

std::string describeNode(const Node& node) {
    std::string description = node.getName();
    if (description.empty()) {
        description = typeName(typeid(node));
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            description += " \"" + host::Screen::textOf(*label) + "\"";
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture()) {
            const std::string& file = sprite->getFileName();
            if (!file.empty()) description += " " + file.substr(file.rfind('/') + 1);
        }
    }
    if (const Node* parent = namedParent(node)) description += " in " + parent->getName();
    return description;
}

std::string LabelFault::labelText() const {
    return host::Screen::textOf(*label);
}

std::string LabelFault::labelName() const {
    if (!label->getName().empty()) return label->getName();
    const Node* parent = namedParent(*label);
    return parent ? "in " + parent->getName() : "unnamed";
}

std::string LabelFault::aboveName() const {
    return above ? describeNode(*above) : "the screen's edge";
}

std::vector<LabelFault> findLabelFaults() {
    const host::Screen reading;
    const std::vector<Node*>& nodes = reading.drawn();
    const Rect screen({}, Director::get().getWinSize());

    std::vector<std::optional<Rect>> boxes;
    boxes.reserve(nodes.size());
    for (const Node* node : nodes) boxes.push_back(visibleBox(*node));

    std::vector<LabelFault> faults;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const Node& label = *nodes[index];
        if (!dynamic_cast<const Label*>(&label) || !boxes[index] || !host::Screen::pointInSight(label)) continue;
        const Rect box = *boxes[index];

        // A label that another screen hides whole, or that lies under a ground over the whole screen, is not
        // meant to be read while that screen is open.
        const Node* labelsScreen = screenOf(label);
        bool behind = false;
        std::vector<LabelFault> found;
        for (std::size_t above = 0; above < index && !behind; ++above) {
            const Node& node = *nodes[above];
            if (!boxes[above] || isInside(node, label) || isInside(label, node)) continue;
            if (coversScreen(*boxes[above], screen) ||
                (screenOf(node) != labelsScreen && contains(*boxes[above], box))) {
                behind = true;
            } else if (overlaps(*boxes[above], box)) {
                found.push_back({.label = &label, .above = &node});
            }
        }
        if (behind) continue;
        if (isCutBy(box, screen)) faults.push_back({.label = &label});
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}
