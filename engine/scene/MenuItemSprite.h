#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

/// A button that shows one of three nodes. The normal one gives it its size and stands in for any that is missing.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr,
                                  Callback callback = {});

    MenuItemSprite();
    bool init(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr, Callback callback = {});

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(AutoManagedPtr<Node>& slot, Node* image);
    void showCurrentImage();

    AutoManagedPtr<Node> normal_;
    AutoManagedPtr<Node> selected_;
    AutoManagedPtr<Node> disabled_;
};

}  // namespace engine
