#include "tests/support/LabelFaults.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "Base/hud/HudLayer.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/layout/QELLayer.h"
#include "avatar/first_time/FTUEMenu.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Mat4.h"
#include "engine/core/TypeName.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "engine/text/TextInput.h"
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

bool contains(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

/// A picture's alpha, kept coarse: the most of each square of `kCell` pixels.
class AlphaMask {
public:
    static constexpr int kCell = 4;

    explicit AlphaMask(const Image& image)
        : width_((image.size().width + kCell - 1) / kCell),
          height_((image.size().height + kCell - 1) / kCell),
          picture_(image.size()),
          most_(static_cast<std::size_t>(width_ * height_)) {
        for (int y = 0; y < picture_.height; ++y) {
            for (int x = 0; x < picture_.width; ++x) {
                std::uint8_t& most = most_[static_cast<std::size_t>((y / kCell) * width_ + x / kCell)];
                most = std::max(most, image.at(x, y).a);
            }
        }
    }

    PixelSize pictureSize() const { return picture_; }

    /// The rectangle of the picture, in pixels from its top left corner, outside which nothing shows that could hide
    /// anything; empty where nothing does.
    Rect shown(float threshold) const {
        if (!shown_) shown_ = measureShown(threshold);
        return *shown_;
    }

    /// At a pixel of the picture, from its top left corner.
    float at(float x, float y) const {
        const int column = std::clamp(static_cast<int>(x) / kCell, 0, width_ - 1);
        const int row = std::clamp(static_cast<int>(y) / kCell, 0, height_ - 1);
        return most_[static_cast<std::size_t>(row * width_ + column)] / 255.f;
    }

private:
    Rect measureShown(float threshold) const {
        int left = width_, top = height_, right = -1, bottom = -1;
        for (int row = 0; row < height_; ++row) {
            for (int column = 0; column < width_; ++column) {
                if (most_[static_cast<std::size_t>(row * width_ + column)] / 255.f < threshold) continue;
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
        if (right < 0) return {};
        return {static_cast<float>(left * kCell), static_cast<float>(top * kCell),
                static_cast<float>((right - left + 1) * kCell), static_cast<float>((bottom - top + 1) * kCell)};
    }

    int width_;
    int height_;
    PixelSize picture_;
    std::vector<std::uint8_t> most_;
    /// Measured once: every caller asks with the same threshold.
    mutable std::optional<Rect> shown_;
};

/// The mask of a picture of the pack, read once for all the screens of a run; null for a picture that no file holds,
/// such as a plain colour or what a render texture drew, which counts as covering its whole box.
const AlphaMask* maskOf(const Texture& texture) {
    static std::map<std::string, std::optional<AlphaMask>, std::less<>> masks;
    const std::string& name = texture.getFileName();
    if (name.empty()) return nullptr;
    auto [place, isNew] = masks.try_emplace(name);
    if (isNew) {
        const FileUtils& files = FileUtils::get();
        const std::optional<std::string> bytes = files.getContents(files.fullPathForFilename(name));
        std::optional<Image> image = bytes ? Image::decode(*bytes) : std::nullopt;
        if (image && !image->empty()) place->second.emplace(*image);
    }
    return place->second ? &*place->second : nullptr;
}

/// Where a point of a nine-slice sprite's side lies on its picture, as a fraction: its corners keep their size,
/// shrinking only where the side is too short for both, and its middle stretches.
float onPicture(float along, float length, float near, float far, float pictureLength) {
    const float shrink = near + far > length ? length / (near + far) : 1;
    const float nearEnd = near * shrink;
    const float farStart = length - far * shrink;
    if (along <= nearEnd) return nearEnd > 0 ? along / shrink / pictureLength : 0;
    if (along >= farStart) return far > 0 ? 1 - (length - along) / shrink / pictureLength : 1;
    const float middle = (along - nearEnd) / std::max(farStart - nearEnd, 1.f);
    return (near + middle * (pictureLength - near - far)) / pictureLength;
}

/// How much a sprite lets show of what lies under it at a point of the world; 1 where it is opaque.
class SpriteCover {
public:
    SpriteCover(const Sprite& sprite, const AlphaMask& mask)
        : sprite_(sprite),
          mask_(mask),
          toNode_(sprite.getNodeToWorldTransform().inverse()),
          opacity_(sprite.getDisplayedOpacity() / 255.f) {
        const auto* nine = dynamic_cast<const NineSliceSprite*>(&sprite);
        if (nine) insets_ = nine->getInsets();
    }

    float alphaAt(Vec2 world) const {
        const Vec2 point = toNode_.apply(world);
        const Size size = sprite_.getContentSize();
        if (point.x < 0 || point.y < 0 || point.x > size.width || point.y > size.height) return 0;
        const Rect& rect = sprite_.getTextureRect();
        float across = point.x / size.width;
        float up = point.y / size.height;
        if (insets_) {
            across = onPicture(point.x, size.width, insets_->left, insets_->right, rect.size.width);
            up = onPicture(point.y, size.height, insets_->bottom, insets_->top, rect.size.height);
        }
        if (sprite_.isFlippedX()) across = 1 - across;
        if (sprite_.isFlippedY()) up = 1 - up;
        // The texture's size in pixels, and the picture's, agree but for a picture shown at a smaller level.
        const PixelSize texture = sprite_.getTexture()->getPixelSize();
        const float scaleX = static_cast<float>(mask_.pictureSize().width) / std::max(texture.width, 1);
        const float scaleY = static_cast<float>(mask_.pictureSize().height) / std::max(texture.height, 1);
        const float x = (rect.minX() + across * rect.size.width) * scaleX;
        const float y = (rect.minY() + (1 - up) * rect.size.height) * scaleY;
        return mask_.at(x, y) * opacity_;
    }

private:
    const Sprite& sprite_;
    const AlphaMask& mask_;
    Mat4 toNode_;
    float opacity_;
    std::optional<NineSliceSprite::Insets> insets_;
};

/// How much of what a node draws must show for it to hide a text under it: a faint glow or a soft shadow does not.
constexpr float kHidingAlpha = 0.3f;

/// What a button's part shows, in world space: a picture without the margins of glow or shadow around it.
std::optional<Rect> shownBox(const Node& node, const Rect& box) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const AlphaMask* mask = sprite ? maskOf(*sprite->getTexture()) : nullptr;
    if (!mask || dynamic_cast<const NineSliceSprite*>(sprite) || sprite->isFlippedX() || sprite->isFlippedY()) {
        return box;
    }
    const Rect shown = mask->shown(kHidingAlpha);
    if (shown.size.isEmpty()) return {};
    // From the picture's pixels to the texture rectangle's fractions, and so to the node's own space.
    const Rect& rect = sprite->getTextureRect();
    const PixelSize texture = sprite->getTexture()->getPixelSize();
    const float scaleX = static_cast<float>(texture.width) / std::max(mask->pictureSize().width, 1);
    const float scaleY = static_cast<float>(texture.height) / std::max(mask->pictureSize().height, 1);
    const Rect onTexture(shown.minX() * scaleX, shown.minY() * scaleY, shown.size.width * scaleX,
                         shown.size.height * scaleY);
    if (!onTexture.intersects(rect)) return {};
    const Rect part = onTexture.intersection(rect);
    const Size size = sprite->getContentSize();
    const Rect inNode((part.minX() - rect.minX()) / rect.size.width * size.width,
                      (rect.maxY() - part.maxY()) / rect.size.height * size.height,
                      part.size.width / rect.size.width * size.width,
                      part.size.height / rect.size.height * size.height);
    return clipped(node, node.getNodeToWorldTransform().apply(inNode));
}
/// The most points at which a picture is looked at over a text, along each side.
constexpr int kMostSamples = 24;

enum class Extent { Some, All };

/// Whether the node, whose box is given, hides some of the target or all of it. A picture of the pack hides only
/// where its pixels show; anything else hides its whole box.
bool hides(const Node& node, const Rect& box, const Rect& target, Extent extent) {
    if (extent == Extent::Some ? !overlaps(box, target) : !contains(box, target)) return false;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const AlphaMask* mask = sprite ? maskOf(*sprite->getTexture()) : nullptr;
    if (!mask) return true;

    const SpriteCover cover(*sprite, *mask);
    const Rect both = box.intersection(target);
    const int across = std::clamp(static_cast<int>(both.size.width / AlphaMask::kCell), 2, kMostSamples);
    const int up = std::clamp(static_cast<int>(both.size.height / AlphaMask::kCell), 2, kMostSamples);
    for (int row = 0; row < up; ++row) {
        for (int column = 0; column < across; ++column) {
            const Vec2 point{both.minX() + (column + 0.5f) * both.size.width / across,
                             both.minY() + (row + 0.5f) * both.size.height / up};
            const bool hidden = cover.alphaAt(point) >= kHidingAlpha;
            if (hidden && extent == Extent::Some) return true;
            if (!hidden && extent == Extent::All) return false;
        }
    }
    return extent == Extent::All;
}

bool coversScreen(const Rect& box, const Rect& screen) {
    return box.minX() <= screen.minX() + kSlack && box.minY() <= screen.minY() + kSlack &&
           box.maxX() >= screen.maxX() - kSlack && box.maxY() >= screen.maxY() - kSlack;
}

bool isCutBy(const Rect& box, const Rect& screen) {
    return box.minX() < screen.minX() - kSlack || box.minY() < screen.minY() - kSlack ||
           box.maxX() > screen.maxX() + kSlack || box.maxY() > screen.maxY() + kSlack;
}

/// The menu or popup that the node is part of: its outermost layer of a layout below the HUD's own. The first-time
/// flow's frame holds its steps, and the closet that covers it, as screens of their own.
const Node* screenOf(const Node& node) {
    const Node* screen = nullptr;
    for (const Node* above = &node; above; above = above->getParent()) {
        if (!dynamic_cast<const QELLayer*>(above) || dynamic_cast<const MainLayer*>(above) ||
            dynamic_cast<const HudLayer*>(above)) {
            continue;
        }
        if (screen && dynamic_cast<const FTUEMenu*>(above)) continue;
        screen = above;
    }
    return screen;
}

const Node* namedParent(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (!above->getName().empty()) return above;
    }
    return nullptr;
}

/// A button that draws something, and takes a touch now.
bool isControl(const Node& node) {
    return dynamic_cast<const MenuItem*>(&node) && host::Screen::isEnabled(node);
}

/// Whether the node is the copy of the button that a tutorial draws above its dim, where the button lies under it: a
/// picture of another screen, which takes no touch, under the button's own name.
bool isTutorialsCopyOf(const Node& node, const Node& button) {
    return !button.getName().empty() && node.getName() == button.getName() && !dynamic_cast<const MenuItem*>(&node) &&
           screenOf(node) != screenOf(button);
}

/// What a reader must see whole: a label's letters, or what a button draws, itself and its parts, each part by its
/// own box, and the box around them all.
struct Target {
    Rect box;
    std::vector<Rect> parts;
};

/// The target of a label or a button; nothing for anything else.
std::optional<Target> targetOf(const Node& node, const std::vector<Node*>& nodes,
                               const std::vector<std::optional<Rect>>& boxes, std::size_t index) {
    if (dynamic_cast<const Label*>(&node)) {
        if (!boxes[index]) return {};
        return Target{*boxes[index], {*boxes[index]}};
    }
    if (!isControl(node)) return {};
    // Its parts come after it in the drawing order, which runs from the top down, or just before it.
    std::vector<Rect> parts;
    if (boxes[index]) {
        if (const std::optional<Rect> shown = shownBox(node, *boxes[index])) parts.push_back(*shown);
    }
    for (std::size_t part = 0; part < nodes.size(); ++part) {
        if (!boxes[part] || !isInside(*nodes[part], node)) continue;
        if (const std::optional<Rect> shown = shownBox(*nodes[part], *boxes[part])) parts.push_back(*shown);
    }
    if (parts.empty()) return {};
    Rect box = parts.front();
    for (const Rect& part : parts) box = box.united(part);
    return Target{box, std::move(parts)};
}

/// Whether the node hides some of what one of the target's parts draws: a button's icon and its caption leave the
/// corners of the box around them bare.
bool hidesSomeOf(const Node& node, const Rect& nodeBox, const Target& target) {
    return std::ranges::any_of(target.parts,
                               [&](const Rect& part) { return hides(node, nodeBox, part, Extent::Some); });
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

std::string LabelFault::what() const {
    if (dynamic_cast<const Label*>(label)) return "\"" + labelText() + "\" (" + labelName() + ")";
    return "the button " + labelName();
}

std::string LabelFault::aboveName() const {
    return above ? describeNode(*above) : "the screen's edge";
}

namespace {

/// A label or a button that a player is meant to read now, and what keeps her from reading it whole.
struct Reading {
    const Node* node = nullptr;
    Rect box;
    bool cut = false;
    std::vector<const Node*> above;
};

/// Reads every label and button of the running scene, as findLabelFaults says.
std::vector<Reading> readScene() {
    const host::Screen reading;
    const std::vector<Node*>& nodes = reading.drawn();
    const Rect screen({}, Director::get().getWinSize());

    std::vector<std::optional<Rect>> boxes;
    boxes.reserve(nodes.size());
    for (const Node* node : nodes) boxes.push_back(visibleBox(*node));

    std::vector<Reading> readings;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const Node& label = *nodes[index];
        const std::optional<Target> target = targetOf(label, nodes, boxes, index);
        if (!target || !host::Screen::pointInSight(label)) continue;
        const Rect& box = target->box;

        // A label that another screen hides whole, or that lies under a ground over the whole screen, is not
        // meant to be read while that screen is open.
        const Node* labelsScreen = screenOf(label);
        bool behind = false;
        Reading read{.node = &label, .box = box};
        for (std::size_t above = 0; above < index && !behind; ++above) {
            const Node& node = *nodes[above];
            if (!boxes[above] || isInside(node, label) || isInside(label, node)) continue;
            if ((coversScreen(*boxes[above], screen) && hides(node, *boxes[above], screen, Extent::All)) ||
                (screenOf(node) != labelsScreen && hides(node, *boxes[above], box, Extent::All))) {
                behind = true;
            } else if (isControl(label) && isTutorialsCopyOf(node, label)) {
                // It stands for the button, wherever it covers it whole.
                behind = contains(*boxes[above], box);
            } else if (isControl(label) && contains(box, *boxes[above])) {
                // A caption or an icon laid on a button.
            } else if (hidesSomeOf(node, *boxes[above], *target)) {
                read.above.push_back(&node);
            }
        }
        if (behind) continue;
        read.cut = isCutBy(box, screen);
        readings.push_back(std::move(read));
    }
    return readings;
}

}  // namespace

std::vector<LabelFault> findLabelFaults() {
    std::vector<LabelFault> faults;
    for (const Reading& read : readScene()) {
        if (read.cut) faults.push_back({.label = read.node});
        for (const Node* above : read.above) faults.push_back({.label = read.node, .above = above});
    }
    return faults;
}

std::vector<const Label*> findReadLabels() {
    std::vector<const Label*> labels;
    for (const Reading& read : readScene()) {
        if (const auto* label = dynamic_cast<const Label*>(read.node)) labels.push_back(label);
    }
    return labels;
}

namespace {

/// What a caption keeps clear between its letters and its ground's edges, in the design's points: its sides, and
/// above and below it.
constexpr float kCaptionSideMargin = 6;
constexpr float kCaptionEndMargin = 2;
/// The theme's least type size, in the design's points, below which a translation may not shrink where its English
/// does not.
constexpr float kLeastTypeSize = 26;

/// How much larger than its own points a node is drawn: its scale and its parents'.
float scaleOf(const Node& node) {
    float scale = 1;
    for (const Node* above = &node; above; above = above->getParent()) scale *= above->getScaleY();
    return scale;
}

bool isPicture(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->getTexture();
}

/// What a caption can lie on: a picture, or a face drawn in shapes, as the phone draws its buttons.
bool isGround(const Node& node) {
    return isPicture(node) || dynamic_cast<const DrawNode*>(&node);
}

/// The drawn nodes that are the node or inside it, with their boxes.
std::vector<std::pair<const Node*, Rect>> drawnParts(const Node& node, const std::vector<Node*>& nodes,
                                                     const std::vector<std::optional<Rect>>& boxes) {
    std::vector<std::pair<const Node*, Rect>> parts;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (boxes[index] && (nodes[index] == &node || isInside(*nodes[index], node))) {
            parts.emplace_back(nodes[index], *boxes[index]);
        }
    }
    return parts;
}

/// The ground that a caption lies on: the smallest picture of its button under its middle, or the pill that holds it
/// alone, directly or beside it.
std::optional<std::pair<const Node*, Rect>> groundOf(const Label& label, const Rect& letters,
                                                     const std::vector<Node*>& nodes,
                                                     const std::vector<std::optional<Rect>>& boxes) {
    const Vec2 middle = letters.center();
    const auto smallestUnder = [&](const std::vector<std::pair<const Node*, Rect>>& parts) {
        std::optional<std::pair<const Node*, Rect>> ground;
        for (const auto& [part, box] : parts) {
            // A ground that a list cuts is the overlaps' to read.
            if (!isGround(*part) || !box.contains(middle) || drawnBox(*part) != box) continue;
            const std::optional<Rect> shown = shownBox(*part, box);
            // A stroke across the text, or an icon under it, is no ground.
            if (!shown || !shown->contains(middle) || shown->size.width < letters.size.width / 2 ||
                shown->size.height < letters.size.height) {
                continue;
            }
            if (!ground ||
                shown->size.width * shown->size.height < ground->second.size.width * ground->second.size.height) {
                ground.emplace(part, *shown);
            }
        }
        return ground;
    };
    for (const Node* above = label.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const MenuItem*>(above)) return smallestUnder(drawnParts(*above, nodes, boxes));
    }
    // A pill: a centred caption on a picture, or beside one in a holder, and nothing else that draws.
    if (!label.getParent() || label.getHorizontalAlignment() != TextHAlignment::Center) return {};
    const std::vector<std::pair<const Node*, Rect>> parts = drawnParts(*label.getParent(), nodes, boxes);
    const auto texts =
        std::ranges::count_if(parts, [](const auto& part) { return dynamic_cast<const Label*>(part.first); });
    const auto pictures = std::ranges::count_if(parts, [](const auto& part) { return isPicture(*part.first); });
    if (texts != 1 || pictures != 1 || parts.size() != 2) return {};
    return smallestUnder(parts);
}

bool isOnAButton(const Label& label) {
    for (const Node* above = label.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const MenuItem*>(above)) return true;
    }
    return false;
}

/// A button's caption, its face and the lines that it takes.
struct ButtonCaption {
    const Label* label;
    const Node* ground;
    Rect face;
    std::size_t lines;
};

/// Whether two faces make a row of buttons: as high as each other, at one height, and apart.
bool standSideBySide(const Rect& one, const Rect& other) {
    return std::abs(one.minY() - other.minY()) <= kSlack && std::abs(one.maxY() - other.maxY()) <= kSlack &&
           (one.maxX() <= other.minX() + kSlack || other.maxX() <= one.minX() + kSlack);
}

/// The text in capitals, where it is shown so.
std::string asShown(const std::string& english, const std::string& shown) {
    const bool capitals =
        std::ranges::none_of(shown, [](char c) { return std::islower(static_cast<unsigned char>(c)); });
    if (!capitals) return english;
    std::string result = english;
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

std::vector<CrowdedCaption> findCrowdedCaptions(
    const std::function<std::optional<std::string>(const std::string&)>& englishOf) {
    const host::Screen reading;
    const std::vector<Node*>& nodes = reading.drawn();
    std::vector<std::optional<Rect>> boxes;
    boxes.reserve(nodes.size());
    for (const Node* node : nodes) boxes.push_back(visibleBox(*node));

    std::vector<CrowdedCaption> crowded;
    std::vector<ButtonCaption> buttons;
    for (const Label* label : findReadLabels()) {
        const std::optional<Rect> letters = visibleBox(*label);
        if (!letters || drawnBox(*label) != letters) continue;
        const auto ground = groundOf(*label, *letters, nodes, boxes);
        if (!ground) continue;
        const auto& [face, box] = *ground;
        const std::size_t lineCount = Typesetter::get().lineStarts(label->getString(), label->getStyle()).size();
        if (isOnAButton(*label)) buttons.push_back({label, face, box, lineCount});
        // In the design's points.
        const float scale = QELDeviceInfo::getDeviceScale();
        const float side = std::min(letters->minX() - box.minX(), box.maxX() - letters->maxX()) / scale;
        const float ends = std::min(letters->minY() - box.minY(), box.maxY() - letters->maxY()) / scale;
        std::vector<std::string> faults;
        if (side < kCaptionSideMargin || ends < kCaptionEndMargin) {
            faults.push_back(
                fmt::format("its letters keep {:.0f} points from its sides and {:.0f} from its top or bottom, "
                            "where {:g} and {:g} are the least",
                            side, ends, kCaptionSideMargin, kCaptionEndMargin));
        }
        // A translation may shrink where its English does, but not below the least size where its English need not.
        const std::string& shown = label->getString();
        const std::optional<std::string> english = englishOf(shown);
        const float drawnSize = label->getRenderingFontSize() * scaleOf(*label) / scale;
        if (english && drawnSize < kLeastTypeSize - 0.5f) {
            const float englishSize = Typesetter::get().measure(asShown(*english, shown), label->getStyle()).fontSize *
                                      scaleOf(*label) / scale;
            if (drawnSize < englishSize - 0.5f) {
                faults.push_back(fmt::format("it shrank to {:.1f} points, where its English \"{}\" is drawn at {:.1f}",
                                             drawnSize, *english, englishSize));
            }
        }
        if (english) {
            Typesetter& typesetter = Typesetter::get();
            const std::size_t lines = typesetter.lineStarts(shown, label->getStyle()).size();
            const std::size_t englishLines = typesetter.lineStarts(asShown(*english, shown), label->getStyle()).size();
            if (englishLines == 1 && lines > 1) {
                faults.push_back(fmt::format("it takes {} lines, where its English \"{}\" takes one", lines, *english));
            }
        }
        for (std::string& fault : faults) crowded.push_back({label, face, std::move(fault)});
    }
    for (const ButtonCaption& caption : buttons) {
        const auto beside = std::ranges::find_if(buttons, [&](const ButtonCaption& other) {
            return other.lines < caption.lines && standSideBySide(caption.face, other.face);
        });
        if (beside == buttons.end()) continue;
        crowded.push_back({caption.label, caption.ground,
                           fmt::format("it takes {} lines, where \"{}\" on the button beside it takes {}",
                                       caption.lines, host::Screen::textOf(*beside->label), beside->lines)});
    }
    return crowded;
}

std::optional<Rect> seenBoxOf(const Node& node) {
    if (!host::Screen::pointInSight(node)) return {};
    std::optional<Rect> seen;
    const auto add = [&](const Node& part) {
        const std::optional<Rect> box = visibleBox(part);
        const std::optional<Rect> shown = box ? shownBox(part, *box) : std::nullopt;
        if (shown) seen = seen ? seen->united(*shown) : *shown;
    };
    std::function<void(const Node&)> visit = [&](const Node& part) {
        if (!part.isVisible()) return;
        add(part);
        for (const Node* child : part.getChildren()) visit(*child);
    };
    visit(node);
    return seen;
}

std::vector<SeenButton> findSeenButtons() {
    std::vector<SeenButton> buttons;
    for (const Reading& read : readScene()) {
        if (isControl(*read.node)) buttons.push_back({read.node, read.box});
    }
    return buttons;
}

namespace {

/// Where the letters of a text's laid-out lines reach, down from the top of its first line: the top of the first
/// line's letters, and the foot of the last line's. A box leaves the room that its lines do not take above them, below
/// them or both, as it aligns them.
std::pair<float, float> lettersFromTheTop(const std::string& text, const TextStyle& style) {
    Typesetter& typesetter = Typesetter::get();
    const TextMetrics metrics = typesetter.measure(text, style);
    const auto lines = static_cast<float>(typesetter.lineStarts(text, style).size());
    const float firstLine = (metrics.box.height - lines * metrics.lineHeight) * shareOf(style.verticalAlignment);
    const Rect picture = typesetter.rasterise(text, style, 1).rect;
    return {metrics.box.height - (picture.maxY() - kSpare) - firstLine,
            metrics.box.height - (picture.minY() + kSpare) - firstLine};
}

}  // namespace

std::vector<TypedLine> typedLinesInSight(const TextInput& box) {
    const ClippingRectangleNode* window = nullptr;
    const Label* label = nullptr;
    for (const Node* child : box.getChildren()) {
        if ((window = dynamic_cast<const ClippingRectangleNode*>(child))) break;
    }
    if (!window) return {};
    for (const Node* child : window->getChildren()) {
        if ((label = dynamic_cast<const Label*>(child))) break;
    }
    if (!label || label->getString().empty()) return {};

    const std::string& text = label->getString();
    const TextStyle& style = label->getStyle();
    Typesetter& typesetter = Typesetter::get();
    const std::vector<std::size_t> starts = typesetter.lineStarts(text, style);
    const TextMetrics metrics = typesetter.measure(text, style);
    const Size size = label->getContentSize();
    const float firstLine = (metrics.box.height - static_cast<float>(starts.size()) * metrics.lineHeight) *
                            shareOf(style.verticalAlignment);
    const Rect shown = window->getNodeToWorldTransform().apply(window->getClippingRegion());
    std::vector<TypedLine> lines;
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
        TypedLine typed{.text = text.substr(starts[line], end - starts[line])};
        // The line is the last of the text up to its end, and the first of the text from its start: the one gives the
        // foot of its letters, and the other their top.
        const float lineTop = firstLine + static_cast<float>(line) * metrics.lineHeight;
        const float top = lineTop + lettersFromTheTop(text.substr(starts[line]), style).first;
        const float foot = firstLine + lettersFromTheTop(text.substr(0, end), style).second;
        if (foot > top) {
            const Rect letters =
                label->getNodeToWorldTransform().apply(Rect(0, size.height - foot, size.width, foot - top));
            const float inside = std::min(letters.maxY(), shown.maxY()) - std::max(letters.minY(), shown.minY());
            constexpr float kPart = 0.5f;
            if (!window->isClippingEnabled() || inside >= letters.size.height - kPart) {
                typed.seen = TypedLine::Seen::Wholly;
            } else if (inside > kPart) {
                typed.seen = TypedLine::Seen::Partly;
            }
        }
        lines.push_back(std::move(typed));
    }
    return lines;
}

std::ostream& operator<<(std::ostream& out, TypedLine::Seen seen) {
    constexpr const char* kNames[] = {"not in sight", "partly in sight", "wholly in sight"};
    return out << kNames[static_cast<int>(seen)];
}
