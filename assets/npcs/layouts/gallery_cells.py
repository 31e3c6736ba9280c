"""The cells of an NPC's gallery, and the viewers that they open."""
import math

from assets.kit import *
from assets.store.art.prices import frenzy_tag

PHOTO_SHAPE = 920 / 750
BUY_BUTTON = (176, 64)
WAVE = (420, 64)
UNKNOWN_ASPIRATION = picture("npc_aspiration_unknown.webp",
                             Drawing(220, 220, circle(110, 110, 109, BLUSH), glyph("question", 110, 110, 88, DISABLED)))

button_pictures(BUY_BUTTON, VIOLET, stem="btn_npc_menu_primary_frenzy")


def wave(side, color):
    bars = [10 + 54 * abs(math.sin(i * 0.9) * math.cos(i * 0.23)) for i in range(30)]
    return picture(f"npc_profile_audio_progress_image_{side}_1.webp",
                   Drawing(*WAVE, [rect(i * 14 + 3, 32 - height / 2, 8, height, color, 4) for i, height in enumerate(bars)]))


def sound_wave(**keys):
    return node(None, sprite("audiovaweBack", wave("back", LILAC)),
                progress("audiovaweProgress", wave("front", CORAL), percentage=0), size=WAVE, **keys)


def dot(**keys):
    return sprite("notificator", news_dot(), **({"at": (FULL - 10, FULL - 10)} | keys))


def spinner():
    ring = picture("gallery_spinner.webp", Drawing(64, 64, stroke("M32 6A26 26 0 1 1 6 32", CORAL, 7)))
    return node("loadingNode", sprite("loadingFront", ring), visible=False)


def prices(suffix="", ticket_background="freeMediaBackground", font_size=BODY):
    """What a buy button can say: a price, "FREE", or that a gift will pay."""
    text = {"font": BOLD, "font_size": font_size - 4, "color": WHITE, "visible": False}
    return node(None,
                price_row("payNode" + suffix, "priceLabel" + suffix, color=WHITE, font_size=font_size),
                label("freeLabel" + suffix, "FREE", size=(FULL - 24, FULL - 12), **text),
                label("unlockLabel" + suffix, "UNLOCK", size=(FULL - 36, FULL - 12), **text),
                disc(ticket_background + suffix, 48, icon(None, "ticket", 32, INK), color=GOLD, at=(FULL - 14, FULL),
                     visible=False),
                frenzy_tag("frenzyDiscountTag" + suffix, "frenzyDiscountTagPrice" + suffix), at=(MID, MID + 3))


def offer(selector, button_at, heart_at, *children):
    pictures = button_pictures(BUY_BUTTON, PLUM_RAISED, stem="btn_npc_menu_primary")
    return node("buyNode", *children,
                image_button("buyButton", selector, pictures.pop("normal"), prices(), at=button_at, **pictures),
                node("lovePointsNode", size=0, at=heart_at))


def picture_cell(name, side, kind, placeholder_size, *controls):
    """A square that shows the middle of an upright picture. Its corners are rounded by a frame in the page's colour."""
    frame = picture(f"gallery_frame_{side}.webp", Drawing(side + 4, side + 4, rect(
        -10, -10, side + 24, side + 24, "none", RADIUS + 12, stroke=CREAM, stroke_width=24)))
    cover = {"size": placeholder_size, "scale": (side + 2) / placeholder_size[0], "at": (MID, MID - side * 0.05)}
    layout(name, node("rootNode", panel(kind + "Background", color=BLUSH),
                      clip(None, node(kind + "Placeholder", **cover),
                           node("unavailableNode", node("unavailableBackground", **cover), visible=False)),
                      sprite(None, frame), spinner(), *controls, dot(), size=side, at=(0, 0), anchor="bottom_left"))


picture_cell("PhotoCell", 215, "photo", (215, 215 * PHOTO_SHAPE),
             offer("buyClicked", (MID, 46), (56, FULL - 50)))
picture_cell("NPCVideo", 335, "video", (262, 262 * PHOTO_SHAPE), node(
    "availableNode", offer("buyClicked", (MID, 56), (62, FULL - 56), icon(None, "video", 84, at=(MID, MID + 16))),
    node("playNode", icon_button("playButton", "playClicked", "play", side=96, ground=CORAL, at=(FULL - 68, 68)),
         visible=False)))

layout("AspirationCell", node("rootNode", sprite("aspirationImage", UNKNOWN_ASPIRATION, scale=0.76), dot(at=(FULL - 38, FULL - 38)),
                              size=200, at=(0, 0), anchor="bottom_left"))

layout("AudioCell", node(
    "rootNode", panel(None, color=BLUSH),
    node("undiscoveredNode", icon(None, "lock", 48, DISABLED, at=(80, MID)),
         label(None, "Keep chatting to discover this message", color=INK_SOFT, font_size=SMALL, align="left",
               at=(144, MID), anchor="left", size=(FULL - 170, 90)), visible=False),
    node("contentNode", panel("bgLocked", color=CREAM_LINE),
         node("playNode",
              disc(None, 88, icon(None, "play", 40, at=(MID + 2, MID)), at=(76, MID)),
              progress("loadingProgress", picture("audio_ring.webp", Drawing(104, 104, circle(
                  52, 52, 49, "none", stroke=GOLD, stroke_width=5))), radial=True, percentage=0, at=(76, MID)),
              label("titleLabel", font=BOLD, align="left", at=(146, FULL - 42), anchor="left", size=(FULL - 180, 44)),
              sound_wave(at=(142, 54), anchor="left"),
              label("timeLabel", font_size=SMALL, color=INK_SOFT, at=(FULL - 62, 54))),
         node(None, offer("unlockClicked", (MID, MID - 3), (MID + 150, MID)),
              zOrder=1)),
    dot(), size=(POPUP_WIDTH, 156)))

# The viewers.

TIMELINE = (540, 10)
layout("OpenAudioMenu", popup_frame(
    "rootNode",
    node("scrollableLayerPlaceholder", size=(FULL - 120, 380), at=(MID, 36), anchor="bottom"),
    sprite(None, size=(FULL - 120, 2), color=CREAM_LINE, at=(MID, 416)),
    node(None, icon_button("playBtn", "playClicked", "play", side=104, ground=CORAL),
         icon_button("stopBtn", "stopClicked", "pause", side=104, ground=CORAL), size=104, at=(126, FULL - 200)),
    sound_wave(at=(200, FULL - 200), anchor="left"),
    node("timelineBack", panel(None, color=CREAM_LINE, radius=4),
         progress("loadingProgress", picture("audio_timeline.webp", Drawing(*TIMELINE, rect(0, 0, *TIMELINE, CORAL, 5)))),
         disc("timelineIndicator", 28, at=(14, MID)), size=TIMELINE, at=(MID, FULL - 292)),
    label("timeLabel", color=INK_SOFT, font_size=SMALL, align="right", anchor="right", at=(FULL - 72, FULL - 334)),
    title="", height=790))

PHOTO = (620, 620 * PHOTO_SHAPE)


def photo_slot(slot):
    suffix = f"_{slot}"
    return node("picture" + suffix, node("background" + suffix),
                node(None, sprite("priceButton" + suffix, "btn_small_primary.webp", at=(MID, 96)),
                     node("priceRow" + suffix, prices(suffix, "freeImageBackground", HEADING), size=(360, 96), at=(MID, 96)),
                     node("lovePointsNode" + suffix, size=0, at=(84, FULL - 76)),
                     disc("hotnessNode" + suffix, 84, icon(None, "flame", 52), at=(FULL - 70, FULL - 70)), zOrder=1),
                size=PHOTO, at=(MID + (slot - 1) * 616, MID), scale=1 if slot == 1 else 0.9)


layout("OpenPhotoMenu", node("rootNode", sprite(None, size=FILL, color=NIGHT, opacity=190),
                             node("touchabaleArea", size=(FULL, PHOTO[1])), [photo_slot(slot) for slot in range(3)]))

layout("NPCSpineFullScreen", node(
    "rootNode", backdrop(None),
    node("playNode",
         menu("playMenu", icon_button("playButton", "playClicked", "play", side=112, ground=CORAL),
              icon_button("pauseButton", "pauseClicked", "pause", side=112, ground=CORAL), size=112),
         size=(FULL, 200), at=(MID, 0), anchor="bottom", zOrder=1)))
