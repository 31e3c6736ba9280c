#include "Base/layout/QELNodeLoaders.h"

#include <optional>

#include "Base/flow/CEFlowLayout.h"
#include "Base/layout/QELLoadingSettings.h"
#include "Base/layout/QELUtils.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/text/Label.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace qel {
namespace {

constexpr float kDefaultMargin = 0.33333f;

Vec2 pointForKey(const Record& record, std::string_view key, Vec2 fallback = {}) {
    const auto text = tryGetString(record, key);
    return text ? QELUtils::pointFromString(*text) : fallback;
}

Color3B colorForKey(const Record& record, std::string_view key, Color3B fallback) {
    const auto text = tryGetString(record, key);
    return text ? QELUtils::color3FromString(*text) : fallback;
}

/// Nothing when the record has neither key.
std::optional<Size> measured(const Record& record, std::string_view relativeKey, std::string_view absoluteKey,
                             Measure measure) {
    const auto relativeText = tryGetString(record, relativeKey);
    const auto absoluteText = tryGetString(record, absoluteKey);
    if (!relativeText && !absoluteText) return std::nullopt;

    const Size share = QELUtils::sizeFromString(relativeText.value_or(""));
    const Size points = QELUtils::sizeFromString(absoluteText.value_or(""));
    return Size{share.width * measure.reference.width, share.height * measure.reference.height} +
           points * measure.scale;
}

void loadImage(Sprite& sprite, const Record& record, bool useFrameCache) {
    const auto image = tryGetString(record, "image");
    if (!image) return;
    const auto frame = useFrameCache ? SpriteFrameCache::get().getSpriteFrameByName(*image) : std::nullopt;
    if (frame) {
        sprite.setSpriteFrame(*frame);
    } else {
        sprite.setTexture(*image);
    }
}

void loadFlips(Sprite& sprite, const Record& record) {
    sprite.setFlippedX(boolForKey(record, "flipX"));
    sprite.setFlippedY(boolForKey(record, "flipY"));
}

Size loadShadowOffset(const Label& label, const Record& record) {
    const float fontSize = label.getRenderingFontSize();
    return measured(record, "shadowRelativeOffset", "shadowAbsoluteOffset", {{fontSize, fontSize}, 1}).value_or(Size{});
}

void loadShadow(Label& label, const Record& record) {
    const Color4B color(colorForKey(record, "shadowColor", colors::kBlack),
                        static_cast<std::uint8_t>(intForKey(record, "shadowOpacity", Node::kOpaque)));
    label.enableShadow(color, loadShadowOffset(label, record), intForKey(record, "shadowBlur"));
}

void loadText(Label& label, const Record& record) {
    auto content = tryGetString(record, "content");
    if (!content) return;
    QELUtils::normalizeNewline(*content);
    label.setString(LocalizedText::createAndTranslate(*content));
}

/// Takes the child at that place out of the list if it is a T.
template <class T>
T* takeChild(const Node::Children& children, size_t index) {
    T* child = index < children.size() ? dynamic_cast<T*>(children[index].get()) : nullptr;
    if (child) child->removeFromParent(false);
    return child;
}

}  // namespace

void loadPosition(Node& node, const Record& record, Measure measure) {
    if (const auto place = measured(record, "posRel", "posAbs", measure)) node.setPosition(place->width, place->height);
}

void loadContentSize(Node& node, const Record& record, Measure measure) {
    if (const auto size = measured(record, "sizeRel", "sizeAbs", measure)) node.setContentSize(*size);
}

void loadNode(Node& node, const Record& record, Measure measure) {
    loadPosition(node, record, measure);
    node.setScale(floatForKey(record, "scaleX", 1), floatForKey(record, "scaleY", 1));
    node.setRotation(floatForKey(record, "rotation", floatForKey(record, "angle")));
    node.setSkewX(floatForKey(record, "skewX"));
    node.setSkewY(floatForKey(record, "skewY"));
    node.setAnchorPoint(pointForKey(record, "anchor"));
    node.setTag(intForKey(record, "tag"));
    node.setVisible(boolForKey(record, "visible", true));
    if (node.getContentSize() == Size{}) loadContentSize(node, record, measure);
    if (const auto zOrder = tryGetInt(record, "zOrder")) node.setLocalZOrder(*zOrder);
}

void loadRGBAPart(Node& node, const Record& record) {
    if (!node.isCascadeColorEnabled()) node.setCascadeColorEnabled(boolForKey(record, "cascadeColor"));
    if (!node.isCascadeOpacityEnabled()) node.setCascadeOpacityEnabled(boolForKey(record, "cascadeOpacity", true));
    node.setOpacity(intForKey(record, "opacity", Node::kOpaque));
    node.setColor(colorForKey(record, "color", colors::kWhite));
}

void loadSprite(Sprite& sprite, const Record& record, bool useFrameCache, Measure measure) {
    loadImage(sprite, record, useFrameCache);
    // A size crops or tiles the picture; it never stretches it.
    if (const auto size = measured(record, "sizeRel", "sizeAbs", measure)) {
        sprite.setTextureRect({sprite.getTextureRect().origin, *size});
    }
    loadFlips(sprite, record);
}

void loadSprite9(NineSliceSprite& sprite, const Record& record, bool useFrameCache, Measure measure) {
    loadImage(sprite, record, useFrameCache);
    loadContentSize(sprite, record, measure);
    const Size image = sprite.getTextureRect().size;
    sprite.setInsets({.left = floatForKey(record, "marginLeft", kDefaultMargin) * image.width,
                      .top = floatForKey(record, "marginTop", kDefaultMargin) * image.height,
                      .right = floatForKey(record, "marginRight", kDefaultMargin) * image.width,
                      .bottom = floatForKey(record, "marginBottom", kDefaultMargin) * image.height});
    loadFlips(sprite, record);
}

void loadLabelTTF(Label& label, const Record& record, Measure measure) {
    label.setDimensions(measured(record, "sizeRel", "sizeAbs", measure).value_or(Size{}));
    label.setHorizontalAlignment(QELUtils::horizontalAlignFromString(stringForKey(record, "hAlignment")));
    label.setVerticalAlignment(QELUtils::verticalAlignFromString(stringForKey(record, "vAlignment")));
    setLabelTTFFontNameAndSize(label, stringForKey(record, "fontName", "NotoSans-Regular"),
                               floatForKey(record, "fontSize", 12) * measure.scale);
    label.setOverflow(TextOverflow::Shrink);
    label.setTextColor(colorForKey(record, "color", colors::kWhite));
    label.setColor(colors::kWhite);  // Or the colour would tint the text a second time.
    loadText(label, record);
    if (boolForKey(record, "shadowEnabled")) loadShadow(label, record);
}

void loadLabelBMF(Label& label, const Record& record, float scale) {
    label.setDimensions(std::max(floatForKey(record, "width"), 0.f) * scale, label.getDimensions().height);
    label.setHorizontalAlignment(static_cast<TextHAlignment>(intForKey(record, "alignment")));
    label.setBitmapFont(stringForKey(record, "font", "Myriad_Pro_White_Regular_13.fnt"));
    loadText(label, record);
}

void loadProgressTimer(ProgressTimer& timer, const Record& record) {
    const auto image = tryGetString(record, "image");
    if (Sprite* sprite = image ? Sprite::create(*image) : nullptr) {
        loadRGBAPart(*sprite, record);
        timer.setSprite(sprite);
    }
    timer.setType(stringForKey(record, "type") == "radial" ? ProgressTimer::Type::Radial : ProgressTimer::Type::Bar);
    timer.setMidpoint(pointForKey(record, "midPoint"));
    timer.setBarChangeRate(pointForKey(record, "changeRate", {1, 1}));
    timer.setPercentage(floatForKey(record, "percentage", 100));
    timer.setReverseDirection(boolForKey(record, "reverse"));
}

void loadParticleSystemQuad(ParticleSystem& particles, const Record& record) {
    using enum ParticleSystem::PositionType;
    if (const auto file = tryGetString(record, "file")) particles.initWithFile(*file);
    const std::string type = stringForKey(record, "posType");
    particles.setPositionType(type == "relative" ? Relative : type == "grouped" ? Grouped : Free);
}

void loadFlowLayout(CEFlowLayout& flow, const Record& record, const QELLoadingSettings& settings, Measure measure) {
    flow.setTotalRows(intForKey(record, "totalRows", 1));
    flow.setTotalColumns(intForKey(record, "totalColumns", 1));
    loadContentSize(flow, record, measure);
    flow.setPagingTreshold(pointForKey(record, "pagingTreshold") * measure.scale);
    flow.setPageSpeed(pointForKey(record, "pageSpeed", {300, 300}));
    flow.setScrollSensitivity(floatForKey(record, "scrollSensitivity", 4));
    flow.setScrollSmoothness(floatForKey(record, "scrollSmoothness", 0.5f));
    flow.setScrollStopFactor(floatForKey(record, "autostopDuration", floatForKey(record, "scrollStopFactor", 0.5f)));
    flow.setEaseLeftRight(boolForKey(record, "easeLeftRight", true));
    flow.setEaseUpDown(boolForKey(record, "easeUpDown", true));
    flow.setTouchEnabled(boolForKey(record, "allowTouch", true));
    flow.setAllowMoveLR(boolForKey(record, "allowTableMoveLR", true));
    flow.setAllowMoveUD(boolForKey(record, "allowTableMoveUD", true));
    const auto pageSize = tryGetString(record, "pageSize");
    flow.setPageSize(pageSize ? QELUtils::sizeFromString(*pageSize) : flow.getContentSize());
    flow.setToucRadiusTreshold(floatForKey(record, "touchTresh", 12));
    flow.setSwipeAction(stringForKey(record, "swipeAction") == "page" ? kCEFlowLayoutSwipeActionPage
                                                                      : kCEFlowLayoutSwipeActionScroll);
    if (settings.flowLayoutDataSource) flow.setDataSource(settings.flowLayoutDataSource);
    if (settings.flowLayoutDelegate) flow.setDelegate(settings.flowLayoutDelegate);
}

void loadMenu(Menu& menu) {
    menu.setContentSize({});
    menu.setIgnoreAnchorPointForPosition(false);
}

void loadMenuItem(MenuItem& item, const Record& record, const QELLoadingSettings& settings, Measure measure) {
    item.setEnabled(boolForKey(record, "enabled", true));
    if (const auto selector = tryGetString(record, "selector")) settings.getSelector(*selector).setupMenuItem(item);
    loadRGBAPart(item, record);
    loadContentSize(item, record, measure);
}

void loadMenuImage(MenuItemImage& item, const Record& record) {
    if (const auto file = tryGetString(record, "normal")) item.setNormalImage(Sprite::create(*file));
    if (const auto file = tryGetString(record, "selected")) item.setSelectedImage(Sprite::create(*file));
    if (const auto file = tryGetString(record, "disabled")) item.setDisabledImage(Sprite::create(*file));
}

void loadMenuSprite(MenuItemSprite& item) {
    if (item.getNormalImage() || item.getSelectedImage() || item.getDisabledImage()) return;
    const Node::Children children = item.getChildren();
    if (auto* image = takeChild<Sprite>(children, 0)) item.setNormalImage(image);
    if (auto* image = takeChild<Sprite>(children, 1)) item.setSelectedImage(image);
    if (auto* image = takeChild<Sprite>(children, 2)) item.setDisabledImage(image);
}

void loadMenuLabel(MenuItemLabel& item) {
    if (item.getLabel()) return;
    if (auto* label = takeChild<Label>(item.getChildren(), 0)) item.setLabel(label);
}

}  // namespace qel
