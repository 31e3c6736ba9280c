/*
 * Lays the zodiac signs out in a scrolling grid, remembers the tag of the tapped cell as the
 * picked id and posts it when the picker closes.
 */
#include "settings/profile_editor/PickZodiacMenu.h"

#include <algorithm>
#include <cmath>

#include "Base/content/GameProfile.h"
#include "Base/content/ZodiacProfile.h"
#include "Base/layout/ScrollList.h"
#include "avatar/first_time/ZodiacCell.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace {

constexpr std::string_view kCellLayout = "ZodiacCell.plist";
constexpr float kRowGap = 70;

}  // namespace

PickZodiacMenu* PickZodiacMenu::create() {
    return createObjectFunction<PickZodiacMenu>();
}

bool PickZodiacMenu::init() {
    if (!initPicker("PickZodiac.plist")) return false;
    setScrollableLayer();
    return true;
}

void PickZodiacMenu::setScrollableLayer() {
    Node& view = node("zodiacNode");
    auto& menu = node<Menu>("zodiacMenu");
    const Size area = view.getBoundingBox().size;
    // The column count is needed before the first cell is placed, so a layout is loaded just to
    // measure a cell's width.
    const float cellWidth = QELLayer::create(kCellLayout)->node("zodiacCell").getContentSize().width;
    // A cell wider than the grid still gets a column of its own.
    const int columns = std::max(1, static_cast<int>(std::floor(area.width / cellWidth)));
    // Shares the leftover width among the columns: an area of 500 and cells of 150 give 3 columns
    // of about 166.7, with centres near 83.3, 250 and 416.7.
    const float columnWidth = area.width / static_cast<float>(columns);

    float rowY = area.height;
    const auto signs = GameProfile::get().getProfiles(tables::kZodiacs);
    for (int i = 0; i < std::ssize(signs); ++i) {
        const ZodiacProfile& sign = *signs[i];
        MenuItem& cell = addZodiacCell(sign, menu, [this](MenuItem* tapped) { zodiacTapped(*tapped); });
        cell.setPosition((static_cast<float>(i % columns) + 0.5f) * columnWidth, rowY);
        // Steps down after a full row or after the last sign, so a short last row counts in the
        // length: 12 signs in 5 columns make three steps. With cells 130 high each step is 200,
        // and the content is 600 long, gap below the last row included.
        if ((i + 1) % columns == 0 || i + 1 == std::ssize(signs)) rowY -= cell.getContentSize().height + kRowGap;
    }
    menu.setContentSize({area.width, area.height - rowY});
    installList(view, menu).setLength(area.height - rowY);
}

void PickZodiacMenu::zodiacTapped(const MenuItem& cell) {
    pickedZodiacId_ = cell.getTag();
    pick();
}

void PickZodiacMenu::postPicked() {
    if (pickedZodiacId_ < 0) return;
    postNotification(kNotificationPickZodiacExit, pickedZodiacId_);
}
