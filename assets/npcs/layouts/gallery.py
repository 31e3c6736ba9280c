"""An NPC's profile, the pages of its gallery, and the popups that they open."""
from assets.kit import *
from assets.npcs.art.town_map import MAP, PIN_PLACES, SIZE as MAP_SIZE
from assets.npcs.layouts.gallery_cells import UNKNOWN_ASPIRATION
from assets.story.love_meter import love_bar, love_status

PROFILE_HEIGHT = 450
TAB_ROW = 96
TITLE_ROW = 84
TAB_GLYPHS = ("photo", "video", "mic", "star", "person", "heart", "pin")
BOTTOM = {"at": (MID, 0), "anchor": "bottom"}
RAYS = picture("reward_rays_gold.webp", rays(620, GOLD))


def ring(name, paint):
    return picture(name, Drawing(124, 124, circle(62, 62, 56, "none", stroke=paint, stroke_width=10)))


layout("NPCMenuFull", node(
    "rootNode", backdrop(None, top=NIGHT, bottom=PLUM_RAISED, size=(FULL, PROFILE_HEIGHT + 100), at=(MID, FULL), anchor="top"),
    node("galleryMenus", size=(FULL, FULL - PROFILE_HEIGHT), **BOTTOM),
    node("avatarNode", node("avatarAndLoveInfo", disc(None, 232), disc(None, 220, color=PLUM),
                            node("avatarPlaceholder", size=208)),
         size=232, at=(MID, FULL - 164), zOrder=2),
    heading("nameLabel", color=WHITE, at=(MID, FULL - 322), size=(520, 60)),
    disc("onlineStatus", 20, color=WHITE, at=(MID, FULL - 324), anchor="right"),
    love_bar("npc", at=(MID + 22, FULL - 392)), love_status(at=(MID - 200, FULL - 392)),
    sprite("progressBack", ring("profile_ring_back.webp", PLUM_LINE), at=(130, FULL - 214), *[
        progress("progressTimer", ring("profile_ring.webp", GOLD), radial=True, percentage=0),
        label("progressNumberLabel", font=BOLD, color=WHITE),
        label("progressTextLabel", "Profile", font_size=SMALL, color=LILAC, size=(92, 40), opacity=0)]),
    icon_button("resetButton", "resetButtonClicked", "refresh", ground=PLUM_LINE, at=(FULL - 172, FULL - 214)),
    icon_button("unmatchButton", "unmatchButtonClicked", "broken_heart", ground=PLUM_LINE, at=(FULL - 76, FULL - 214)),
    icon_button("switchCounterpartsButton", "switchCounterpartsButtonClicked", "person", ground=PLUM_LINE,
                at=(FULL - 76, FULL - 392))))

picture("icons_popup_unmatch.webp", Drawing(220, 220, circle(110, 110, 108, BLUSH), glyph("broken_heart", 110, 114, 130, CORAL)))

layout("ResetNPCPopup", popup_frame(
    "rootNode", disc(None, 160, icon(None, "refresh", 88, CORAL), color=BLUSH, at=(MID, FULL - 220)),
    body_text("descriptionLabel", "Your story together will begin again from the first message.", at=(MID, 240)),
    secondary_button("cancelButton", "cancelButtonClicked", "CANCEL", size=(290, 96), at=(MID - 156, 96)),
    primary_button("resetButton", "resetButtonClicked", "RESET", size=(290, 96), at=(MID + 156, 96)),
    title="Start over?", height=630))


# The gallery.

def tab(index, glyph_name):
    return touch_area(f"tab_{index}", "tabSelected", panel(f"tabActive_{index}", color=CORAL, size=(84, 68)),
                      icon(f"icon_{index}", glyph_name, color=INK_SOFT), icon(f"activeIcon_{index}", glyph_name),
                      sprite(f"notificationDot_{index}", news_dot(), at=(FULL - 16, FULL - 20)),
                      size=(96, TAB_ROW), tag=index)


def reward_button(name, ground, ink):
    return touch_area(name, "rewardButtonClicked", panel(None, color=ground, radius=28, size=(FULL, 60)),
                      icon(None, "gift", 38, ink, at=(FULL - 40, MID)))


layout("NPCGallery", node(
    "rootNode", panel(None, radius=POPUP_RADIUS, size=(FULL, FULL + 60), at=(MID, FULL), anchor="top"),
    node("dateMenuNode", size=(FULL, FULL - TAB_ROW - 8), **BOTTOM),
    node("menuNode", size=(FULL, FULL - TAB_ROW - TITLE_ROW), **BOTTOM),
    menu("tabMenu", [tab(*entry) for entry in enumerate(TAB_GLYPHS)], size=(FULL - 48, TAB_ROW), at=(MID, FULL - 6),
         anchor="top"),
    node(None, sprite("tabNameBackground", size=FILL, color=BLUSH),
         label("tabNameLabel", font=BOLD, align="left", at=(MARGIN, MID), anchor="left", size=(440, 50)),
         node("rewardNode",
              node("giftNode", reward_button("inactiveRewardButton", WHITE, CORAL),
                   reward_button("activeRewardButton", CORAL, WHITE),
                   label("collectionLabel", font=BOLD, color=WHITE, at=(62, MID), size=(96, 44))),
              panel("noRewardCounter", label("noRewardCollectionLabel", font=BOLD, color=INK_SOFT), color=WHITE,
                    radius=28, size=(120, 60), at=(FULL, MID), anchor="right"),
              size=(180, FULL), at=(FULL - MARGIN, MID), anchor="right"),
         size=(FULL, TITLE_ROW - 8), at=(MID, FULL - TAB_ROW - 8), anchor="top"),
    at=(0, FULL), anchor="top_left"))

for page in ("NPCPhotosMenu", "NPCVideosMenu", "NPCAudio"):
    layout(page, clip("rootNode"))

layout("NPCAspirations", clip("rootNode", node(
    "groupNode", label("name", font=BOLD, color=INK_SOFT, align="left", at=(MARGIN, FULL), anchor="top_left"),
    node("aspirations", size=(FULL, 200), **BOTTOM), size=(FULL, 250), at=(0, 0), anchor="bottom_left")))

layout("NPCDescription", node(
    "rootNode",
    node(None, panel(None, color=BLUSH),
         sprite("quotationSprite", glyph_picture("quote", 44), at=(48, FULL - 44)),
         label("favoriteQuoteLabel", font=ITALIC, align="left", at=(92, MID), anchor="left", size=(FULL - 116, FULL - 24)),
         size=(POPUP_WIDTH, 130), at=(MID, FULL), anchor="top"),
    label("traitsCaption", "My traits", font=BOLD, align="left", at=(MARGIN, FULL - 176), anchor="left"),
    node("traitsNode", [
        menu(f"traitMenu_{slot}",
             touch_area(f"trait_{slot}", "traitClicked", sprite(f"traitImage_{slot}", at=(MID, FULL - 70), scale=0.75),
                        sprite(f"icon_{slot}", at=(MID + 50, FULL - 24)),
                        label(f"label_{slot}", font=BOLD, font_size=SMALL, at=(MID, 24), size=(FULL, 40)), tag=slot),
             size=(210, FULL), at=(FULL * ((slot + 0.5) / 3), MID)) for slot in range(3)],
         size=(POPUP_WIDTH, 184), at=(MID, FULL - 196), anchor="top"),
    label(None, "About me", font=BOLD, align="left", at=(MARGIN, FULL - 426), anchor="left"),
    node("zodiacNode", panel(None, color=PLUM_RAISED, radius=26), sprite("zodiacSprite", at=(36, MID)),
         label("zodiacName", font=BOLD, font_size=SMALL, color=WHITE, at=(MID + 22, MID), size=(FULL - 84, 40)),
         size=(260, 56), at=(FULL - MARGIN, FULL - 426), anchor="right"),
    label("aboutMeDescription", color=INK_SOFT, align="left", valign="top", size=(POPUP_WIDTH, FULL - 490),
          at=(MID, FULL - 470), anchor="top")))

# Dates.

layout("NPCDatesMenu", clip("rootNode", node(
    "mapNode", sprite(None, MAP),
    menu("datePinMenu", [touch_area(f"datePin_{index}", "pinClicked", sprite(f"pin_{index}", "npc_date_pin_locked.webp"),
                                    size=(112, 144), at=place, visible=False) for index, place in enumerate(PIN_PLACES)]),
    size=MAP_SIZE, zOrder=-1), nine_slice(
        None, picture("map_fade.webp", Drawing(16, 150, rect(0, 0, 16, 150, linear(CREAM, (CREAM, 0.9), (CREAM, 0))))),
        size=(FULL, 150), at=(MID, FULL), anchor="top", zOrder=1)))

layout("NPCDateInfoMenu", node(
    "rootNode", shadow(), panel(None, color=PLUM, radius=POPUP_RADIUS),
    sprite("titleIcon", "npc_date_pin_title_locked.webp", at=(76, FULL - 70)),
    heading("titleLabel", color=WHITE, font_size=LARGE, align="left", at=(132, FULL - 70), anchor="left", size=(FULL - 170, 60)),
    label("descriptionLabel", color=LILAC, align="left", valign="top", size=(FULL - 80, 120), at=(MID, 24), anchor="bottom"),
    size=(POPUP_WIDTH, 268), at=(MID, 72), anchor="bottom"))

# Rewards.

GIFT = picture("collection_gift.webp", Drawing(
    220, 220, rect(28, 92, 164, 120, darker(CORAL, 0.08), 16), rect(14, 60, 192, 50, lighter(CORAL, 0.12), 14),
    rect(94, 60, 32, 152, GOLD), stroke("M110 58C60 -10 30 58 110 58C190 58 160 -10 110 58", GOLD, 14)))

layout("CollectibleRewardMenu", node(
    "rootNode", node("touchAreaNode"),
    popup_frame("contentNode", sprite("rays", RAYS, at=(MID, FULL - 280), scale=0.7),
                body_text("descriptionLabel", height=50, at=(MID, 290)),
                heading("countLabel", color=INK_SOFT, at=(MID, 356)),
                price_row(None, "rewardAmountLabel", font_size=HEADING, at=(MID, 220)),
                menu("menu", primary_button("collectButton", "collectBtnClicked", "Collect", at=(MID, 100)),
                     secondary_button("closeButton", "closeBtnClicked", "Ok", at=(MID, 100), visible=False)),
                title="", height=800),
    node("giftNode", node("giftPlaceholder", sprite(None, GIFT), size=220), size=220, at=(MID, FULL - 270)),
    size=(POPUP_WIDTH, 800)))

# The reward comes up over the scene, whose speech bubble would show through the dim behind its words.
TEXT_SCRIM = picture("aspiration_text_scrim.webp", Drawing(16, 400, rect(
    0, 0, 16, 400, linear((NIGHT, 0), *[(NIGHT, 1)] * 5, (NIGHT, 0)))))

layout("AspirationRewardMenu", node(
    "rootNode", node("touchAreaNode", size=0), nine_slice(None, TEXT_SCRIM, margins=0.001, size=(FULL, 640), at=(MID, MID - 230)),
    sprite("rays", RAYS, at=(MID, MID + 140)),
    sprite("aspirationImage", UNKNOWN_ASPIRATION, at=(MID, MID + 140)),
    heading("title", color=WHITE, at=(MID, MID - 100), size=(POPUP_WIDTH, 64)),
    body_text("description", color=WHITE, valign="top", height=170, at=(MID, MID - 236)),
    node("collectNode", primary_button("collectButton", "collectClicked", "Collect"), size=BUTTON_SIZE, at=(MID, MID - 400))))

layout("AspirationRewardPopup", node(
    "rootNode",
    popup_frame("contentNode", sprite(None, RAYS, at=(MID, FULL - 280), scale=0.9),
                heading("titleLabel", at=(MID, 240), size=(FULL - 96, 64)),
                body_text("descriptionLabel", valign="top", height=160, at=(MID, 116)), height=820),
    node("iconNode", size=200, at=(MID, FULL - 280)), size=(POPUP_WIDTH, 820)))

translations("es", {"texts": {
    "About me": "Sobre mí", "My traits": "Mis rasgos", "Profile": "Perfil", "FREE": "GRATIS", "UNLOCK": "DESBLOQUEAR", "CANCEL": "CANCELAR",
    "Unmatch": "Deshacer match", "UNMATCH": "DESHACER MATCH", "Are you sure?": "¿Seguro?", "Date": "Cita",
    "PHOTOS": "FOTOS", "VIDEOS": "VÍDEOS", "AUDIOS": "AUDIOS", "ASPIRATIONS": "ASPIRACIONES", "DATES": "CITAS",
    "PERSONAL INFO": "INFORMACIÓN PERSONAL", "BONUS SCENES": "ESCENAS EXTRA", "Start over?": "¿Empezar de nuevo?",
    "Your story together will begin again from the first message.": "Vuestra historia volverá a empezar desde el primer mensaje.",
    "RESET": "REINICIAR", "Keep chatting to discover this message": "Sigue chateando para descubrir este mensaje",
    "Photos reward": "Premio de fotos", "Unlock all photos to win": "Desbloquea todas las fotos para ganar",
    "Videos reward": "Premio de vídeos", "Unlock all videos to win": "Desbloquea todos los vídeos para ganar",
    "Audios reward": "Premio de audios", "Unlock all audios to win": "Desbloquea todos los audios para ganar",
    "Aspirations reward": "Premio de aspiraciones", "Unlock all aspirations to win": "Desbloquea todas las aspiraciones para ganar",
    "Unlock Aspiration?": "¿Desbloquear la aspiración?", "Romantic afternoon": "Una tarde romántica",
    "Love meter and profile completion will increase!": "¡Subirán el medidor de amor y el progreso del perfil!"}})

parameters({"newDatesMenuEnabled": True})
