// A screen's layout: loading it, finding its nodes and binding its buttons.

#include "Base/layout/QELLayer.h"

#include "Base/app/BaseApp.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/layout/QELWidget.h"
#include "Base/localization/LocalizedText.h"
#include "Base/util/FileHelpers.h"
#include "Base/util/JsonHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

/// The code calls a layout ".plist"; the file is JSON.
std::string fileNameOf(std::string_view layoutFile) {
    // A name with another ending passes unchanged, while "menu.plist" becomes "menu.json".
    constexpr std::string_view kSuffix = ".plist";
    if (!layoutFile.ends_with(kSuffix)) return std::string(layoutFile);
    layoutFile.remove_suffix(kSuffix.size());
    return std::string(layoutFile) + ".json";
}

/// A bad file is cached as an empty layout, and not read again.
QELWidget::Layout cachedLayout(const std::string& fileName) {
    // For a name not seen before, operator[] inserts a null pointer, which the test below reads as
    // "not loaded yet". The reference lets the assignment fill the cache entry itself.
    QELWidget::Layout& layout = BaseApp::get().layoutCache[fileName];
    if (!layout) {
        auto parsed = orvautils::json::toValueMap(orvautils::file::readAll(fileName));
        if (!parsed) logError("The layout {} is missing or is not JSON", fileName);
        // The map is const because layers that load the same file share it.
        layout = std::make_shared<const ValueMap>(std::move(parsed).value_or(ValueMap{}));
    }
    return layout;
}

}  // namespace

float QELLayer::initializeFactors() {
    static bool stored = false;
    // The exchange returns the old flag, so the first call stores the scale and later calls return
    // 0. Code that needs the scale reads ipadRetinaScaleFactor, not this result.
    if (std::exchange(stored, true)) return 0;
    return ipadRetinaScaleFactor = QELDeviceInfo::getDeviceScale();
}

const QELLoadingSettings& QELLayer::getDefaultQelSetting() {
    // Built once, on the first call, with the device scale of that moment. Callers copy it before
    // they change anything.
    static const QELLoadingSettings defaultQelSettings = QELLoadingSettings::forDevice();
    return defaultQelSettings;
}

QELLayer* QELLayer::create(std::string_view layoutFile, bool blackBackground, Size size) {
    return createObjectFunction<QELLayer>(layoutFile, blackBackground, size);
}

QELLayer::QELLayer() = default;

QELLayer::~QELLayer() {
    // The link is shared, so whoever still holds it reads null once the layer is gone, not a
    // dangling pointer.
    if (weakLink_) *weakLink_ = nullptr;
}

bool QELLayer::initialize(bool blackBackground, Size size, bool withFooter) {
    initializeFactors();
    blackBackgroundFlag_ = blackBackground;
    showWithFooter = withFooter;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    // A zero size leaves the content size as it was.
    if (size != Size{}) setContentSize(size);
    return true;
}

bool QELLayer::init(std::string_view layoutFile, bool blackBackground, Size size, bool withFooter) {
    if (!initialize(blackBackground, size, withFooter)) return false;
    if (layoutFile.empty()) {
        // An empty name still gets a widget, so that the test below passes. It can fail only when
        // an override of loadQELManager leaves widget_ null.
        widget_ = std::make_unique<QELWidget>();
    } else {
        loadQELManager(layoutFile, size);
    }
    return widget_ != nullptr;
}

bool QELLayer::initScreen(std::string_view layoutFile, const ScreenStyle& style) {
    if (!init(layoutFile, style.dimmed, style.size, style.withFooter)) return false;
    Node* root = findNode("rootNode");
    if (!root) logError("The layout {} has no \"rootNode\"", layoutFile);
    addChild(root);
    return root != nullptr;
}

bool QELLayer::initPopup(std::string_view layoutFile, const PopupStyle& style) {
    isPopup = true;
    // The style is kept for later: playEntrance reads its backdrop and entrance, and
    // animatePopupDisappear its exit. Only Backdrop::Dimmed goes through the black-background flag
    // here; Backdrop::FadesIn waits for onEnter.
    popupStyle_ = style;
    return initScreen(layoutFile, {.dimmed = style.backdrop == Backdrop::Dimmed, .size = style.size});
}

void QELLayer::loadQELManager(std::string_view layoutFile, Size size) {
    // A copy, so that this layer's size and responder do not end up in the defaults that all
    // layers share.
    QELLoadingSettings settings = getDefaultQelSetting();
    settings.referenceSize = size;
    // Button names are thereby put to this layer's getHandleForSelector before the added selectors
    // are searched.
    settings.responder = this;
    layoutFile_ = layoutFile;
    widget_ = std::make_unique<QELWidget>(cachedLayout(fileNameOf(layoutFile)), std::move(settings));
}

void QELLayer::attachLayout() {
    // Needs the widget that `init` builds; `initialize` alone does not make one.
    widget_->moveRootsInto(*this);
}

// Replaces the first %d only, without padding: in "tab_%d" it stands at 4, so index 12 gives
// "tab_12".
std::string QELLayer::indexedName(std::string_view format, int index) {
    constexpr std::string_view kPlaceholder = "%d";
    std::string name(format);
    const size_t at = name.find(kPlaceholder);
    if (at == std::string::npos) logFatal("The node name \"{}\" has no %d for its index", format);
    return name.replace(at, kPlaceholder.size(), std::to_string(index));
}

Node* QELLayer::lookUp(std::string_view name) const {
    // Before `init`, or after `initialize` alone, there is no widget and any name counts as
    // absent.
    return widget_ ? widget_->getNode(name) : nullptr;
}

void QELLayer::reportMissingNode(std::string_view name, const std::type_info& type) const {
    // The name is looked up again without a type, which tells a node of the wrong class from one
    // that is absent.
    if (const Node* other = lookUp(name)) {
        logFatal("\"{}\" of the layout {} is a {}, not a {}", name, layoutFile_, typeName(typeid(*other)),
                 typeName(type));
    }
    logFatal("The layout {} has no \"{}\"", layoutFile_, name);
}

Node& QELLayer::detachAndClone(std::string_view name) {
    Node* original = widget_->detachAndClone(name);
    // The report does not return, so the pointer below is not null.
    if (!original) reportMissingNode(name, typeid(Node));
    return *original;
}

void QELLayer::setLabel(std::string_view name, std::string_view text) {
    setLabel(name, LocalizedText::createWithoutTranslating(std::string(text)));
}

void QELLayer::setLabel(std::string_view name, const LocalizedText& text) {
    // The cast gives null both for an absent node and for one that is not a label.
    if (auto* label = findNode<Label>(name)) label->setString(text);
}

// The empty handler makes an incomplete selector, so QELLoadingSettings::getSelector goes on to
// the selectors added by name. An override that returns a handler takes precedence over those.
Handler QELLayer::getHandleForSelector(std::string_view /*name*/) {
    return {};
}

Handler QELLayer::select(std::string_view name, std::initializer_list<Binding> table, Handler otherwise) {
    // The first row with the name wins, and its handler is returned even if it is empty;
    // `otherwise` serves only names without a row.
    for (const auto& [selector, handler] : table) {
        if (selector == name) return handler;
    }
    return otherwise;
}
