"""The first-time flow: its frame, the five steps inside it, and the screens before and after them."""
import math

from assets.avatar.wardrobe import PHOTO_RADIUS, PHOTO_SIDE
from assets.kit import *
from assets.store.art.gift_box import BOX
from assets.store.layouts.gifts import STANDARD

STEPS = 5
TOP_BAR, BOTTOM_BAR = 110, 170
TITLES_HEIGHT = 170
HANGING = {"at": (MID, FULL), "anchor": "top"}
FROM_CORNER = {"at": (0, 0), "anchor": "bottom_left"}

GLOW = picture("ftue_glow.webp", Drawing(256, 256, circle(128, 128, 128, radial((WHITE, 1), (WHITE, 0)))))


def glow(color, diameter, opacity, **keys):
    return sprite(None, GLOW, color=color, scale=diameter / 256, opacity=opacity, **keys)


def progress_segment(index):
    pitch = (SCREEN_WIDTH - 2 * MARGIN + 10) / STEPS
    return node(None, panel(None, color=PLUM_LINE, radius=5),
                panel(f"progressFill_{index}", color=CORAL, radius=5, visible=False),
                size=(pitch - 10, 12), at=(MID + (index - (STEPS - 1) / 2) * pitch, FULL - 76))


layout("FTUEMenu",
       backdrop(None), glow(VIOLET, 1100, 60, at=(FULL, FULL - 100)), glow(CORAL, 1100, 45, at=(0, 120)),
       [progress_segment(index) for index in range(STEPS)],
       node("scrollArea", size=(FULL, FULL - TOP_BAR - BOTTOM_BAR), at=(MID, BOTTOM_BAR), anchor="bottom"),
       button("continueButton", "continueButtonClicked", "Continue", size=(POPUP_WIDTH, 104), at=(MID, 96)))


def step(name, title, hint, *content, corner=None):
    """A title and a hint over the content. `corner` stands to the right of the title."""
    left = {"align": "left", "anchor": "left"}
    layout(name, node("rootNode",
                      heading(None, title, color=WHITE, font_size=50, size=(FULL - (220 if corner else 64), 72),
                              at=(MARGIN, FULL - 52), **left),
                      label(None, hint, color=LILAC, size=(FULL - 2 * MARGIN, 44), at=(MARGIN, FULL - 114), **left),
                      corner and node(None, corner, size=(140, 64), at=(FULL - MARGIN, FULL - 52), anchor="right"),
                      content))


def list_area(name, *children, width=FULL):
    return node(name, children, size=(width, FULL - TITLES_HEIGHT), at=(MID, 0), anchor="bottom")


SKIP = button("skipButton", "skipClicked", "Skip", style="dark", size=(140, 64), font_size=SMALL)

# Name.


def greeting():
    bubble = "M70 30H290A60 60 0 0 1 350 90V150A60 60 0 0 1 290 210H130L66 262 74 210A60 60 0 0 1 10 150V90A60 60 0 0 1 70 30Z"
    return picture("ftue_greeting.webp", Drawing(
        560, 400,
        group(path(bubble, linear(lighter(VIOLET, 0.15), VIOLET)), [circle(x, 120, 17, WHITE) for x in (120, 180, 240)],
              at=(540, 150), scale=(-0.82, 0.82)),
        group(path(bubble, CREAM), love_heart(180, 124, 124), at=(30, 20), rotate=-5),
        sparkles((470, 70, 56), (520, 124, 28), (150, 340, 36))))


step("FTUEChooseNameMenu", "Hello, you.", "What should your matches call you?",
     node(None, panel(None, color=CREAM, radius=POPUP_RADIUS),
          label("nameLabel", "Your name", font=BOLD, font_size=HEADING, align="left", size=(FULL - 170, 80),
                at=(40, MID), anchor="left"),
          icon_button("randomizeButton", "randomizeButtonClicked", "dice", side=84, ground=VIOLET, at=(FULL - 62, MID)),
          size=(POPUP_WIDTH, 124), at=(MID, FULL - 250)),
     label(None, "Type your own, or roll the dice.", color=LILAC, font_size=SMALL, size=(POPUP_WIDTH, 40),
           at=(MID, FULL - 352)),
     sprite(None, greeting(), at=(MID, MID - 170)))

# Avatar.

PHOTO_CELL = 212

picture("ftue_avatar_selected.webp", Drawing(
    PHOTO_SIDE, PHOTO_SIDE, rect(6, 6, 268, 268, "none", PHOTO_RADIUS - 6, stroke=CORAL, stroke_width=12),
    rect(14, 14, 252, 252, "none", PHOTO_RADIUS - 14, stroke=WHITE, stroke_width=5),
    circle(228, 228, 35, WHITE), circle(228, 228, 30, CORAL), glyph("check", 228, 228, 36)))

create_photo = picture("ftue_create_photo.webp", Drawing(
    PHOTO_SIDE, PHOTO_SIDE,
    rect(3, 3, 274, 274, PLUM_RAISED, PHOTO_RADIUS, stroke=LILAC, stroke_width=4, stroke_dasharray="14 11"),
    circle(140, 100, 54, linear(PEACH, CORAL)), glyph("plus", 140, 100, 60)))

step("FTUEChooseAvatarMenu", "Pick your photo", "Choose a look, or make one of your own.",
     list_area("photosArea",
               node("choosePhotoNode",
                    node("photosNode",
                         node("createPhotoCell", sprite("createPhoto", create_photo, scale=PHOTO_CELL / PHOTO_SIDE),
                              label(None, "Make your own", font=BOLD, font_size=SMALL, color=WHITE,
                                    size=(FULL - 50, 76), at=(MID, 50)),
                              size=PHOTO_CELL, at=(0, FULL), anchor="top_left"),
                         size=(FULL - 2 * MARGIN, FULL)))))


# Zodiac and genres.


def tile(name, width, height, selected, *extras):
    ground = ({"fill": blend(PLUM_RAISED, CORAL, 0.3), "stroke": CORAL, "stroke_width": 5} if selected else
              {"fill": PLUM_RAISED, "stroke": PLUM_LINE, "stroke_width": 2})
    return picture(name, Drawing(width, height, rect(3, 3, width - 6, height - 6, radius=30, **ground), extras))


# Narrow enough for three columns in the profile editor's picker as well as in the first-time step.
ZODIAC_TILE = (200, 196)
tile("zodiac_btn_selected.webp", *ZODIAC_TILE, True)
layout("ZodiacCell",
       menu(None, touch_area("zodiacCell", None, sprite(None, tile("zodiac_btn.webp", *ZODIAC_TILE, False), tag=10),
                             sprite("zodiacImage", at=(MID, FULL - 76)),
                             label("zodiacName", font=BOLD, font_size=SMALL, color=WHITE, size=(FULL - 40, 38),
                                   at=(MID, 36)),
                             size=(212, 196), anchor="top")))

# The code sets the grid 20 points to the right.
step("FTUEPickZodiac", "What's your sign?", "Somebody is bound to ask.",
     list_area("zodiacsNode", menu("zodiacsMenu", at=(-19, 0), anchor="bottom_left")), corner=SKIP)

step("FTUEPickTraitMenu", "What's your type?", "Pick whatever makes your heart skip.",
     node("traitsNode", menu("traitsMenu", **FROM_CORNER), size=(FULL, FULL - TITLES_HEIGHT - 30), at=(MID, 0),
          anchor="bottom"),
     corner=SKIP)

GENRE_CELL = (POPUP_WIDTH, 148)
TICK = (POPUP_WIDTH - 66, 74)

genre_cell = image_button(
    "genreCell", "genreButtonClicked",
    tile("genre_cell.webp", *GENRE_CELL, False, circle(*TICK, 24, "none", stroke=LILAC, stroke_width=3, opacity=0.6)),
    sprite("genreIcon", at=(78, MID)),
    label("genreLabel", font=BOLD, font_size=LARGE, color=WHITE, align="left", size=(FULL - 260, 96), at=(150, MID),
          anchor="left"),
    selected=tile("genre_cell_selected.webp", *GENRE_CELL, True, circle(*TICK, 26, CORAL), glyph("check", *TICK, 30)),
    size=GENRE_CELL, anchor="top")

step("FTUEPickStoryGenreMenu", "Set the mood", "Choose up to three kinds of story.",
     list_area("genresNode", menu("genresMenu", **FROM_CORNER)), menu(None, genre_cell, visible=False),
     corner=badge(None, label_name="pickedGenreCounterLabel", color=PLUM_RAISED, size=(110, 60), at=(FULL, MID),
                  anchor="right"))

# The heart that fills while the profile is made.

HEART_SIZE = (440, 400)
WAVE_WIDTH = 255


def big_heart(color, **attributes):
    return glyph("heart", 220, 195, 490, color, **attributes)


def waves(first_index, color, lift):
    """Two copies of a wave, which the code keeps one wave's width apart."""
    width = 3 * WAVE_WIDTH
    crest = [(x, 16 + 13 * math.sin(2 * math.pi * x / WAVE_WIDTH)) for x in range(0, width + 1, 5)]
    image = picture(f"ftue_wave_{first_index}.webp", Drawing(width, 80, polygon([*crest, (width, 80), (0, 80)], color)))
    return [sprite(f"progress_{first_index + i}", image, at=(-i * WAVE_WIDTH, lift)) for i in range(2)]


particles("heart_burst", Drawing(64, 64, love_heart(32, 32, 60)), maxParticles=46, duration=0.12, emissionRate=400,
          life=[1.2, 0.3], angle=[90, 180], speed=[520, 200], gravity=[0, -260], startSize=[58, 24], startSpin=[0, 30])

fill = node("fillNode",
            node(None, waves(2, PEACH, 24), waves(0, CORAL, 14), size=0, at=(MID, FULL)),
            backdrop(None, top=CORAL, bottom=darker(CORAL, 0.22)),
            size=(FULL, FULL + 20), at=(MID, -70), anchor="top")

layout("FTUEProfileCreatingMenu",
       node("rootNode",
            sprite("background", picture("ftue_creating_background.webp", Drawing(
                300, 600, rect(0, 0, 300, 600, linear(NIGHT, PLUM, "#5A2058")),
                circle(150, 270, 230, radial((CORAL, 0.3), (CORAL, 0)))))),
            node("itsAMatchParticleNode"),
            sprite("rays", picture("ftue_rays.webp", rays(1000, blend(CORAL, PLUM, 0.45), 14)), at=(MID, MID + 90)),
            node("particleHolder", size=0, at=(MID, MID + 90)),
            sprite("heartNode", picture("ftue_heart_empty.webp", Drawing(*HEART_SIZE, big_heart(PLUM_LINE))),
                   node("progressNode",
                        sprite("heartMask", picture("ftue_heart_mask.webp", Drawing(*HEART_SIZE, big_heart(WHITE)))),
                        fill, size=(FULL, FULL - 22), at=(MID, 0), anchor="bottom"),
                   sprite(None, picture("ftue_heart_shine.webp", Drawing(
                       *HEART_SIZE, stroke("M52 126Q54 66 112 58", WHITE, 20, opacity=0.6)))),
                   at=(MID, MID + 90)),
            heading("progressLabel", color=WHITE, size=(FULL - 140, 130), at=(MID, MID - 260))))

# Before and after.

layout("IntroCutScene", node("rootNode", sprite(None, color=NIGHT, size=FILL)))


def closed_gift(name, **keys):
    lid, _, front = STANDARD
    return node(name, sprite(None, front, at=(MID, 0), anchor="bottom"), sprite(None, lid, at=(MID, 222)), size=BOX,
                **keys)


layout("WelcomeBundleMenu",
       popup_frame("rootNode",
                   sprite(None, picture("welcome_rays.webp", Drawing(
                       620, 620, rays(620, GOLD).placed(),
                       sparkles((96, 200, 52), (530, 170, 40), (510, 420, 56), (120, 440, 30)),
                       gem(150, 310, 64), gem(480, 300, 52))), at=(MID, FULL - 386), scale=0.92),  # Below the title.
                   closed_gift("giftNode", at=(MID, FULL - 380), scale=0.9),
                   body_text(None, "Your profile is live! Here are some gems for the moments that matter.",
                             at=(MID, 240)),
                   button("collectButton", "collectButtonClicked", "Collect", at=(MID, 104)),
                   title="Welcome Gift!", height=900))
