// Finding characters and props in a place.

#include "Base/scene/GameLayer.h"
#include "shell/model/Model.h"
#include "story/scene/ConversationItem.h"

using namespace engine;

namespace {

constexpr int kAnimationPlaceholderTag = 4838;

// Searches direct children only, in child order, and returns the first match or null. The
// dynamic_cast is needed because a child of a place need not be a T.
template <class T, class Test>
T* findChild(const Node& parent, Test test) {
    for (Node* child : parent.getChildren()) {
        auto* candidate = dynamic_cast<T*>(child);
        if (candidate && test(*candidate)) return candidate;
    }
    return nullptr;
}

}  // namespace

// A model placed directly in the layer wins over one held by a conversation item. The player's id
// skips that search and leads to playerModel_, which may be null.
Model* GameLayer::getModelById(int id) const {
    auto* standingAlone = id == kPlayerId ? nullptr : dynamic_cast<Model*>(getLevelObjectById(id));
    return standingAlone ? standingAlone : getConversationModelById(id);
}

Model* GameLayer::getConversationModelById(int id) const {
    if (id == kPlayerId) return playerModel_;
    const ConversationItem* item = findItemOfCharacter(id);
    return item ? item->getModel() : nullptr;
}

// For a character in a conversation item this is the item's position, not the model's. The item is
// tried first here, the reverse of getModelById. An unknown id gives (0, 0), which a caller cannot
// tell from a real position.
Vec2 GameLayer::getPositionOfModel(int id) const {
    const Node* node = id == kPlayerId ? nullptr : findItemOfCharacter(id);
    if (!node) node = getModelById(id);
    return node ? node->getPosition() : Vec2();
}

std::vector<ConversationItem*> GameLayer::getConversationItems() const {
    std::vector<ConversationItem*> items;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<ConversationItem*>(child)) items.push_back(item);
    }
    return items;
}

// Matches the item's own id; findItemOfCharacter matches the id of the model it holds.
ConversationItem* GameLayer::getConversationItemById(int id) const {
    return findChild<ConversationItem>(*this, [id](const ConversationItem& item) { return item.objectId == id; });
}

LevelObject* GameLayer::getLevelObjectByName(std::string_view name) const {
    return findChild<LevelObject>(*this, [name](const LevelObject& object) { return object.name == name; });
}

LevelObject* GameLayer::getLevelObjectById(int id) const {
    return findChild<LevelObject>(*this, [id](const LevelObject& object) { return object.objectId == id; });
}

LevelObject* GameLayer::getLevelObjectByTag(int tag) const {
    return getChildByTag<LevelObject>(tag);
}

// Prefers the tagged node, then a level object with the fixed name, and otherwise adds an empty
// node as large as the place. The tag lets the next call find that node again instead of adding
// another.
Node* GameLayer::getAnimationPlaceholder() {
    if (Node* tagged = getChildByTag(kAnimationPlaceholderTag)) return tagged;
    if (LevelObject* named = getLevelObjectByName("animationPlaceholder")) return dynamic_cast<Node*>(named);

    Node* placeholder = Node::create();
    placeholder->setContentSize(getContentSize());
    addChild(placeholder, 0, kAnimationPlaceholderTag);
    return placeholder;
}

ConversationItem* GameLayer::findItemOfCharacter(int id) const {
    return findChild<ConversationItem>(
        *this, [id](const ConversationItem& item) { return item.getModel() && item.getModel()->objectId == id; });
}
