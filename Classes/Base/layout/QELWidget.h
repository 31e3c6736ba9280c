#pragma once

#include <cstdarg>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/layout/QELLoadingSettings.h"
#include "engine/core/AutoManagedPtr.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

/// A parsed layout file and the nodes built from it.
///
/// It finds any named node, and builds fresh copies of named parts, which is how a list gets its cells from one drawn
/// template. Of two nodes with the same name, the one built later answers to it.
class QELWidget {
public:
    using Layout = std::shared_ptr<const engine::ValueMap>;
    using Nodes = std::vector<engine::AutoManagedPtr<engine::Node>>;

    /// A widget without a layout, in which nothing is found.
    QELWidget();
    QELWidget(Layout layout, QELLoadingSettings settings);
    /// Builds at the device scale.
    QELWidget(Layout layout, QELResponder* responder, CEFlowLayoutDataSource* dataSource,
              CEFlowLayoutDelegate* delegate);
    ~QELWidget();

    QELWidget(const QELWidget&) = delete;
    QELWidget& operator=(const QELWidget&) = delete;

    void reload();
    void unload();
    bool isLoaded() const { return !rootNodes_.empty(); }
    const Nodes& getRootChildren() const { return rootNodes_; }

    // These take effect on the next build.
    const QELLoadingSettings& getSettings() const { return settings_; }
    void setSettings(QELLoadingSettings settings);
    void setResponder(QELResponder* responder) { settings_.responder = responder; }
    void addSelector(std::string_view name, engine::Ref* target, Handler function);

    // Lookups give null for a name that the layout lacks. A screen's own `node` is for what the layout must hold.
    engine::Node* getNode(std::string_view name) const;
    [[gnu::format(printf, 2, 3)]] engine::Node* getNodeWithNameFormat(const char* format, ...) const;
    [[gnu::format(printf, 2, 0)]] engine::Node* vGetNodeWithNameFormat(const char* format, va_list arguments) const;
    template <class T, class... Arguments>
    T* getNodeWithFormat(const char* format, Arguments... arguments) const {
        return dynamic_cast<T*>(getNodeWithNameFormat(format, arguments...));
    }
    /// Empty for a node without a name in this layout.
    std::string nameForNode(const engine::Node* node) const;

    /// Moves the root nodes to the parent, and places them against its size.
    void moveRootsInto(engine::Node& parent);
    /// Builds any record with this widget's settings. The parent only gives the reference size; the caller adds the
    /// node.
    engine::Node* createNode(const engine::ValueMap& record, const engine::Node* parent, bool registerNames);
    /// Takes the named node out and returns it, leaving a fresh copy under its name. So fill the template first, then
    /// detach it. Null for an unknown name.
    engine::Node* detachAndClone(std::string_view name);
    /// Adds a fresh copy beside the named node. Null for an unknown name, and for a copy that became a root node.
    engine::Node* clone(std::string_view name, bool registerNames);

    // For the node factory. The record must be part of this widget's layout.
    void addToAddressBook(engine::Node* node, std::string_view name);
    void addToCloneBook(const engine::ValueMap& record, std::string_view name);

private:
    void init();
    const engine::ValueVector& rootRecords() const;
    engine::Node* buildInto(engine::Node* parent, const engine::ValueMap& record, bool registerNames);

    Layout layout_;
    Nodes rootNodes_;
    std::map<std::string, engine::AutoManagedPtr<engine::Node>, std::less<>> addressBook_;
    std::map<std::string, const engine::ValueMap*, std::less<>> cloneBook_;
    std::list<engine::ValueMap> foreignRecords_;  ///< Those given to `createNode`, which the clone book points into.
    QELLoadingSettings settings_;
};
