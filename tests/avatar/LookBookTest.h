#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "avatar/look_book/LookBookMenu.h"
#include "avatar/looks/ChangeAvatarType.h"
#include "engine/scene/Director.h"
#include "host/app/Player.h"

/// Opens the look book from the profile's page.
inline void openLookBook(host::Player& player) {
    player.tap("playerProfileButton");
    player.until("PlayerProfileMenu");
    player.wait(1);
    player.tap("Look book");
    player.until("LookBookMenu");
    player.wait(1);
}

/// Opens the tab of the look book on screen and puts on the item. Items may repeat, so its cell is tapped by its
/// place: the first of the item's, dragged into sight.
inline void wearInLookBook(host::Player& player, ChangeAvatarType tab, int id) {
    using namespace engine;
    player.tap(fmt::format("tab_{}", static_cast<int>(tab)));
    player.wait(1);
    auto& book = player.node<LookBookMenu>("LookBookMenu");
    const Node* cell = book.node("itemsNode").getChildByTag(id);
    ASSERT_TRUE(cell) << id;
    const Size screen = Director::get().getWinSize();
    const Rect grid = book.node("scrollableArea").getWorldBoundingBox();
    const auto middle = [&] { return cell->getParent()->convertToWorldSpace(cell->getPosition()); };
    for (int drag = 0; drag < 8 && middle().y < grid.minY() + grid.size.height / 4; ++drag) {
        player.drag({0.5f, 0.95f}, {0.5f, 0.75f});
        player.wait(1);
    }
    player.tapAt({middle().x / screen.width, 1 - middle().y / screen.height});
    player.wait(1);
    ASSERT_EQ(book.getSelectedId(tab), id);
}
