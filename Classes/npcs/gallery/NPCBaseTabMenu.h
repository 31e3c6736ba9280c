#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Base/layout/QELLayer.h"
#include "npcs/records/CollectibleType.h"

class BaseCollectibleCell;
class ScrollableLayer;
enum class ScrollDirection;
struct SeenCollectible;

/// A page of the gallery that lists an NPC's collectibles of one kind.
///
/// It shows the gem balance while anything is for sale, marks as seen what stays in view, and reports those to the
/// server when it closes.
class NPCBaseTabMenu : public QELLayer {
public:
    bool init(engine::Size size);

    virtual std::string_view getTabTitle() const = 0;
    bool hasCollectiblesForSale() const { return forSaleCount_ > 0; }

    ReturnButtonType getReturnButtonType() const override { return ReturnButtonType::Back; }
    void setHeaderState() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onExit() override;

protected:
    /// Square cells in as many columns as fit. The lengths are design points.
    struct Grid {
        float stride;
        float topMargin;  ///< With room for the love-point hearts that stand over the top row, which the list clips.
        float extraHeight;
    };

    virtual std::string_view getPlistName() const = 0;
    virtual CollectibleType getCollectibleType() const = 0;
    /// Makes and places the cells, and adds up `contentHeight_`.
    virtual void setAppearance() = 0;
    /// Null when the content lacks the collectible.
    virtual BaseCollectibleCell* createCell(int id, bool seen) const = 0;
    virtual void cellTapped(int id, const engine::Touch& touch) = 0;

    /// A layer that scrolls with the touches that the page hands it.
    static ScrollableLayer& addScrollLayer(engine::Node& parent, ScrollDirection direction);
    /// Adds the cells to the layer. Placing them is left to the caller.
    std::vector<BaseCollectibleCell*> addCells(const std::vector<int>& ids, engine::Node& layer);
    void addGrid(const std::vector<int>& ids, const Grid& grid);
    template <class Cell>
    Cell& cell(int id) const {
        return static_cast<Cell&>(*cells_.at(id));
    }

    void selectCellUnder(const engine::Touch& touch, const engine::Node& layer);
    /// Whether the touch has become a drag, which drops the selection.
    bool trackMove(const engine::Touch& touch);
    void updateCells();

    ScrollableLayer* scrollLayer_ = nullptr;
    float contentHeight_ = 0;

private:
    void setScrollableSizeAndBoundary();
    bool isCollectibleMenuActive(int id) const;
    void collectibleBought(int id);
    void collectibleSeen(const SeenCollectible& seen);
    void updateVisibleCells();
    void updateUnseenCell(BaseCollectibleCell& cell) const;

    int npcId_ = 0;
    std::map<int, BaseCollectibleCell*> cells_;
    int forSaleCount_ = 0;
    bool touchMoved_ = false;
    std::optional<int> selectedId_;
    /// Not reported yet.
    std::vector<int> seenIds_;
};
