/*
 * Builds a scrolling column of genre cells from one template cell and keeps the picks as cell tags
 * in the order of tapping. The tags are positions in the parameter list, and the vector of them
 * goes to the callback as it is. Each tap ends in updateCounterLabel, which keeps the counter and
 * the continue button in line with the picks.
 */
#include "avatar/first_time/FTUEPickStoryGenreMenu.h"

#include <fmt/format.h>

#include "Base/content/Parameters.h"
#include "Base/layout/ScrollList.h"
#include "Base/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MenuItem.h"

using namespace engine;

namespace {

constexpr size_t kMaxGenres = 3;
constexpr float kRowGap = 20;

}  // namespace

FTUEPickStoryGenreMenu* FTUEPickStoryGenreMenu::create(OnPicked onGenresPicked) {
    return createObjectFunction<FTUEPickStoryGenreMenu>(std::move(onGenresPicked));
}

bool FTUEPickStoryGenreMenu::init(OnPicked onGenresPicked) {
    if (!initStep("FTUEPickStoryGenreMenu.plist")) return false;
    onGenresPicked_ = std::move(onGenresPicked);
    setScrollableLayer();
    updateCounterLabel();
    return true;
}

Handler FTUEPickStoryGenreMenu::getHandleForSelector(std::string_view name) {
    return select(name, {{"genreButtonClicked", &FTUEPickStoryGenreMenu::genreButtonClicked}});
}

void FTUEPickStoryGenreMenu::setScrollableLayer() {
    const Size area = node("genresNode").getContentSize();
    const float pitch = node("genreCell").getContentSize().height + kRowGap;
    Node& menu = node("genresMenu");

    int index = 0;
    for (const Value& entry : valueVectorForKey(Parameters::get().getParameters(), "genres")) {
        const ValueMap& genre = entry.asValueMap();
        // The template is filled first and cloned afterwards, so the clone carries the text just
        // set.
        setLabel("genreLabel", LocalizedText::createAndTranslate(stringForKey(genre, "name")));
        if (const auto image = tryGetString(genre, "image")) node<Sprite>("genreIcon").setTexture(*image);

        Node& cell = detachAndClone("genreCell");
        // Rows run down from the top edge: with an area 600 high and a pitch of 120 they stand at
        // 600, 480 and 360.
        cell.setPosition(area.width / 2, area.height - index * pitch);
        cell.setTag(index++);
        menu.addChild(&cell);
    }
    // By now index is the number of genres, so the length includes a gap after the last row.
    ScrollList::install(node("genresNode"), menu).setLength(index * pitch);
}

void FTUEPickStoryGenreMenu::genreButtonClicked(MenuItem& cell) {
    // A removed tag means that the cell was already picked, and this tap takes it back.
    if (std::erase(pickedGenres_, cell.getTag()) > 0) {
        cell.unselected();
    } else {
        // At the limit the oldest pick gives way: with 4, 1 and 6 picked, tapping 2 leaves 1, 6
        // and 2. Its cell is unselected before the erase, while its tag is still at the front.
        if (pickedGenres_.size() == kMaxGenres) {
            node("genresMenu").getChildByTag<MenuItem>(pickedGenres_.front())->unselected();
            pickedGenres_.erase(pickedGenres_.begin());
        }
        cell.selected();
        pickedGenres_.push_back(cell.getTag());
    }
    updateCounterLabel();
}

void FTUEPickStoryGenreMenu::updateCounterLabel() {
    setLabel("pickedGenreCounterLabel", fmt::format("{}/{}", pickedGenres_.size(), kMaxGenres));
    setContinueEnabled(!pickedGenres_.empty());
}

void FTUEPickStoryGenreMenu::continueClicked() {
    onGenresPicked_(pickedGenres_);
}
