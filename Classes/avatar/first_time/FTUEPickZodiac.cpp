/*
 * Lays the zodiac signs out in a scrolling grid and keeps at most one selected, swapping the
 * pictures of the old and the new cell on a tap. The id of a sign is also the tag of its cell,
 * which ties the tapped cell, the stored selection and the picture lookup together. Continue and
 * skip share one way out.
 */
#include "avatar/first_time/FTUEPickZodiac.h"

#include "Base/content/GameProfile.h"
#include "Base/content/ZodiacProfile.h"
#include "Base/layout/ScrollList.h"
#include "avatar/first_time/ZodiacCell.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr float kGridShift = 20;
constexpr float kRowGap = 20;
constexpr int kCellPictureTag = 10;

}  // namespace

FTUEPickZodiac* FTUEPickZodiac::create(OnPicked onZodiacPicked) {
    return createObjectFunction<FTUEPickZodiac>(std::move(onZodiacPicked));
}

bool FTUEPickZodiac::init(OnPicked onZodiacPicked) {
    if (!initStep("FTUEPickZodiac.plist")) return false;
    onZodiacPicked_ = std::move(onZodiacPicked);
    setScrollableLayer();
    setContinueEnabled(false);
    return true;
}

Handler FTUEPickZodiac::getHandleForSelector(std::string_view name) {
    return select(name, {{"skipClicked", &FTUEPickZodiac::skipClicked}});
}

void FTUEPickZodiac::setScrollableLayer() {
    const Size area = node("zodiacsNode").getContentSize();
    float length = 0;
    int index = 0;
    for (const ZodiacProfile* sign : GameProfile::get().getProfiles(tables::kZodiacs)) {
        Node& cell = addCell(*sign);
        const auto [width, height] = cell.getContentSize();
        // The integer division comes first and gives the row. Index 4 is in row 1, so with cells
        // 100 high its top lies 120 below the edge.
        const float top = index / kColumns * (height + kRowGap);
        // The column runs from -1 to 1 around the centre: index 4 gives 0, the middle one.
        cell.setPosition(area.width / 2 + (index % kColumns - 1) * width + kGridShift, area.height - top);
        // Overwritten by each cell, so it ends as the bottom of the last row plus a gap, or 0
        // without signs.
        length = top + height + kRowGap;
        ++index;
    }
    ScrollList::install(node("zodiacsNode"), node("zodiacsMenu")).setLength(length);
}

Node& FTUEPickZodiac::addCell(const ZodiacProfile& sign) {
    return addZodiacCell(sign, node<Menu>("zodiacsMenu"), [this](MenuItem* tapped) { pickZodiacClicked(*tapped); });
}

void FTUEPickZodiac::setCellPicture(int zodiacId, std::string_view fileName) {
    node("zodiacsMenu").getChildByTag(zodiacId)->getChildByTag<Sprite>(kCellPictureTag)->setTexture(fileName);
}

void FTUEPickZodiac::pickZodiacClicked(const MenuItem& cell) {
    // The old cell is reset first, so tapping the selected sign again leaves it shown as selected.
    if (selectedZodiacId_ != kNoSign) setCellPicture(selectedZodiacId_, "zodiac_btn.webp");
    selectedZodiacId_ = cell.getTag();
    setCellPicture(selectedZodiacId_, "zodiac_btn_selected.webp");
    setContinueEnabled(true);
}

void FTUEPickZodiac::continueClicked() {
    onZodiacPicked_(selectedZodiacId_);
    exitMenu();
}

void FTUEPickZodiac::skipClicked() {
    AnalyticsController::buttonClicked("Skip zodiac choice");
    // The player may have tapped a sign before skipping; without this reset continueClicked would
    // pass it on.
    selectedZodiacId_ = kNoSign;
    continueClicked();
}
