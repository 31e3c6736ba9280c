"""The back of an NPC's swipe card."""
from assets.kit import *
from assets.matching.art.cards import CARD, CARD_RADIUS

BAND = 250  # The coloured head of the card, behind the avatar and the name.
LEFT = 48


def ground(stem, start, end):
    width, height = CARD
    outline = rect(0, 0, width, height, CREAM, CARD_RADIUS)
    band = path(f"M0 0H{width}V{BAND - 24}Q{width / 2} {BAND + 24} 0 {BAND - 24}Z", linear(start, end, to=(1, 1)))
    stars = group(sparkles((620, 52, 36), (576, 30, 16), color=WHITE), opacity=0.7)
    return picture(f"profile_card_back_{stem}.webp", Drawing(width, height, outline, clipped(outline, band), stars))


PLAIN = ground("overlay", "#FFD9C7", "#FFC2D1")
for stem, colors in {"overlay_special": ("#FFE9B0", GOLD), "cv_frenzy": ("#FFE9B0", PEACH), "cv_purple": (VIOLET, "#5B32C4"),
                     "cv_blue": (SKY, "#2D6CD6"), "cv_hot": (PEACH, CORAL), "cv_ai_legacy": (TEAL, "#0E7F86"),
                     "cv_ai_new": (SKY, VIOLET)}.items():
    ground(stem, *colors)

FLIP = button_pictures((260, 76), BLUSH, stem="profile_card_read_more_back")
button_pictures((260, 76), GOLD, stem="profile_card_read_more_back_special")
for suffix, color in (("", WHITE), ("_special", INK)):
    picture(f"profile_card_read_more_icon{suffix}.webp", Drawing(32, 32, glyph("refresh", 16, 16, 32, color)))
picture("profile_card_back_qoute_special.webp", Drawing(56, 56, glyph("quote", 28, 28, 56, GOLD)))


def trait_mark(suffix, glyph_name, color):
    return picture(f"profile_card_back_trait{suffix}.webp",
                   Drawing(44, 44, circle(22, 22, 22, CREAM), circle(22, 22, 18, color), glyph(glyph_name, 22, 22, 22)))


SHARED = trait_mark("", "check", GREEN)
trait_mark("_special", "lock", INK_SOFT)
trait_mark("_special_match", "star", GOLD)


def trait_button(i, *children, color=INK, **keys):
    return touch_area(f"traitButton_{i}", "traitClicked", sprite(f"traitImage_{i}", glyph_picture("star", 112), at=(MID, MID + 24)),
                      label(f"label_{i}", font=BOLD, font_size=SMALL, color=color, size=(FULL, 40), at=(MID, 20)), *children,
                      size=(190, 170), tag=i, **keys)


def trait_slot(i):
    button_ = trait_button(i, sprite(f"icon_{i}", SHARED, at=(MID + 46, MID - 10)), at=(0, 0))
    return menu(f"traitMenu_{i}", button_, size=0, at=(FULL * (0.18 + 0.32 * i), MID), anchor="bottom_left")


def caption(text, y, name=None):
    return label(name, text, font=BOLD, font_size=SMALL, color=CORAL, align="left", anchor="left", size=(400, 40), at=(LEFT, y))


PARAGRAPH = {"align": "left", "anchor": "top_left"}

layout("NPCMenuShort", node(
    "rootNode", shadow(opacity=150), sprite("background", PLAIN),
    node(None, disc(None, 176, color=WHITE), node("avatarPlaceholder", size=160),
         disc(None, 44, color=WHITE, at=(FULL - 22, 22)), disc("onlineStatus", 30, color=WHITE, at=(FULL - 22, 22)),
         size=176, at=(LEFT + 84, FULL - 122)),
    heading("nameLabel", color=WHITE, font_size=50, align="left", anchor="left", size=(390, 130), at=(250, FULL - 122)),
    icon("quotationSprite", "quote", 56, at=(LEFT + 26, FULL - 312)),
    label("favoriteQuoteLabel", font=ITALIC, size=(FULL - 2 * LEFT - 76, 126), at=(LEFT + 76, FULL - 268), **PARAGRAPH),
    caption("MY TRAITS", 574, "traitsCaption"),
    node("traitsNode", [trait_slot(i) for i in range(3)], size=(FULL - 2 * LEFT, 170), at=(MID, 460)),
    caption("ABOUT ME", 334),
    label("aboutMeDescription", font_size=28, color=INK_SOFT, valign="top", size=(FULL - 2 * LEFT, 164), at=(LEFT, 308), **PARAGRAPH),
    node("zodiacNode", sprite("zodiacSprite", at=(32, MID)),
         label("zodiacName", font=BOLD, font_size=SMALL, align="left", anchor="left", size=(220, 40), at=(80, MID)),
         size=(300, 64), anchor="left", at=(LEFT, 82)),
    node("readMoreNode", menu("readMoreMenu", image_button(
        "readMoreButton", "flipCardClicked", **FLIP)),
         sprite("readMoreBack", "profile_card_read_more_icon_special.webp", at=(50, MID + 3)),
         label("readMoreLabel", "Flip back", font=BOLD, font_size=SMALL, color=WHITE, size=(160, 44), at=(MID + 22, MID + 3)),
         size=FLIP["size"], anchor="right", at=(FULL - 40, 80)),
    size=CARD))
