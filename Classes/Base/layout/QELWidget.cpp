#include "Base/layout/QELWidget.h"

#include <algorithm>
#include <cstdio>

#include "Base/layout/QELNodeFactory.h"
#include "Base/values/ValueAccessors.h"

using namespace engine;

namespace {

constexpr size_t kNameBufferSize = 128;

/// The first editor, whose files have no version, measured its two retina canvases in half points.
float legacyFactor(const ValueMap& layout) {
    const ValueMap& editor = valueMapForKey(layout, "settings");
    if (tryGetString(editor, "version")) return 1;
    const std::string device = stringForKey(editor, "device");
    return device == "iPhone5" || (device == "iPhone" && boolForKey(editor, "retina")) ? 2 : 1;
}

}  // namespace

QELWidget::QELWidget() = default;

QELWidget::QELWidget(Layout layout, QELLoadingSettings settings)
    : layout_(std::move(layout)), settings_(std::move(settings)) {
    init();
}

QELWidget::QELWidget(Layout layout, QELResponder* responder, CEFlowLayoutDataSource* dataSource,
                     CEFlowLayoutDelegate* delegate)
    : layout_(std::move(layout)), settings_(QELLoadingSettings::forDevice()) {
    settings_.responder = responder;
    settings_.flowLayoutDataSource = dataSource;
    settings_.flowLayoutDelegate = delegate;
    init();
}

QELWidget::~QELWidget() = default;

void QELWidget::init() {
    const float factor = layout_ ? legacyFactor(*layout_) : 1;
    settings_.fontScale *= factor;
    settings_.layoutScale *= factor;
    if (settings_.buildOnLoad) reload();
}

void QELWidget::reload() {
    unload();
    if (!layout_) return;
    settings_.buildOnLoad = true;
    for (const Value& record : rootRecords()) buildInto(nullptr, record.asValueMap(), true);
}

void QELWidget::unload() {
    rootNodes_.clear();
    addressBook_.clear();
    cloneBook_.clear();
    foreignRecords_.clear();
}

void QELWidget::setSettings(QELLoadingSettings settings) {
    settings_ = std::move(settings);
}

void QELWidget::addSelector(std::string_view name, Ref* target, Handler function) {
    settings_.addSelector(name, target, function);
}

Node* QELWidget::getNode(std::string_view name) const {
    const auto entry = addressBook_.find(name);
    return entry == addressBook_.end() ? nullptr : entry->second.get();
}

Node* QELWidget::getNodeWithNameFormat(const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    Node* node = vGetNodeWithNameFormat(format, arguments);
    va_end(arguments);
    return node;
}

Node* QELWidget::vGetNodeWithNameFormat(const char* format, va_list arguments) const {
    char name[kNameBufferSize];
    return std::vsnprintf(name, sizeof name, format, arguments) < 0 ? nullptr : getNode(name);
}

std::string QELWidget::nameForNode(const Node* node) const {
    for (const auto& [name, named] : addressBook_) {
        if (named.get() == node) return name;
    }
    return {};
}

void QELWidget::moveRootsInto(Node& parent) {
    const ValueVector& records = rootRecords();
    for (size_t i = 0; i < rootNodes_.size(); ++i) {
        Node& root = *rootNodes_[i];
        root.removeFromParent(false);
        parent.addChild(&root);
        if (i < records.size()) {
            QELNodeFactory::loadPosition(root, records[i].asValueMap(), settings_.layoutScale, parent.getContentSize());
        }
    }
}

Node* QELWidget::createNode(const ValueMap& record, const Node* parent, bool registerNames) {
    const ValueMap& lasting = registerNames ? foreignRecords_.emplace_back(record) : record;
    return QELNodeFactory::createFromDictionary(lasting, *this, parent, registerNames);
}

Node* QELWidget::detachAndClone(std::string_view name) {
    const auto record = cloneBook_.find(name);
    Node* original = getNode(name);
    if (record == cloneBook_.end() || !original) return nullptr;

    original->retain();
    original->autorelease();
    const auto root = std::ranges::find(rootNodes_, original, &AutoManagedPtr<Node>::get);
    if (root != rootNodes_.end()) {
        // The copy takes the same place in the list, which runs parallel to the layout's records.
        *root = QELNodeFactory::createFromDictionary(*record->second, *this, nullptr, true);
        original->removeFromParent();
    } else {
        Node* parent = original->getParent();
        original->removeFromParent();
        buildInto(parent, *record->second, true);
    }
    return original;
}

Node* QELWidget::clone(std::string_view name, bool registerNames) {
    const auto record = cloneBook_.find(name);
    const Node* original = getNode(name);
    if (record == cloneBook_.end() || !original) return nullptr;

    Node* parent = original->getParent();
    Node* copy = buildInto(parent, *record->second, registerNames);
    return parent ? copy : nullptr;
}

void QELWidget::addToAddressBook(Node* node, std::string_view name) {
    if (node && !name.empty()) addressBook_[std::string(name)] = node;
}

void QELWidget::addToCloneBook(const ValueMap& record, std::string_view name) {
    if (!name.empty()) cloneBook_[std::string(name)] = &record;
}

const ValueVector& QELWidget::rootRecords() const {
    return layout_ ? valueVectorForKey(*layout_, "children") : Value::kNull.asValueVector();
}

Node* QELWidget::buildInto(Node* parent, const ValueMap& record, bool registerNames) {
    if (parent) return QELNodeFactory::addLateChild(record, *this, *parent, registerNames);
    return rootNodes_.emplace_back(QELNodeFactory::createFromDictionary(record, *this, nullptr, registerNames));
}
