/*
 * Builds a scrolling help screen from a list of titles and bodies in the parameters. Once the base
 * class has loaded the layout, each entry's text is put into labels styled after two model labels,
 * and these fill a section taken from the layout's template. Sections are stacked from the bottom
 * up, their heights adding up to the height of the scrolled column. The close button's handler and
 * the analytics event on entering complete the screen.
 */
#include "engagement/achievements/AchievementsTutorialMenu.h"

#include "Base/content/Parameters.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "engine/text/Label.h"
#include "platform/analytics/AnalyticsController.h"

using namespace engine;

namespace {

constexpr float kBodyGap = 30;
constexpr float kTitleGap = 40;
constexpr float kTitleSpace = 20;
constexpr float kBottomMargin = 30;

/// A label in the template's font, size, alignment, width, colour and anchor, as high as its text needs.
Label* copyOf(const Label& model, const std::string& englishText) {
    TextStyle style = model.getStyle();
    // A fixed height would cut off or pad the text; 0 lets the label measure itself, and
    // addSections builds its layout on that measurement.
    style.dimensions.height = 0;
    Label* label = Label::create(LocalizedText::createAndTranslate(englishText), style);
    label->setAnchorPoint(model.getAnchorPoint());
    return label;
}

}  // namespace

AchievementsTutorialMenu* AchievementsTutorialMenu::create() {
    return createObjectFunction<AchievementsTutorialMenu>();
}

bool AchievementsTutorialMenu::init() {
    // The nodes that addSections looks up come from this layout, so a failed load must stop here.
    if (!BaseInfoMenu::init("AchievementsTutorialMenu.plist")) return false;
    addSections();
    return true;
}

void AchievementsTutorialMenu::addSections() {
    Node& column = node("scrollNode");
    const auto& titleModel = node<Label>("titleLbl");
    const auto& bodyModel = node<Label>("bodyLbl");
    const ValueVector& texts = valueVectorForKey(Parameters::get().getParameters(), "achievementTutorialText");

    float height = 0;
    // Runs backwards because y grows upwards: the last entry is placed first, at the bottom, and
    // the first entry ends on top.
    for (auto entry = texts.rbegin(); entry != texts.rend(); ++entry) {
        // An entry that isn't a map is treated as an empty one and still gets a section.
        const ValueMap text = entry->isMap() ? entry->asValueMap() : ValueMap();
        // Each turn fills the fresh copy that the last one left in the layout.
        Node& section = node("sectionNode");
        Label* title = copyOf(titleModel, stringForKey(text, "title"));
        Label* body = copyOf(bodyModel, stringForKey(text, "body"));
        const float bodyHeight = body->getContentSize().height;
        const float middle = section.getContentSize().width / 2;
        title->setPosition(middle, bodyHeight + scaled(kTitleGap));
        body->setPosition(middle, bodyHeight + scaled(kBodyGap));
        section.addChild(title);
        section.addChild(body);

        const bool top = entry + 1 == texts.rend();
        // Just the topmost section gives up its title's space when the title is empty; lower ones
        // keep it as a gap from the section above.
        const float titlePart =
            top && title->getString().empty() ? 0 : title->getContentSize().height + scaled(kTitleSpace);
        Node& copy = detachAndClone("sectionNode");
        copy.setVisible(true);
        // At a scale of 1, a body 200 high with a title 50 high gives 200 + 30 + 50 + 20 = 300.
        const float sectionHeight = bodyHeight + scaled(kBodyGap) + titlePart;
        copy.setContentSize({copy.getContentSize().width, sectionHeight});
        height += sectionHeight;
        // The height already includes this section, so sections of 300 and then 200 are placed at
        // 300 and 500.
        copy.setPosition(column.getContentSize().width / 2, height);
        column.addChild(&copy);
    }
    column.setContentSize({column.getContentSize().width, height + scaled(kBottomMargin)});
    setScrollableLayer();
}

Handler AchievementsTutorialMenu::getHandleForSelector(std::string_view name) {
    // Names not listed here fall through to the base menu's handlers.
    return select(name, {{"closeClicked", &AchievementsTutorialMenu::exitMenu}},
                  BaseInfoMenu::getHandleForSelector(name));
}

void AchievementsTutorialMenu::onEnter() {
    BaseInfoMenu::onEnter();
    AnalyticsController::menuOpened("Achievements & Traits Info");
}
