/*
 * Leads the player through four tabs in the order of `ChangeAvatarType`, whose values index the
 * categories, the chosen items and the layout's tabs alike. Opening a tab loads its chosen index
 * into the selection and redraws everything; browsing writes the selection back and redraws only
 * what changed. The look is built afresh from the chosen ids each time. The last confirmation
 * passes the model and the ids to the callback while the closet fades out.
 */
#include "avatar/creation/AvatarCreateMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "Base/animation/AnimationController.h"
#include "Base/content/GameProfile.h"
#include "Base/hud/MainLayer.h"
#include "Base/layout/QELDeviceInfo.h"
#include "Base/localization/LocalizedText.h"
#include "Base/values/ValueAccessors.h"
#include "avatar/looks/CharacterBackgroundProfile.h"
#include "avatar/looks/PlayerLook.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Menu.h"
#include "platform/bridge/IosFunctions.h"
#include "shell/model/Model.h"
#include "shell/state/PlayerState.h"

using namespace engine;
using enum ChangeAvatarType;

namespace {

// What sets one tab apart. The prefix begins the names of its nodes, such as "hairTab" and
// "hairActiveImage", the word completes the heading, and the zoom is the factor for the model.
struct Category {
    std::string_view imagePrefix;
    std::string_view word;
    float zoom;
};

/// By `ChangeAvatarType`.
constexpr Category kCategories[] = {
    {"skin", "face", 1.9f}, {"hair", "hair", 1.5f}, {"clothes", "outfit", 1}, {"background", "background", 1}};

constexpr float kTabZoomDuration = 0.2f;
constexpr float kTabMoveDuration = 0.18f;
constexpr float kTabSwell = 1.2f;

constexpr float kSmileDelay = 0.3f;
constexpr float kSmileDuration = 1;
constexpr float kFadeOutDuration = 0.4f;

const Category& categoryOf(ChangeAvatarType type) {
    return kCategories[static_cast<int>(type)];
}

}  // namespace

AvatarCreateMenu* AvatarCreateMenu::create(OnCreated onCreated) {
    return createObjectFunction<AvatarCreateMenu>(std::move(onCreated));
}

bool AvatarCreateMenu::init(OnCreated onCreated) {
    // The choices have to be read before anything below, because `chosenItems` indexes the lists
    // without a check.
    if (!initBaseCloset(MainLayer::getSafeAreaSize()) || !readChoices()) return false;
    onCreated_ = std::move(onCreated);

    setInitialPlayerLook(*chosenItems().createLook());
    // Runs before the panel can be moved, as it records the expanded positions from where the
    // nodes stand.
    prepareLayout();
    openAvatarType(Skin);
    setCascadeOpacityEnabled(true);
    return true;
}

bool AvatarCreateMenu::readChoices() {
    const ValueMap& choices = valueMapForKey(PlayerState::getParameters(), "ftueLooks");
    for (const Value& entry : valueVectorForKey(choices, "skins")) {
        faceIds_.push_back(intForKey(entry.asValueMap(), "skinId"));
        // Added in step with the face, so one index serves both lists.
        hairstyleIdsByFace_.push_back(getIntVectorFromValueVector(valueVectorForKey(entry.asValueMap(), "hairIds")));
    }
    outfitIds_ = getIntVectorFromValueVector(valueVectorForKey(choices, "clothes"));
    backgroundIds_ = getIntVectorFromValueVector(valueVectorForKey(choices, "backgrounds"));

    // The chosen indexes start at 0, so each list needs at least one entry, and so does the
    // hairstyle list of each face.
    return !faceIds_.empty() && !outfitIds_.empty() && !backgroundIds_.empty() &&
           std::ranges::none_of(hairstyleIdsByFace_, &std::vector<int>::empty);
}

void AvatarCreateMenu::prepareLayout() {
    Node& background = node("background");
    // Fits the picture to the height of the device: one 1000 high on a device 2000 high is scaled
    // by 2.
    background.setScale(QELDeviceInfo::getDeviceSize().height / background.getContentSize().height);
    node("avatar_overlay").setPositionY(IosFunctions::getMaxSafeAreaMargin());

    const auto at = [this](std::string_view name) { return node(name).getPosition(); };
    expandedPositions_ = {at("description"), at("confirmNode"), at("dotsHolder")};
    collapsedPositions_ = {at("descriptionBgLowerPosition"), at("confirmNodeUpPosition"), at("dotsNodeUpPosition")};
}

Handler AvatarCreateMenu::getHandleForSelector(std::string_view name) {
    return select(name,
                  {{"tabSelected", &AvatarCreateMenu::tabSelected},
                   {"collapseArrowButtonClicked", &AvatarCreateMenu::collapseArrowClicked},
                   {"exitButtonClicked", &AvatarCreateMenu::exitMenu}},
                  BaseClosetMenu::getHandleForSelector(name));
}

void AvatarCreateMenu::onEnter() {
    BaseClosetMenu::onEnter();
    postNotification(kNotificationAvatarCreateMenuOpen, this);
}

void AvatarCreateMenu::onExit() {
    BaseClosetMenu::onExit();
    postNotification(kNotificationAvatarCreateMenuClosed);
}

// What is chosen

const std::vector<int>& AvatarCreateMenu::idsOf(ChangeAvatarType type) const {
    switch (type) {
        case Skin: return faceIds_;
        // The list depends on the chosen face, so a hairstyle index means something only together
        // with that face.
        case Hairstyle: return hairstyleIdsByFace_[chosenIndexes_[static_cast<int>(Skin)]];
        case Outfit: return outfitIds_;
        case Background: break;
    }
    return backgroundIds_;
}

int AvatarCreateMenu::chosenId(ChangeAvatarType type) const {
    return idsOf(type)[chosenIndexes_[static_cast<int>(type)]];
}

AvatarItems AvatarCreateMenu::chosenItems() const {
    return {chosenId(Skin), chosenId(Hairstyle), chosenId(Outfit), chosenId(Background)};
}

// Tabs

void AvatarCreateMenu::tabSelected(MenuItem& tab) {
    // The layout gives each tab its `ChangeAvatarType` value as a tag.
    const auto type = static_cast<ChangeAvatarType>(tab.getTag());
    if (type == openType_) return;
    zoomAnimates_ = true;
    openAvatarType(type);
}

void AvatarCreateMenu::openAvatarType(ChangeAvatarType type) {
    openType_ = type;
    // Browsing picks up at the item chosen earlier in this tab, not at the first one.
    selectionIndex_ = chosenIndex(type);
    setLabel("confirmLabel", LocalizedText::createAndTranslate(type == Background ? "CREATE AVATAR" : "CONFIRM"));
    setAppearance();
}

void AvatarCreateMenu::setAppearance() {
    showBackground();
    resetModelsLook();
    zoomAndPosition();
    updateTabs();
    showDescription();
    showDots(std::ssize(idsOf(openType_)), "ftue_wardrobe_cell_indicator.webp",
             "ftue_wardrobe_cell_indicator_active.webp");
}

void AvatarCreateMenu::zoomAndPosition() {
    const Zoom zoom = getZoom(categoryOf(openType_).zoom, static_cast<int>(openType_));
    const auto unblock = [this] { setTouchEnabledOnScreen(true); };

    if (selectionShown_) {
        if (!isZoomedTo(zoom)) animateZoomAfterSelection(zoom, unblock);
    } else if (std::exchange(zoomAnimates_, false)) {
        // Comes from a tap on a tab. The exchange clears the flag as it reads it, so one tap
        // animates one zoom.
        animateZoom(zoom, /*wait=*/0, kTabZoomDuration, unblock);
    } else {
        setZoom(zoom);
    }
}

void AvatarCreateMenu::updateTabs() {
    const Category& open = categoryOf(openType_);
    for (const Category& category : kCategories) {
        // Comparing addresses works because both references point into `kCategories` itself, not
        // to copies.
        node(fmt::format("{}ActiveImage", category.imagePrefix)).setVisible(&category == &open);
    }

    Menu& tabs = node<Menu>("tabMenu");
    // The tabs stay off for the 0.18 seconds that the highlight travels, so that a second tap
    // cannot start another move halfway.
    tabs.setEnabled(false);
    tabs.runAction(sequence(delay(kTabMoveDuration), call([&tabs] { tabs.setEnabled(true); })));

    Node& highlight = node("selectedTab");
    // Only x comes from the tab; the highlight keeps its own height.
    const Vec2 target(node(fmt::format("{}Tab", open.imagePrefix)).getPositionX(), highlight.getPositionY());
    AnimationController::animateMoveWithScaleUpAndDown(highlight, target, kTabSwell, kTabMoveDuration);

    setLabel("categoryName", LocalizedText::createAndTranslate(fmt::format("Choose your {}!", open.word)));
}

// Browsing

void AvatarCreateMenu::selectLook(int step) {
    stepSelection(step, std::ssize(idsOf(openType_)));
    // Stored before anything is redrawn, since the description, the background and the model all
    // read the chosen index.
    chosenIndex(openType_) = selectionIndex_;
    showDescription();
    if (openType_ == Background) return showBackground();

    // The swap comes first, because `dressModel` dresses whichever model is current when it runs.
    swapModels();
    dressModel();
    animateModelNodes(step);
}

void AvatarCreateMenu::dressModel() {
    // Has to come before the look is built: index 4, kept from a face with five hairstyles, would
    // run past the end of a list of three.
    if (openType_ == Skin) chosenIndex(Hairstyle) = 0;  // Each face has hairstyles of its own.
    currentModel().setLook(*chosenItems().createLook());
}

void AvatarCreateMenu::showBackground() {
    // An id without a profile leaves the previous picture in place.
    if (const auto* background = GameProfile::get().getProfile(chosenId(Background), tables::kCharacterBackgrounds)) {
        node<Sprite>("background").setTexture(background->imageName);
    }
}

void AvatarCreateMenu::showDescription() {
    const auto* item = GameProfile::get().getLookProfileForIdForAvatar(openType_, chosenId(openType_));
    setLabel("outfitDescription", item ? item->getDescription() : "");
}

void AvatarCreateMenu::collapseArrowClicked() {
    // The turn is relative, so two taps add up to 360 degrees and the arrow points as it did
    // before.
    node("collapseArrowButton").runAction(rotateBy(kPanelMoveDuration, 180));
    collapsed_ = !collapsed_;

    const PanelPositions& target = collapsed_ ? collapsedPositions_ : expandedPositions_;
    slidePanel(node("descriptionNode"), target.description);
    slideWithPanel(node("confirmNode"), target.confirm);
    slideWithPanel(node("dotsHolder"), target.dots);
}

// Confirming

void AvatarCreateMenu::confirm() {
    // Makes `zoomAndPosition` take its path for a confirmed selection when the next tab opens.
    selectionShown_ = true;
    if (openType_ == Background) return finish();
    // Counts on the enumerators following the order of the tabs. Background, the last, has
    // returned above, so the value stays in range.
    openAvatarType(static_cast<ChangeAvatarType>(static_cast<int>(openType_) + 1));
}

void AvatarCreateMenu::finish() {
    // Touch goes off first, so that a second tap cannot confirm again during the 1.7 seconds (0.3
    // + 1 + 0.4) before the closet exits.
    disableTouch();
    animateFlash(node("flashNode"));

    // Opacity does not cascade into a model, so it fades by itself.
    Model& model = currentModel();
    runAction(sequence(delay(kSmileDelay), call([&model] { model.runAnimation("smile"); }), delay(kSmileDuration),
                       call([&model] { model.runAction(fadeTo(kFadeOutDuration, 0)); }), fadeTo(kFadeOutDuration, 0),
                       call([this] { exitMenu(); })));
    // Called at once, not after the actions above, so the receiver gets the model before it smiles
    // or fades. The closet is about to leave, so whatever the receiver wants to keep of the look
    // should be a copy.
    onCreated_(model, chosenItems());
}
