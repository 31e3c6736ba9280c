"""The gallery's bonus scenes."""
from assets.kit import *
from assets.npcs.layouts.gallery_cells import spinner

CARD = (POPUP_WIDTH, 280)

picture("npc_bonus_date_mask.webp", Drawing(*CARD, rect(0, 0, *CARD, WHITE, RADIUS)))
picture("npc_bonus_date_locked.webp", Drawing(*CARD, rect(0, 0, *CARD, linear(BLUSH, CREAM_LINE), RADIUS),
                                              sparkles((560, 70, 44), (620, 130, 26), (110, 90, 30), color=WHITE)))
SHADE = picture("npc_bonus_date_overlay.webp", Drawing(*CARD, rect(0, 0, *CARD, linear((NIGHT, 0), (NIGHT, 0.2), (NIGHT, 0.9)), RADIUS)))

layout("NPCBonusScenesMenu", node("rootNode", node(
    "scrollableArea", node("scrollableContent", at=(0, FULL), anchor="top_left"))))

caption = {"font": BOLD, "color": WHITE, "at": (MID, MID + 3), "size": (FULL - 30, 44)}
layout("BonusSceneCard", node(
    "rootNode",
    node(None, panel(None, color=PLUM_RAISED), node("backgroundHolder"), sprite("overlay", SHADE), spinner(),
         disc("lockIcon", 96, icon(None, "lock", 48), color=INK_SOFT, at=(MID, MID + 40)),
         label("dateNumberLabel", font=BOLD, font_size=LARGE, color=WHITE, at=(28, 56), anchor="left"),
         label("bonusDateNameLabel", font=BOLD, font_size=LARGE, color=WHITE, align="left", at=(98, 56), anchor="left",
               size=(360, 50)),
         menu("buttonMenu", touch_area("tooltipButton", "tooltipClicked"),
              button("dateButton", "startClicked", None, label("dateLabel", "Date", **caption),
                     label("repeatLabel", "Repeat", **caption), size=(190, 72), at=(FULL - 120, 56))),
         panel("tooltipNode", label("tooltipLabel", "Reach the status [statusName] and finish the waiting chapter to go on this date.",
                                    font_size=SMALL, color=WHITE, size=(FULL - 40, FULL - 16)),
               color=PLUM, size=(FULL - 100, 120), at=(MID, MID + 44)),
         size=CARD),
    size=(CARD[0], CARD[1] + 24), at=(0, 0), anchor="bottom_left"))

layout("BonusSceneOldUserInfoPopup", popup_frame(
    "rootNode", disc(None, 200, heart_icon(None, 120), color=BLUSH, at=(MID, FULL - 240)),
    body_text(None, "Grow closer to your matches to unlock extra dates. You will find them in each match's profile.",
              height=150, at=(MID, 260)),
    primary_button("confirmButton", "confirmClicked", "Ok", at=(MID, 100)), title="New: Bonus Scenes", height=700))

translations("es", {"texts": {
    "Repeat": "Repetir", "New: Bonus Scenes": "Novedad: escenas extra", "GO NOW": "IR AHORA", "GO LATER": "MÁS TARDE",
    "Don't forget your Bonus Scene!": "¡No olvides tu escena extra!",
    "You've unlocked new Bonus Scene.\nYou can go on the date now or visit this matches profile and go later.":
        "Has desbloqueado una escena extra.\nPuedes ir a la cita ahora o más tarde, desde su perfil.",
    "Reach the status [statusName] and finish the waiting chapter to go on this date.":
        "Alcanza el estado [statusName] y termina el capítulo pendiente para ir a esta cita.",
    "Grow closer to your matches to unlock extra dates. You will find them in each match's profile.":
        "Acércate a tus matches para desbloquear citas extra. Las encontrarás en su perfil."}})
