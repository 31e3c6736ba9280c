"""The experiences' introductions, their picker of a partner and the end of a chapter."""
from assets.dating_experiences.art.postcards import CARD
from assets.kit import *
from assets.matching.art.scenes import HAND

BOARD = picture("exp_unlocked_board.webp", Drawing(320, 220, circle(160, 110, 100, CORAL, opacity=0.25),
                                                   glyph("photo", 118, 118, 110, CREAM), glyph("heart", 214, 92, 80, CORAL),
                                                   sparkles((60, 40, 26), (270, 190, 22), (40, 170, 18))))

layout("DatingExperiencesFeatureUnlockedPopup", node(
    "rootNode",
    popup_frame(None,
                sprite(None, BOARD, at=(MID, FULL - 190)),
                heading(None, "New: Experiences!", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 340)),
                body_text(None, "Short dates in chapters, with the match of your choice. Collect every postcard for a gift!",
                          height=140, at=(MID, FULL - 450)),
                primary_button("okButton", "okButtonClicked", "OK", at=(MID, 96)),
                height=720)))


tutorial("DatingExperiencesTutorialMenu",
         # A glow round the tab, and a finger under the bar that points at it.
         [node("tapIconHighlightCenter", sprite(None, TAB_GLOW), sprite(None, HAND, at=(20, -100)), size=1,
               at=(MID, FULL - 100)),
          tutorial_caption("Experiences are here", "Tap this tab to find short dates in chapters.", MID + 120)],
         # Between the lifted card, which is half as high as the window, and the page's dots.
         [tutorial_caption("Pick an experience", "Play it with any match who is close enough to you.",
                           364, height=190)],
         [disc(None, 180, icon(None, "clock", 100, WHITE), color=PLUM_RAISED, at=(MID, MID + 180)),
          tutorial_caption("One chapter at a time", "Each chapter opens after a short wait, or at once for gems.",
                           MID - 60)],
         [disc(None, 180, icon(None, "photo", 100, WHITE), color=CORAL, at=(MID, MID + 180)),
          tutorial_caption("Collect postcards", "Special moments win postcards. Collect them all for a gift!",
                           MID - 60)])

info_page("DatingExperiencesInfoMenu", "Experiences",
          node("descriptionNode",
               label(None, "Experiences are short dates in a few chapters, played with one of your matches.",
                     size=(FULL - 3 * MARGIN, 130), at=(MID, 1060)),
               heading(None, "Chapters", font_size=LARGE, size=(FULL - 3 * MARGIN, 56), at=(MID, 950)),
               label(None, "When a chapter ends, the next one opens after a wait. Skip the wait with gems: the "
                           "shorter the wait, the less it costs.", color=INK_SOFT, size=(FULL - 3 * MARGIN, 170),
                     at=(MID, 830)),
               heading(None, "Postcards", font_size=LARGE, size=(FULL - 3 * MARGIN, 56), at=(MID, 700)),
               label(None, "Special moments of a story win postcards. Find them in the gallery, and use them as "
                           "backgrounds for your avatar.", color=INK_SOFT, size=(FULL - 3 * MARGIN, 170), at=(MID, 580)),
               heading(None, "A gift for all of them", font_size=LARGE, size=(FULL - 3 * MARGIN, 56), at=(MID, 450)),
               label(None, "Collect every postcard of an experience and its gift is yours.", color=INK_SOFT,
                     size=(FULL - 3 * MARGIN, 130), at=(MID, 350)),
               heading(None, "Play again", font_size=LARGE, size=(FULL - 3 * MARGIN, 56), at=(MID, 230)),
               label(None, "Restart a finished experience with someone else. Chapters you opened stay open.",
                     color=INK_SOFT, size=(FULL - 3 * MARGIN, 130), at=(MID, 120)),
               size=(FULL, 1140), anchor="bottom"),
          length=1140, close="closeClicked")

# The avatar is as wide as its cell and hangs from the top of its holder, so the holder is as high as the cell is
# wide, and leaves room below for the name within a row's 200 points.
CELL = (160, 200)
layout("DatingExperiencePickNPCMenu", node(
    "rootNode",
    # The card's own ground, under which the experience waits for the choice; it hides the tab's buttons that would
    # show around the card on a short phone.
    sprite("ground", color=NIGHT, opacity=204, size=(FULL, FULL * 2)),
    panel("body",
          node("headerNode",
               heading(None, "Who comes along?", size=(FULL - 2 * MARGIN, 60), at=(MID, FULL - 70)),
               label("experienceName", color=CORAL, font=BOLD, size=(FULL - 2 * MARGIN, 48), at=(MID, FULL - 128)),
               label("flavorLabel", "Only a match close enough to you can join.", color=INK_SOFT, font_size=SMALL,
                     size=(FULL - 2 * MARGIN, 44), at=(MID, FULL - 180)),
               size=(FULL, 220), at=(MID, FULL), anchor="top"),
          node("scrollArea",
               node("scrollableNode", node("cellsNode", size=(FULL, 800), at=(MID, FULL - 30), anchor="top"),
                    size=(FULL, 800), at=(MID, FULL), anchor="top"),
               size=(FULL, FULL - 380), at=(MID, 150), anchor="bottom"),
          sprite("bottomSeparator", color=CREAM_LINE, size=(FULL - 2 * MARGIN, 2), at=(MID, 150)),
          node("confirmNode", primary_button("confirmButton", "confirmClicked", "Choose"), size=(FULL, 110), at=(MID, 76)),
          radius=POPUP_RADIUS, size=(POPUP_WIDTH, 1080)),
    node("npcCell",
         node(None, tag=1, size=(CELL[0], CELL[0]), at=(MID, FULL), anchor="top"),
         disc(None, 56, icon(None, "check", 34), color=CORAL, tag=2, at=(FULL - 30, FULL - 30)),
         label(None, font=BOLD, font_size=SMALL, tag=3, size=(240, 40), at=(MID, 18)),
         size=CELL, visible=False)))

layout("DatingExperienceEndMenu", node(
    "rootNode",
    popup_frame("contentNode",
                heading(None, "Chapter complete!", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 80)),
                node("unlockedDescriptionNode",
                     body_text(None, "The next chapter is ready. Shall we go on?", height=120, at=(MID, MID)),
                     size=(FULL, 140), at=(MID, FULL - 200)),
                node("lockedDescriptionNode",
                     body_text("lockedDescriptionLabel", "The next chapter opens soon.", height=80,
                               at=(MID, 120)),
                     node("descriptionPositionCentered", size=10, at=(MID, 70)),
                     node("timerNode", panel(None, color=BLUSH, radius=30),
                          icon(None, "clock", 36, CORAL, at=(44, MID)),
                          label("timerLabel", "00:00:00", font=BOLD, font_size=HEADING, color=INK, size=(220, 56),
                                at=(MID + 20, MID)),
                          size=(320, 72), at=(MID, 40)),
                     size=(FULL, 160), at=(MID, FULL - 210)),
                label("skipCooldownLabel", "Skip the wait:", font_size=BODY, color=INK_SOFT, size=(FULL, 44),
                      at=(MID, 250)),
                label("unlockLabel", "Open it now:", font_size=BODY, color=INK_SOFT, size=(FULL, 44), at=(MID, 250)),
                menu(None,
                     secondary_button("cancelBtn", "cancelBtnClicked", None,
                                      label("waitLabel", "Wait", font=BOLD, font_size=LARGE, size=(FULL - 30, 60),
                                            at=(MID, MID + 3)),
                                      label("exitLabel", "Later", font=BOLD, font_size=LARGE, size=(FULL - 30, 60),
                                            at=(MID, MID + 3)),
                                      size=(280, 96), at=(MID - 150, 100)),
                     button("confirmBtn", "confirmBtnClicked", None,
                            label("continueLabel", "Continue", font=BOLD, font_size=LARGE, color=WHITE,
                                  size=(FULL - 30, 60), at=(MID, MID + 3)),
                            node("purchaseNode",
                                 panel(None, color=darker(TEAL, 0.42), radius=28, size=(144, 60), at=(MID, MID + 3)),
                                 price_row(None, "gemsAmountLabel", "20", color=WHITE), size=FILL),
                            style="gem", size=(280, 96), at=(MID + 150, 100))),
                height=620)))

translations("es", {"texts": {
    "Ends in": "Termina en", "Postcards": "Postales", "Opens in": "Se abre en", "PLAY": "JUGAR",
    "PLAY AGAIN": "OTRA VEZ", "RESTART": "REINICIAR", "RESUME": "SEGUIR", "SKIP": "SALTAR",
    "Collect your gift!": "¡Recoge tu regalo!", "CHAPTERS [readChapters]/[allChapters]": "CAPÍTULOS [readChapters]/[allChapters]",
    "[collectedCount] of [totalCount] postcards": "[collectedCount] de [totalCount] postales",
    "New: Experiences!": "¡Novedad: Experiencias!",
    "Short dates in chapters, with the match of your choice. Collect every postcard for a gift!":
        "Citas cortas por capítulos, con el match que elijas. ¡Reúne todas las postales y llévate un regalo!",
    "Experiences are here": "Ya llegan las Experiencias", "Tap this tab to find short dates in chapters.":
        "Toca esta pestaña para encontrar citas cortas por capítulos.",
    "Pick an experience": "Elige una experiencia",
    "Play it with any match who is close enough to you.": "Vívela con cualquier match lo bastante cercano.",
    "One chapter at a time": "Un capítulo cada vez",
    "Each chapter opens after a short wait, or at once for gems.": "Cada capítulo se abre tras una espera, o al momento con gemas.",
    "Collect postcards": "Colecciona postales",
    "Special moments win postcards. Collect them all for a gift!": "Los momentos especiales dan postales. ¡Consíguelas todas y llévate un regalo!",
    "Experiences": "Experiencias",
    "Experiences are short dates in a few chapters, played with one of your matches.":
        "Las Experiencias son citas cortas de pocos capítulos que vives con uno de tus matches.",
    "Chapters": "Capítulos",
    "When a chapter ends, the next one opens after a wait. Skip the wait with gems: the shorter the wait, the less it costs.":
        "Al terminar un capítulo, el siguiente se abre tras una espera. Sáltala con gemas: cuanto más corta, más barata.",
    "Special moments of a story win postcards. Find them in the gallery, and use them as backgrounds for your avatar.":
        "Los momentos especiales de una historia dan postales. Míralas en la galería y úsalas de fondo para tu avatar.",
    "A gift for all of them": "Un regalo por todas",
    "Collect every postcard of an experience and its gift is yours.": "Reúne todas las postales de una experiencia y su regalo será tuyo.",
    "Play again": "Vuelve a jugar",
    "Restart a finished experience with someone else. Chapters you opened stay open.":
        "Reinicia una experiencia terminada con otra persona. Los capítulos que abriste siguen abiertos.",
    "Who comes along?": "¿Quién te acompaña?", "Only a match close enough to you can join.": "Solo puede venir un match cercano.",
    "Choose": "Elegir", "Chapter complete!": "¡Capítulo terminado!",
    "The next chapter is ready. Shall we go on?": "El siguiente capítulo está listo. ¿Seguimos?",
    "The next chapter opens soon.": "El siguiente capítulo se abre pronto.", "Skip the wait:": "Salta la espera:",
    "Open it now:": "Ábrelo ya:", "Wait": "Esperar", "Later": "Luego", "Continue": "Continuar",
    "You have no one to share this Experience with!": "¡No tienes con quién compartir esta Experiencia!",
    "None of your current matches are suitable for this Experience. Consider matching with someone new to enjoy it with!":
        "Ninguno de tus matches encaja con esta Experiencia. ¡Haz match con alguien nuevo para disfrutarla!",
    "Experiences are no longer available.": "Las Experiencias ya no están disponibles.",
}})
