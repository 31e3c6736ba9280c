#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Base/layout/QELLayer.h"

class ScrollList;

/// The base of the screens on which the player picks one NPC from a scrolling grid and confirms. The subclass says
/// who is offered and which of them may be picked; the base lays out the cells, keeps the one selection and hands the
/// chosen NPC's id on after the screen has closed.
///
/// The layout has "rootNode", "body", "scrollableNode" with "cellsNode" in it (it scrolls inside its parent), the cell
/// template "npcCell" (whose children with tags 1, 2 and 3 are the icon holder, the selection mark and the name) and
/// "confirmButton", which binds "confirmClicked".
class BasePickNPCMenu : public QELLayer {
public:
    using OnPicked = std::function<void(int npcId)>;

    bool init(std::string_view layoutFile, OnPicked onPicked, Callback onClosed);

    Handler getHandleForSelector(std::string_view name) override;
    /// Closes the screen, then calls back that nobody was picked.
    void exitMenu() override;

    std::optional<int> getSelectedCell() const { return selectedCell_; }
    void setCellSelected(int index, bool selected);

protected:
    static constexpr int kIconTag = 1;
    static constexpr int kSelectionTag = 2;
    static constexpr int kNameTag = 3;

    /// Lays the cells out in `columns` (at least 2) and selects the first that may be picked. `extraHeight` is what the
    /// layout shows above the cells.
    void setAppearance(int columns, float scale, float extraHeight);
    /// How far the cells that `setAppearance` lays out scroll, in points.
    static float getGridLength(int count, int columns, float scale, float extraHeight);

    virtual int getNPCCount() const = 0;
    virtual int getNPCId(int index) const = 0;
    virtual std::string getNPCName(int index) const = 0;
    /// A new node, `width` wide.
    virtual engine::Node* getNPCIcon(int npcId, float width) const = 0;
    virtual bool isCellSelectable(int /*index*/) const { return true; }
    virtual void onUnselectableCellTapped(int /*index*/) {}

private:
    void setCellAppearance(int index, engine::Node& cell);
    void onConfirmClicked();
    void onCellsTapped(const engine::Touch& touch);

    OnPicked onPicked_;
    Callback onClosed_;
    std::optional<int> selectedCell_;
    ScrollList* list_ = nullptr;
};
