/*
 * Dresses one reusable card for an NPC and turns it over to a short profile. setCardAppearance
 * stores the profile first, because the helpers read it, then puts the card front up and fills in
 * pictures, texts, tags, flag and badge from the NPC's category and discount. The back is built at
 * the first flip and thrown away whenever the card is dressed again. Both sides turn in parallel,
 * and the end of the front's turn unblocks touches. For a grid, resizeCardWithMultiplier works on
 * a card that is already dressed.
 */
#include "matching/cards/MatchNPCCard.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "Base/animation/AnimationController.h"
#include "Base/layout/TextColors.h"
#include "Base/localization/LanguageProfile.h"
#include "Base/localization/LocalizationController.h"
#include "Base/localization/LocalizedText.h"
#include "Base/nodes/NodeLayout.h"
#include "Base/nodes/NodeTree.h"
#include "Base/nodes/ShaderEffects.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "engine/text/LabelTTF.h"
#include "matching/cards/CardArt.h"
#include "matching/deck/MatchController.h"
#include "npcs/profile/NPCProfileMenuShort.h"
#include "npcs/records/NPCProfile.h"
#include "store/frenzy/FrenzyOfferController.h"

using namespace engine;

namespace {

constexpr float kQuarterTurnDuration = 0.4f;
constexpr int kBackZOrder = 2;

constexpr int kHotIndicatorCount = 3;
constexpr Vec2 kSeasonalMoreInfoOffset{-8, 6};
constexpr float kSmallPrintScale = 1.5f;
constexpr std::size_t kLongestShortQuote = 30;
constexpr std::string_view kEllipsis = "...";

constexpr float kTagRowHeight = 66;
constexpr float kTagRowMargin = 22;
constexpr float kTagGap = 12;
constexpr Size kTagPadding{32, 16};
constexpr float kTagFontSize = 23;
constexpr float kTagTextHeight = 32;
/// The smallest that a tag's text is drawn on the screen, however small its card.
constexpr float kSmallestTagFontSize = 26;

constexpr float kBadgePadding = 20;
constexpr float kLongestBadgeText = 240;
constexpr float kFlagGap = 8;

/// A pill that fits its text, anchored at its left end, its text `scale` times the tags' size. Null when its picture
/// is missing.
Node* createTag(const std::string& text, Color3B color, float maxTextWidth, float scale) {
    NineSliceSprite* pill = NineSliceSprite::create("tag_background.webp");
    if (!pill) return nullptr;

    // A width of 0 lets the label take the text's natural width, which is then compared with the
    // limit. Only a longer text gets a fixed width, into which it shrinks.
    Label* label = createLabelTTF(LocalizedText::createAndTranslate(text), "NotoSans-SemiBold",
                                  QELLayer::scaled(kTagFontSize * scale), {0, QELLayer::scaled(kTagTextHeight * scale)},
                                  TextHAlignment::Center, TextVAlignment::Center);
    label->setTextColor(DEFAULT_DARK_TEXT_COLOR4B);
    label->setOverflow(TextOverflow::Shrink);
    if (label->getContentSize().width > maxTextWidth) label->setDimensions(maxTextWidth, label->getDimensions().height);

    pill->setCascadeOpacityEnabled(true);
    pill->setColor(color);
    // The side padding grows with the text, while the padding above and below keeps its size.
    pill->setContentSize(label->getContentSize() +
                         QELLayer::scaled(Size{kTagPadding.width * scale, kTagPadding.height}));
    pill->setAnchorPoint(anchor::kLeft);
    label->setPosition(pill->getContentSize().center());
    pill->addChild(label);
    return pill;
}

}  // namespace

MatchNPCCard* MatchNPCCard::create(MatchCardLocation location, Hint hint) {
    return createObjectFunction<MatchNPCCard>(location, hint);
}

bool MatchNPCCard::init(MatchCardLocation location, Hint hint) {
    if (!initCard("MatchNPCCard.plist", "NPCNode")) return false;
    location_ = location;
    setVisible(false);

    node("tapToViewNode").setVisible(hint == Hint::TapToView);
    node("readMoreNode").setVisible(hint == Hint::ReadMore);
    // Remembered from the layout so that the seasonal offset is added to the same base at each
    // dressing and does not pile up.
    moreInfoPosition_ = node("moreInfoNode").getPosition();
    // Makes room for the row of tags below the name.
    if (MatchController::get().npcTagsEnabled) moveNodeByOffset(node("characterName"), 0, scaled(kTagRowHeight));

    badgeBackground_ = NineSliceSprite::create();
    node("badgeBgHolder").addChild(badgeBackground_);

    const LanguageProfile* language = LocalizationController::get().getLanguageProfile();
    showLocalizationFlag_ = language && language->languageCode != LocalizationController::defaultLanguageCode;
    return true;
}

// The front

void MatchNPCCard::setCardAppearance(const NPCProfile& npc) {
    // The card keeps a pointer and no copy, so the profile has to outlive its use here, including
    // later flips and refreshes.
    profile = &npc;
    resetCardState();
    setNPCAppearance();
    setLocalizationFlagAppearance();

    const NPCCategory category = MatchController::get().getNPCCategory(npc);
    const bool seasonal = category == NPCCategory::Seasonal;
    const bool discounted = FrenzyOfferController::get().isDiscountActiveForSpecificNPC(npc.profileId);
    const CardArt art = CardArt::forNPC(npc, category, discounted);
    setCardOverlays(art, discounted);
    setBadgeAppearance(art);
    node("moreInfoNode")
        .setPosition(moreInfoPosition_ + (seasonal && !discounted ? scaled(kSeasonalMoreInfoOffset) : Vec2{}));
    setTimeLimitedSticker(npc.isNPCTimeLimited(), seasonal);
}

void MatchNPCCard::resetCardState() {
    Node& front = node("NPCNode");
    // Stopping a flip halfway also drops its closing step, which would leave touches blocked. That
    // step is therefore run by hand.
    if (front.getNumberOfRunningActions() > 0) {
        front.stopAllActions();
        finishFlip();
    }
    isCardFront = true;
    resetNPCProfileMenu();
    front.setRotationY(0);
    front.setVisible(true);
    setVisible(true);
    for (const char* name : {"rightOverlay", "leftOverlay", "shadow_selected"}) {
        node(name).stopAllActions();
        node(name).setOpacity(0);
    }
}

void MatchNPCCard::setNPCAppearance() {
    pictureFileName = profile->getProfilePictureFileName();
    node<Sprite>("characterProfilePicture").setTexture(pictureFileName);
    setLabel("characterName", profile->name);
    setLabel("characterDescription", profile->quote);

    const bool showsTags = MatchController::get().npcTagsEnabled;
    node("hotnessNode").setVisible(!showsTags);
    node("npcTagsNode").setVisible(showsTags);
    if (showsTags) setNPCTags();
    // A hotness of 2 shows indicators 0 and 1 and hides 2.
    for (int i = 0; i < kHotIndicatorCount; ++i) node("hot_indicator_%d", i).setVisible(profile->hotness > i);
}

void MatchNPCCard::setNPCTags() {
    Node& row = node("npcTagsNode");
    row.removeAllChildren();
    // The old tags are gone by now, so an NPC without tags gets an empty row, and the division by
    // the count below is not reached.
    if (profile->tags.empty()) return;

    // Full size, every tag shares the row, its text shrunk where it would not fit; on a smaller card the text keeps
    // its readable size, and the row holds the tags that fit whole.
    const bool enlarged = tagScale_ > 1;
    const auto count = static_cast<float>(profile->tags.size());
    // Three tags need 12 * 2 + 2 * 22 + 32 * 3 = 164 before scaling. A row of 564 then leaves 400
    // for text, about 133 for each tag.
    const float spacing = kTagGap * (count - 1) + 2 * kTagRowMargin + kTagPadding.width * count;
    const float maxTextWidth =
        enlarged ? row.getContentSize().width : (row.getContentSize().width - scaled(spacing)) / count;
    const float end = row.getContentSize().width - scaled(kTagRowMargin);

    float x = scaled(kTagRowMargin);
    for (const auto& [colorKey, text] : profile->tags) {
        Node* tag = createTag(text, MatchController::get().getNpcTagColor(colorKey), maxTextWidth, tagScale_);
        if (!tag) continue;
        // Stops at the first tag that does not fit; a shorter one further on is not tried, so the
        // tags shown keep the order of the profile.
        if (enlarged && x + tag->getContentSize().width > end) break;
        tag->setPosition(x, row.getContentSize().height / 2);
        row.addChild(tag);
        x += tag->getContentSize().width + scaled(kTagGap);
    }
}

void MatchNPCCard::setLocalizationFlagAppearance() {
    node("localizationFlagHolder").setVisible(showLocalizationFlag_);
    if (showLocalizationFlag_) {
        // An NPC that lists no languages gets the flag of the default language, any other the flag
        // of the player's language.
        const LanguageProfile* language =
            profile->supportedLanguages.empty()
                ? LocalizationController::getLanguageProfile(LocalizationController::defaultLanguageCode)
                : LocalizationController::get().getLanguageProfile();
        if (language) node<Sprite>("localizationFlag").setTexture(language->badgeImageName);
    }
    adjustBadgePositionForLocalizationFlag();
}

void MatchNPCCard::adjustBadgePositionForLocalizationFlag() {
    const Node& flag = node("localizationFlagHolder");
    // The bounding box includes the flag's scale, so this has to run again after the flag is
    // resized. A flag 40 wide at x = 10 puts the badge at 58; enlarged to 60 wide, at 78, before
    // scaling.
    const float flagRoom = showLocalizationFlag_ ? flag.getBoundingBox().size.width + scaled(kFlagGap) : 0;
    node("badgeNode").setPositionX(flag.getPositionX() + flagRoom);
}

void MatchNPCCard::setCardOverlays(const CardArt& art, bool discounted) {
    node<Sprite>("descriptionOverlay").setTexture(art.descriptionOverlay);
    node<Sprite>("readMoreBackground").setTexture(art.readMoreBackground);

    const FrenzyOfferController& frenzy = FrenzyOfferController::get();
    // Listens even when this NPC has no discount at the moment, since a refresh may bring one.
    if (frenzy.enabled && frenzy.isDiscountAvailableForSpecificNPCs()) {
        addObserver(kNotificationFrenzyUIRefresh, &MatchNPCCard::onFrenzyUIRefresh);
    }
    node("frenzyTag").setVisible(discounted);
    if (discounted)
        setLabel("frenzyPercentageLabel", LocalizedText::createFromInteger(frenzy.discountPercent, {}, "%"));
}

void MatchNPCCard::setBadgeAppearance(const CardArt& art) {
    Node& badge = node("badgeNode");
    badge.setVisible(!art.badgeBackground.empty());
    if (!badge.isVisible()) return;

    Label& label = node<Label>("badgeLabel");
    const LocalizedText text = LocalizedText::createAndTranslate(art.badgeText);
    // The width is taken from a clone carrying the new text and is cut off at the longest allowed.
    // A text 100 wide gets a room of 140 with its middle at 70, one of 300 is held to 240 and gets
    // 280.
    const float textWidth = std::min(scaled(kLongestBadgeText), cloneLabelTTF(label, text)->getContentSize().width);
    const float textRoom = textWidth + 2 * scaled(kBadgePadding);
    label.setDimensions(textWidth, label.getDimensions().height);
    label.setString(text);
    label.setPositionX(textRoom / 2);

    const float width = placeBadgeIcon(art, textRoom);
    badgeBackground_->setTexture(art.badgeBackground);
    badgeBackground_->setAnchorPoint(anchor::kBottomLeft);
    // Dividing the size and then scaling by the same factor leaves the drawn size unchanged but
    // enlarges the corners, which a nine-slice picture does not stretch. With a factor of 2, a
    // width of 190 is set as 95 and drawn as 190.
    badgeBackground_->setContentSize(Size{width, badge.getContentSize().height} / ipadRetinaScaleFactor);
    badgeBackground_->setScale(ipadRetinaScaleFactor);
    setContentWidth(node("badgeBgHolder"), width);
    setContentWidth(badge, width);
}

float MatchNPCCard::placeBadgeIcon(const CardArt& art, float textRoom) {
    Sprite& icon = node<Sprite>("badgeIcon");
    icon.setVisible(!art.badgeIcon.empty());
    if (!icon.isVisible()) return textRoom;

    icon.setTexture(art.badgeIcon);
    // Next to a text the icon follows the text's right padding and gets another padding after it:
    // a room of 140 and an icon 30 wide end at 170, and the badge is 190 wide. Alone, with a text
    // width of 0, the room is just the two paddings, 40, so the badge is 70 wide with the icon
    // centred at 35.
    const float iconEnd = textRoom + icon.getBoundingBox().size.width;
    const bool isAlone = art.badgeText.empty();
    icon.setAnchorPoint(isAlone ? anchor::kCenter : anchor::kRight);
    icon.setPositionX(isAlone ? iconEnd / 2 : iconEnd);
    return isAlone ? iconEnd : iconEnd + scaled(kBadgePadding);
}

void MatchNPCCard::setTimeLimitedSticker(bool visible, bool seasonal) {
    Sprite& sticker = node<Sprite>("timeLimitedSticker");
    const std::string picture = seasonal ? "seasonal_badge_1.webp" : profile->roundBadgeName;
    // The picture is loaded only for a sticker that is wanted, and one that fails to load hides
    // the sticker.
    sticker.setVisible(visible && !picture.empty() && sticker.setTexture(picture));
}

void MatchNPCCard::onFrenzyUIRefresh() {
    if (!profile) return;
    // Dressing makes the card visible, so the earlier state is put back afterwards.
    const bool wasVisible = isVisible();
    setCardAppearance(*profile);
    setVisible(wasVisible);
}

void MatchNPCCard::makeCharacterGrayscale() {
    toggleGrayscaleShader(node("characterProfilePicture"), true);
}

// In a grid

std::string MatchNPCCard::shortenQuote(const std::string& quote) {
    // Counts code points rather than bytes, so that no character is cut in two. Invalid bytes are
    // replaced first, because the conversion throws on them.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(quote));
    if (characters.size() <= kLongestShortQuote) return quote;

    characters.resize(kLongestShortQuote - kEllipsis.size());
    // Goes back to the last space within the first 27 characters: with that space at index 22, 22
    // characters remain. Without a space, rfind gives the largest value and all 27 are kept. Full
    // stops at the end are then dropped, so that they do not run into the ellipsis.
    characters.resize(std::min(characters.rfind(U' '), characters.size()));
    while (characters.ends_with(U'.')) characters.pop_back();
    return utf8::utf32to8(characters).append(kEllipsis);
}

void MatchNPCCard::resizeCardWithMultiplier(float factor) {
    // The factors multiply what is already set, so a second call adds to the first. With a factor
    // of 0.5, small print enlarged by 1.5 ends at 0.75 of its former size.
    setScale(getScale() * factor);
    for (const char* name : {"hotnessNode", "frenzyTag", "moreInfoNode", "localizationFlagHolder", "badgeNode"}) {
        node(name).setScale(node(name).getScale() * kSmallPrintScale);
    }
    Label& quote = node<Label>("characterDescription");
    quote.setFontSize(quote.getFontSize() * kSmallPrintScale);
    // At a card scale of 0.5 the text would be drawn at 11.5, so it is enlarged by 26 / 11.5,
    // about 2.26, to reach 26 again.
    tagScale_ = std::max(1.f, kSmallestTagFontSize / (kTagFontSize * getScale()));
    if (MatchController::get().npcTagsEnabled && profile && !profile->tags.empty() && tagScale_ > 1) {
        // The taller tags grow upward from the row's foot, above the quote, and lift the name and the eye with them.
        const float growth = scaled(kTagTextHeight * (tagScale_ - 1));
        // Tags are centred in the row and grow both ways, so half the growth keeps their foot in
        // place.
        moveNodeByOffset(node("npcTagsNode"), 0, growth / 2);
        moveNodeByOffset(node("characterName"), 0, growth);
        // The remembered position moves too, or the next dressing would put the node back down.
        moreInfoPosition_.y += growth;
        moveNodeByOffset(node("moreInfoNode"), 0, growth);
        setNPCTags();
    }
    setLabel("characterDescription", shortenQuote(quote.getString()));
    adjustBadgePositionForLocalizationFlag();
}

// The back

void MatchNPCCard::animateFlipCard() {
    // The back is kept for later flips. If it cannot be built, the card stays as it is and touches
    // are not blocked. A profile must have been set before.
    if (!profileMenu_) {
        profileMenu_ = NPCProfileMenuShort::create(*profile, getContentSize(), location_);
        if (!profileMenu_) return;
        addChild(profileMenu_, kBackZOrder);
    }
    // Once there is a back, the notification can turn the card too, until resetNPCProfileMenu
    // stops listening.
    addObserver(kNotificationFlipCard, &MatchNPCCard::animateFlipCard);
    setTouchEnabledOnScreen(false);
    // Counts as read when turning to the back, not on the way to the front.
    if (isCardFront) MatchState::get().profileRead(profile->profileId);

    const int turn = isCardFront ? 1 : -1;
    flipFront(turn);
    flipBack(turn);
    isCardFront = !isCardFront;
}

void MatchNPCCard::flipFront(int turn) {
    Node& front = node("NPCNode");
    setGlobalZOrderRecursive(&front, kLiftedGlobalZOrder);
    front.runAction(AnimationController::getPerspectiveFlipAnimation(front, kQuarterTurnDuration, turn, {},
                                                                     [this] { finishFlip(); }));
}

void MatchNPCCard::flipBack(int turn) {
    NPCProfileMenuShort* back = profileMenu_;
    back->node<Menu>("readMoreMenu").setEnabled(false);
    setGlobalZOrderRecursive(back, kLiftedGlobalZOrder);

    // At the half turn, the back accepts touches only if it is the side now showing. Its menu
    // waits for the end of the turn.
    const auto halfway = [back] { back->setTouchEnabled(back->isVisible()); };
    const auto finish = [this, back] {
        back->node<Menu>("readMoreMenu").setEnabled(true);
        setGlobalZOrderRecursive(back, initialGlobalZOrder);
    };
    back->runAction(
        AnimationController::getPerspectiveFlipAnimation(*back, kQuarterTurnDuration, turn, halfway, finish));
}

void MatchNPCCard::finishFlip() {
    setTouchEnabledOnScreen(true);
    setGlobalZOrderRecursive(&node("NPCNode"), initialGlobalZOrder);
}

void MatchNPCCard::resetNPCProfileMenu() {
    removeObserver(kNotificationFlipCard);
    // The member is cleared before the menu leaves, so nothing that exitMenu sets off can reach
    // the old back through it. The next flip builds one for the current profile.
    if (profileMenu_) std::exchange(profileMenu_, nullptr)->exitMenu();
}
