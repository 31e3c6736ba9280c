/*
 * Turns a layout record into a tree of nodes, depth first. The record's class picks the step that
 * makes and loads the node; the node is then named and entered in the widget's books, and its
 * children are built against its size and added. Only after that come the steps that need the
 * children, and the scaling of pictures. A picture is multiplied by the image scale as a whole and
 * its direct children are divided by it, so that they appear at the size they were built with. A
 * child added later gets this correction by itself, because its parent's pass is over.
 */
#include "Base/layout/QELNodeFactory.h"

#include "Base/flow/CEFlowLayout.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/layout/QELNodeLoaders.h"
#include "Base/layout/QELWidget.h"
#include "Base/touch/ScrollableLayer.h"
#include "Base/values/ValueAccessors.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace qel;

namespace {

/// Makes the node of one record, without its children.
struct NodeBuilder {
    // Both are held by reference, so a builder must not outlive the record or the widget's
    // settings.
    const Record& record;
    const QELLoadingSettings& settings;
    Measure measure;

    Node* build() const {
        using Maker = Node* (NodeBuilder::*)() const;
        // A new node class needs a row here and a step that returns the placed node. Work that
        // depends on its children belongs in `finish`.
        static constexpr std::pair<std::string_view, Maker> kClasses[] = {
            {"Sprite", &NodeBuilder::sprite},
            {"CESprite9Slice", &NodeBuilder::nineSlice},
            {"LabelTTF", &NodeBuilder::label},
            {"LabelBMFont", &NodeBuilder::bitmapLabel},
            {"Menu", &NodeBuilder::menu},
            {"MenuItem", &NodeBuilder::button<MenuItem>},
            {"MenuItemImage", &NodeBuilder::imageButton},
            {"MenuItemSprite", &NodeBuilder::button<MenuItemSprite>},
            {"MenuItemLabel", &NodeBuilder::labelButton},
            {"ProgressTimer", &NodeBuilder::progressTimer},
            {"ParticleSystem", &NodeBuilder::particles},
            {"CEFlowLayout", &NodeBuilder::flowLayout},
            {"ClippingRectangleNode", &NodeBuilder::clip},
            {"ScrollableLayer", &NodeBuilder::scrollable},
        };
        const std::string& className = stringReferenceForKey(record, "class");
        for (const auto& [name, make] : kClasses) {
            if (name == className) return (this->*make)();
        }
        // A class without a row becomes a plain node, which still carries its children and its
        // name.
        return placedAndTinted(Node::create());
    }

    /// The steps that need the children.
    void finish(Node& node) const {
        if (auto* imageItem = dynamic_cast<MenuItemImage*>(&node)) {
            // These images come from the record and not from child records, so
            // createFromDictionary has not scaled them. An item may lack some of the three.
            for (Node* image :
                 {imageItem->getNormalImage(), imageItem->getSelectedImage(), imageItem->getDisabledImage()}) {
                if (image) image->setScale(image->getScale() * settings.imageScale);
            }
        } else if (auto* spriteItem = dynamic_cast<MenuItemSprite*>(&node)) {
            loadMenuSprite(*spriteItem);  // Its images were built as sprites, so they are scaled already.
        } else if (auto* labelItem = dynamic_cast<MenuItemLabel*>(&node)) {
            loadMenuLabel(*labelItem);
            // For label items this waits until now, because the label is built as a child;
            // labelButton only creates and places the item.
            loadMenuItem(*labelItem, record, settings, measure);
        }
    }

    Node* placed(Node* node) const {
        // Returns the same node, so that the steps above can end with this call.
        loadNode(*node, record, measure);
        return node;
    }

    Node* placedAndTinted(Node* node) const {
        loadRGBAPart(*node, record);
        return placed(node);
    }

    Node* sprite() const {
        Sprite* sprite = Sprite::create();
        // The measure is divided by the image scale because the finished sprite is multiplied by
        // it. At image scale 2, a length of 100 is loaded as 50 and shows as 100 again.
        loadSprite(*sprite, record, settings.useSpriteFrameCache, measure / settings.imageScale);
        return placedAndTinted(sprite);
    }

    Node* nineSlice() const {
        NineSliceSprite* sprite = NineSliceSprite::create();
        loadSprite9(*sprite, record, settings.useSpriteFrameCache, measure / settings.imageScale);
        return placedAndTinted(sprite);
    }

    Node* label() const {
        Label* label = Label::create();
        loadRGBAPart(*label, record);
        // This text follows the font scale, where a bitmap label takes the layout scale.
        // QELLoadingSettings::forDevice makes the two equal, so they differ only under other
        // settings.
        loadLabelTTF(*label, record, {measure.reference, settings.fontScale});
        return placed(label);
    }

    Node* bitmapLabel() const {
        Label* label = Label::create();
        loadRGBAPart(*label, record);
        loadLabelBMF(*label, record, measure.scale);
        return placed(label);
    }

    Node* menu() const {
        Menu* menu = Menu::create();
        loadMenu(*menu);
        return placed(menu);
    }

    template <class Item>
    Node* button() const {
        Item* item = Item::create();
        loadMenuItem(*item, record, settings, measure);
        return placed(item);
    }

    Node* imageButton() const {
        MenuItemImage* item = MenuItemImage::create();
        loadMenuImage(*item, record);
        loadMenuItem(*item, record, settings, measure);
        return placed(item);
    }

    Node* labelButton() const { return placed(MenuItemLabel::create()); }

    Node* progressTimer() const {
        ProgressTimer* timer = ProgressTimer::create();
        loadProgressTimer(*timer, record);
        return placedAndTinted(timer);
    }

    Node* particles() const {
        ParticleSystem* particles = ParticleSystem::create();
        loadParticleSystemQuad(*particles, record);
        return placed(particles);
    }

    Node* flowLayout() const {
        CEFlowLayout* flow = CEFlowLayout::create({}, nullptr, nullptr);
        loadFlowLayout(*flow, record, settings, measure);
        return placed(flow);
    }

    Node* clip() const {
        ClippingRectangleNode* clip = ClippingRectangleNode::create();
        // Placing comes first, because the clipping region below is taken from the content size
        // that it loads.
        placedAndTinted(clip);
        clip->setClippingRegion({Vec2{}, clip->getContentSize()});
        return clip;
    }

    Node* scrollable() const {
        // A record without a "scrollMask" counts as 1. The number is cast unchecked, so it must be
        // a value of ScrollDirection.
        auto* layer = ScrollableLayer::create(static_cast<ScrollDirection>(intForKey(record, "scrollMask", 1)));
        layer->setTouchEnabled(false);
        placedAndTinted(layer);
        loadContentSize(*layer, record, measure);
        return layer;
    }
};

/// A picture is measured in its own pixels and scaled as a whole, so its children are measured against more than its
/// content size, and scaled back.
float pictureFactor(const Node& node, const QELLoadingSettings& settings) {
    // Any other node has the factor 1, which leaves its children's measures as they are.
    const bool isPicture = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const ProgressTimer*>(&node);
    return isPicture ? settings.imageScale : 1;
}

void scaleBack(Node& child, float factor) {
    // With a factor of 2, a child at 40 with scale 1 moves to 20 with scale 0.5; under a parent
    // scaled by 2 it shows at 40 with scale 1. Both axes keep their own scale.
    child.setScale(child.getScaleX() / factor, child.getScaleY() / factor);
    child.setPosition(child.getPosition() / factor);
}

void collectMenus(const Node& node, std::vector<Menu*>& menus) {
    for (Node* child : node.getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) menus.push_back(menu);
        // Menus are gathered at any depth, an outer menu before those inside it.
        collectMenus(*child, menus);
    }
}

Node* addChild(const Record& record, QELWidget& widget, Node& parent, bool registerNames, float factor) {
    // The parent serves only as a measure here; the child comes back with its whole subtree built
    // and is attached afterwards.
    Node* child = QELNodeFactory::createFromDictionary(record, widget, &parent, registerNames, factor);
    parent.addChild(child);
    if (auto* scrollable = dynamic_cast<ScrollableLayer*>(child)) {
        // The menus can be collected only now, since they are descendants that the call above has
        // built.
        std::vector<Menu*> menus;
        collectMenus(*scrollable, menus);
        scrollable->setScrollableArea(parent.getBoundingBox().size);
        scrollable->setSelectableMenus(menus);
    }
    return child;
}

Size referenceSize(const Node* parent, float parentFactor, const QELLoadingSettings& settings) {
    // A picture 100 wide with the factor 2 will show 200 wide, so its children are laid out
    // against 200. Other parents pass a factor of 1 and are measured as they are.
    if (parent) return parent->getContentSize() * parentFactor;
    return settings.referenceSize == Size{} ? QELDeviceInfo::getDeviceSize() : settings.referenceSize;
}

}  // namespace

Node* QELNodeFactory::createFromDictionary(const ValueMap& record, QELWidget& widget, const Node* parent,
                                           bool registerNames, float parentFactor) {
    const QELLoadingSettings& settings = widget.getSettings();
    const NodeBuilder builder{record, settings, {referenceSize(parent, parentFactor, settings), settings.layoutScale}};
    Node* node = builder.build();

    const std::string name = stringForKey(record, "name");
    node->setName(name);
    // Without registration the node still has its name, but the widget's books stay as they were
    // and do not find it by that name.
    if (registerNames) {
        widget.addToAddressBook(node, name);
        widget.addToCloneBook(record, name);
    }

    // Taken before the children are built, as they are measured with it, and used again below to
    // scale them back. Both uses must have the same value.
    const float factor = pictureFactor(*node, settings);
    for (const Value& child : valueVectorForKey(record, "children")) {
        addChild(child.asValueMap(), widget, *node, registerNames, factor);
    }
    builder.finish(*node);
    // Has to follow the loop, since it corrects just the children that are attached by now.
    if (factor != 1) onlyParentScaleMultiply(*node, factor);
    return node;
}

Node* QELNodeFactory::addLateChild(const ValueMap& record, QELWidget& widget, Node& parent, bool registerNames) {
    const float factor = pictureFactor(parent, widget.getSettings());
    Node* child = addChild(record, widget, parent, registerNames, factor);
    // The parent was multiplied when it was built, so only the new child is corrected. Running
    // onlyParentScaleMultiply again would scale the parent twice and shrink its older children.
    scaleBack(*child, factor);
    return child;
}

void QELNodeFactory::loadPosition(Node& node, const ValueMap& record, float scale, Size reference) {
    qel::loadPosition(node, record, {reference, scale});
}

void QELNodeFactory::onlyParentScaleMultiply(Node& node, float factor, bool skipFirstChild) {
    node.setScale(node.getScaleX() * factor, node.getScaleY() * factor);
    // Only direct children are divided; deeper nodes follow through them. Skipping the first child
    // lets it grow with the parent. The factor must not be 0.
    for (int i = skipFirstChild ? 1 : 0; i < node.getChildrenCount(); ++i) scaleBack(*node.getChildren()[i], factor);
}
