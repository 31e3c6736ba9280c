/*
 * Flattens the node trees of the running scene and of the overlay into one list, topmost first,
 * and answers queries from it. The constructor does the walk; the queries filter the list by
 * pattern or class, and those about sight ask pointInSight for a spot that a finger could touch.
 * The list holds plain pointers and is not refreshed, so a new look needs a new Screen.
 */
#include "host/driver/Screen.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/scene/CrossFade.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "engine/text/TextInput.h"

using namespace engine;

namespace host {

namespace {

// Name and text may match through `*`, but class names must match exactly. Empty names and texts
// are passed over, or the pattern "*" would match nodes that have neither.
bool answersTo(const Node& node, std::string_view pattern) {
    if (!node.getName().empty() && Screen::matches(pattern, node.getName())) return true;
    const std::string text = Screen::textOf(node);
    if (!text.empty() && Screen::matches(pattern, text)) return true;
    if (dynamic_cast<const Layer*>(&node) && pattern == typeName(typeid(node))) return true;
    const auto* builder = node.getProperty<const std::type_info*>(Node::kBuiltBy);
    return builder && pattern == typeName(**builder);
}

// Starts at the parent, because a node's own clipping concerns only its children. One ancestor
// that hides the point is enough.
bool isClippedAt(const Node& node, Vec2 point) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (!above->showsChildrenAt(point)) return true;
    }
    return false;
}

bool isTransparent(const Node& node) {
    // A button that is transparent by itself is a place to tap, not something that has faded away.
    return node.getDisplayedOpacity() == 0 && !(node.getOpacity() == 0 && dynamic_cast<const MenuItem*>(&node));
}

}  // namespace

// Compares what precedes the first `*`, then tries the rest of the pattern at each later position.
// For "a*c" and "abc" the prefix "a" fits, "bc" fails against "c", and "c" succeeds.
bool Screen::matches(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // The end of the text is tried too, so that `*` can stand for nothing: "ab*" matches "ab".
    for (std::size_t rest = star; rest <= text.size(); ++rest) {
        if (matches(pattern.substr(star + 1), text.substr(rest))) return true;
    }
    return false;
}

Screen::Screen() {
    Scene* scene = Director::get().getRunningScene();
    // During a cross-fade only the incoming scene is read, so nodes of the outgoing one are not
    // found.
    if (auto* fade = dynamic_cast<CrossFade*>(scene)) scene = &fade->getIncomingScene();
    addTree(scene);
    addTree(Director::get().getOverlay());
    std::ranges::reverse(nodes_);
}

void Screen::addTree(Node* root) {
    // Only the nodes added from here on are sorted, so a high global order in the scene cannot
    // lift a node above the overlay.
    const auto start = std::ssize(nodes_);
    if (root) addInDrawingOrder(*root);
    const auto byGlobalOrder = [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); };
    if (!std::is_sorted(nodes_.begin() + start, nodes_.end(), byGlobalOrder)) {
        std::stable_sort(nodes_.begin() + start, nodes_.end(), byGlobalOrder);
    }
}

// Children with a negative local order come before the node and the others after it: orders -1, 0
// and 2 give -1, the node, 0, 2. A hidden or zero-scaled node drops its whole subtree.
void Screen::addInDrawingOrder(Node& node) {
    if (!node.isVisible() || node.getScaleX() == 0 || node.getScaleY() == 0) return;
    // Must come before the iterators are taken, and the first loop below stops rightly only if the
    // children are in order.
    node.sortAllChildren();
    auto child = node.getChildren().begin();
    const auto end = node.getChildren().end();
    for (; child != end && (*child)->getLocalZOrder() < 0; ++child) addInDrawingOrder(**child);
    nodes_.push_back(&node);
    for (; child != end; ++child) addInDrawingOrder(**child);
}

std::vector<Screen::Sighting> Screen::find(std::string_view pattern) const {
    std::vector<Sighting> found;
    for (Node* node : nodes_) {
        if (!answersTo(*node, pattern)) continue;
        if (const auto point = pointInSight(*node)) found.push_back({node, *point});
    }
    return found;
}

Node* Screen::findAnywhere(std::string_view pattern) const {
    const auto found = std::ranges::find_if(nodes_, [pattern](const Node* node) { return answersTo(*node, pattern); });
    return found != nodes_.end() ? *found : nullptr;
}

std::vector<std::string> Screen::texts() const {
    std::vector<Sighting> labels;
    for (Node* node : nodes_) {
        if (!dynamic_cast<Label*>(node) || textOf(*node).empty()) continue;
        if (const auto point = pointInSight(*node)) labels.push_back({node, *point});
    }
    // Y grows upwards, so it is negated to put the top first; labels at exactly the same height go
    // from left to right.
    std::ranges::stable_sort(labels, {},
                             [](const Sighting& label) { return std::pair(-label.point.y, label.point.x); });

    std::vector<std::string> texts;
    for (const Sighting& label : labels) texts.push_back(textOf(*label.node));
    return texts;
}

std::vector<Screen::Sighting> Screen::all() const {
    std::vector<Sighting> found;
    for (Node* node : nodes_) {
        if (const auto point = pointInSight(*node)) found.push_back({node, *point});
    }
    return found;
}

std::vector<Screen::Sighting> Screen::tappable() const {
    std::vector<Sighting> found;
    for (Node* node : nodes_) {
        const bool tappable = dynamic_cast<const MenuItem*>(node) || dynamic_cast<const TextInput*>(node);
        if (!tappable || !isEnabled(*node)) continue;
        if (const auto point = pointInSight(*node)) found.push_back({node, *point});
    }
    return found;
}

std::vector<std::string> Screen::tappableNames() const {
    std::vector<std::string> names;
    for (const Sighting& sighting : tappable()) {
        if (!sighting.node->getName().empty()) names.push_back(sighting.node->getName());
    }
    return names;
}

// A smaller index is nearer the top. A node that is not in the list counts as below all that are.
bool Screen::isAbove(const Node& node, const Node& other) const {
    return std::ranges::find(nodes_, &node) < std::ranges::find(nodes_, &other);
}

std::string Screen::textOf(const Node& node) {
    std::string text;
    if (const auto* label = dynamic_cast<const Label*>(&node)) text = label->getString();
    if (const auto* input = dynamic_cast<const TextInput*>(&node)) text = input->getString();
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// The nearest button at or above the node decides, together with the menu that directly holds it;
// buttons further up are not asked. A node outside any button counts as enabled.
bool Screen::isEnabled(const Node& node) {
    for (const Node* part = &node; part; part = part->getParent()) {
        if (const auto* item = dynamic_cast<const MenuItem*>(part)) {
            const auto* menu = dynamic_cast<const Menu*>(item->getParent());
            return item->isEnabled() && (!menu || menu->isEnabled());
        }
    }
    return true;
}

std::optional<Vec2> Screen::pointInSight(const Node& node) {
    if (isTransparent(node)) return {};
    const Rect screen({}, Director::get().getWinSize());
    const Rect box = node.getWorldBoundingBox();
    // Spots are taken from the visible part: a box from x = -100 to 100 is touched at 50, not at
    // the screen's edge. An empty box is kept whole, so a node without size can still be in sight.
    const Rect part = box.size.isEmpty() ? box : box.intersection(screen);
    if (part.size.isEmpty() && !box.size.isEmpty()) return {};

    // The middle, or else a spot near an edge that a list has not clipped away.
    for (const Vec2 spot : {anchor::kCenter, Vec2(0.5f, 0.9f), Vec2(0.5f, 0.1f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f)}) {
        const Vec2 point = part.origin + part.size.at(spot);
        if (screen.contains(point) && !isClippedAt(node, point)) return point;
    }
    return {};
}

}  // namespace host
