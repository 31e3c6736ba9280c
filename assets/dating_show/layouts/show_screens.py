"""The dating show's screens: the intro menu, the loading screen, the love meter, the end menus, the tutorial, the
rules, the tasks, the replays, the offer and the popup at the show's end."""
from assets.avatar.people import hair
from assets.avatar.people.anatomy import MAN
from assets.avatar.people.clothes import jacket, shirt, shoes, trousers
from assets.avatar.people.faces import Face
from assets.avatar.people.person import HALF, Person
from assets.kit import *
from assets.dating_show.show import LEVEL_ICONS

ART = 62000
FULL_HEIGHT = 1334


def art(name, drawing):
    return picture(f"{ART}_{name}.webp", drawing)


LOGO = art("dating_show_logo", Drawing(520, 200, rect(10, 20, 500, 160, linear(CORAL, "#C2185B", to=(1, 1)), 80),
                                       lettering("The Real Deal", 260, 122, 64, WHITE),
                                       sparkles((40, 40, 34), (480, 170, 28), (470, 40, 20))))
# The show's host, in a velvet suit, with a microphone and a rose for the finale.
HOST_PERSON = Person(MAN, Face("#E8B48E", "#3E2A1E", "#2A1C24", beard="stubble"), hair.quiff("#2A1C24"),
                     [shoes(NIGHT), trousers(NIGHT), shirt(WHITE, sleeves="long", tie=CORAL), jacket("#7A2A6E")])
HOST = art("dating_show_host", Drawing(300, 520, HOST_PERSON.portrait(300, 520, None, HALF, "happy").placed(0, 0),
                                       group(rect(-9, 0, 18, 96, "#34303F", 8), rect(-14, -4, 28, 14, GOLD, 6),
                                             circle(0, -20, 22, "#4A4558"), circle(-7, -27, 7, "#6E6880"),
                                             at=(64, 300), rotate=-12),
                                       glyph("heart", 250, 440, 40, CORAL), sparkles((40, 80, 26), (268, 120, 20))))
ELIMINATED = art("dating_show_eliminated_icon", Drawing(64, 64, circle(32, 32, 31.5, WHITE),
                                                        circle(32, 32, 28, INK_SOFT), glyph("close", 32, 32, 30)))
STAGE = art("dating_show_stage", Drawing(750, 1334, rect(0, 0, 750, 1334, linear("#5A2C74", NIGHT)),
                                         ellipse(375, 1200, 520, 180, "#6A2A5E"), sparkles((90, 160, 30), (650, 120, 26), (600, 520, 20))))
# A row is as high as its ground, which leaves a gap above and below the pill.
CELL_BACK = art("dating_show_npc_cell", Drawing(420, 136, rect(0, 12, 420, 112, PLUM_RAISED, 56)))
BUBBLE = art("dating_show_bubble", Drawing(400, 150, rect(0, 20, 400, 130, CREAM, 40), path("M60 30 L40 0 L100 30 Z", CREAM)))
HEARTS = art("dating_show_hearts", Drawing(500, 160, glyph("heart", 80, 90, 70, CORAL), glyph("heart", 420, 70, 56, PEACH),
                                           glyph("heart", 250, 40, 40, GOLD)))
picture("250070_emoji.webp", Drawing(96, 96, circle(48, 48, 46, GOLD), glyph("heart", 34, 42, 22, CORAL),
                                     glyph("heart", 62, 42, 22, CORAL), rect(30, 62, 36, 10, PLUM, 5)))
picture("250042_emoji.webp", Drawing(96, 96, circle(48, 48, 46, GOLD), circle(34, 42, 6, PLUM), circle(62, 42, 6, PLUM),
                                     path("M30 72 Q48 58 66 72", "none", stroke=PLUM, stroke_width=6)))
picture("dating_show_taska_cell.webp", Drawing(686, 150, rect(0, 0, 686, 150, WHITE, RADIUS)))
picture("dating_show_taska_cell_completed.webp", Drawing(686, 150, rect(0, 0, 686, 150, linear(TEAL, darker(TEAL, 0.2)), RADIUS)))
particles("FallingConfetti", Drawing(24, 24, rect(4, 4, 16, 16, CORAL, 3)), maxParticles=60, duration=3,
          emissionRate=40, life=[3, 0.5], angle=[270, 30], speed=[220, 80], positionVariance=[375, 10],
          startSize=[22, 10], gravity=[0, -60])


# The intro menu

def contestant_cell():
    return node("npcCell",
                node("npcBackgroundAndName", sprite("npcBackground", CELL_BACK),
                     label("npcName", font=BOLD, font_size=LARGE, color=WHITE, align="left", anchor="left",
                           size=(220, 56), at=(150, MID)), size=(420, 120), at=(MID + 60, MID)),
                node("modelPlaceholder", size=120, at=(80, MID)),
                sprite("loveStatusIcon", LEVEL_ICONS[0], at=(FULL - 40, MID)),
                size=(540, 130), at=(MID, FULL - 80), visible=False)


layout("DatingShowIntroMenu", node(
    "rootNode",
    sprite(None, STAGE, size=FILL),
    node("eventTimerBackground", panel(None, color=PLUM_RAISED, radius=30),
         icon(None, "clock", 36, GOLD, at=(44, MID)),
         label("eventTimerLabel", "7d 12h", font=BOLD, color=WHITE, size=(220, 50), at=(MID + 20, MID)),
         size=(300, 64), at=(MID, FULL - 60)),
    sprite("host", HOST, scale=0.65, at=(140, 400), anchor="bottom"),
    node("npcCells", contestant_cell(), size=(540, 420), at=(FULL - 270 - MARGIN, FULL - 160), anchor="top"),
    node("speechBubble", sprite(None, BUBBLE),
         label(None, "Ready for tonight's show? Your contestants are waiting!", font_size=SMALL, color=INK,
               size=(360, 110), at=(MID, 80)),
         size=(400, 150), at=(480, 520)),
    node("footerBackground", panel(None, color=PLUM_RAISED, radius=POPUP_RADIUS),
         label("chapterReadyLabel", "CHAPTER 1", font=BOLD, font_size=HEADING, color=GOLD, size=(FULL - 80, 60),
               at=(MID, FULL - 60)),
         label("chapterUnlockLabel", "Next chapter in", font_size=BODY, color=LILAC, size=(300, 50),
               at=(MID - 80, FULL - 60)),
         label("chapterUnlockTimer", "00:00:00", font=BOLD, font_size=LARGE, color=WHITE, size=(180, 50),
               at=(MID + 140, FULL - 60)),
         menu(None,
              button("playButton", "playClicked", "Play", size=(400, 100), at=(MID, 200)),
              secondary_button("replayButton", "replayClicked", "Replay", size=(250, 84), at=(MID - 140, 84)),
              secondary_button("tasksButton", "tasksClicked", "Tasks", size=(250, 84), at=(MID + 140, 84)),
              icon_button("infoButton", "infoClicked", "info", at=(FULL - 70, FULL - 60))),
         size=(POPUP_WIDTH, 380), at=(MID, MARGIN), anchor="bottom")))


# The loading screen and the love meter

layout("DatingShowLoadingMenu", node(
    "rootNode",
    sprite("background", art("dating_show_loading", Drawing(750, 1334, rect(0, 0, 750, 1334, PLUM)))),
    sprite("dateLogo", LOGO, at=(MID, FULL - 300)),
    label("titleLabel", "CHAPTER 1", font=BOLD, font_size=DISPLAY, color=WHITE, size=(FULL - 2 * MARGIN, 80),
          at=(MID, MID + 40)),
    label("descriptionLabel", font_size=LARGE, color=LILAC, size=(FULL - 3 * MARGIN, 140), at=(MID, MID - 80)),
    node("loader", disc(None, 90, color=PLUM_RAISED), sprite("loaderTop", picture(
        "dating_show_loader.webp", Drawing(90, 90, path("M45 6 A39 39 0 0 1 84 45", "none", stroke=CORAL, stroke_width=10)))),
         size=90, at=(MID, 220))))

BAR = picture("dating_show_love_bar.webp", Drawing(420, 28, rect(0, 0, 420, 28, linear(PEACH, CORAL, to=(1, 0)), 14)))
layout("DatingShowLoveMeter", node(
    "rootNode",
    panel(None, node("npcAvatarNode", size=96, at=(72, MID)),
          label("nameLabel", font=BOLD, font_size=BODY, color=INK, align="left", anchor="left", size=(300, 44),
                at=(136, FULL - 40)),
          node("barNode", panel(None, color=BLUSH, radius=14),
               progress("loveMeterProgress", BAR,
                        sprite("thresholdLine", color=WHITE, size=(4, 28), at=(0, MID)),
                        sprite("intimacyPin", picture("dating_show_pin.webp", Drawing(52, 52, circle(26, 26, 25, WHITE))),
                               node("intimacyIconHolder", size=40, at=(MID, MID)), at=(0, MID + 30)), percentage=0),
               size=(420, 28), at=(136, 44), anchor="left"),
          label("lovePointsAmountLabel", "+0", font=BOLD, font_size=HEADING, color=CORAL, size=(160, 60),
                at=(FULL - 80, FULL - 40)),
          color=CREAM, radius=RADIUS, size=(POPUP_WIDTH, 150)),
    size=(POPUP_WIDTH, 150), at=(MID, FULL - 260), anchor="top"))


# The end of a chapter and of the show

layout("DatingShowChapterEndMenu", node(
    "rootNode",
    popup_frame(None,
                heading(None, "Chapter complete!", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 80)),
                label("chapterNumberLabel", "CHAPTER 2", font=BOLD, font_size=HEADING, color=CORAL, size=(FULL, 60),
                      at=(MID, FULL - 160)),
                body_text("descriptionLabel", height=110, at=(MID, FULL - 260)),
                # While the next chapter waits, its holder says so, and that Play opens it early.
                node("timerHolder", panel(None, color=BLUSH, radius=30),
                     icon(None, "clock", 36, CORAL, at=(88, FULL - 40)),
                     label(None, "Opens in", color=INK_SOFT, align="right", size=(180, 48), at=(MID + 6, FULL - 40),
                           anchor="right"),
                     label("timerLabel", "00:00:00", font=BOLD, font_size=HEADING, align="left", size=(200, 56),
                           at=(MID + 22, FULL - 40), anchor="left"),
                     label(None, "Or play now to open it early.", font_size=SMALL, color=INK_SOFT, size=(FULL - 48, 40),
                           at=(MID, 36)),
                     size=(520, 124), at=(MID, FULL - 410)),
                menu(None, button("playButton", "playButtonClicked", "Play", size=(400, 96), at=(MID, 290)),
                     secondary_button("replayButton", "replayButtonClicked", "Replay", size=(400, 96), at=(MID, 90))),
                body_text("replayDescriptionLabel", height=70, font_size=SMALL, at=(MID, 180)),
                height=880)))

layout("DatingShowEndMenu", node(
    "rootNode",
    popup_frame(None,
                heading(None, "The season is over!", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 80)),
                node("npcNode", sprite("heartsHolder", HEARTS, at=(MID, 160)), node("npcHolder", size=200, at=(MID, 110)),
                     node("npcNameNode", sprite("emojiSprite", "250070_emoji.webp", scale=0.6, at=(0, MID), anchor="left"),
                          label("npcNameLabel", font=BOLD, font_size=HEADING, size=(260, 60)), size=(360, 70),
                          at=(MID, -50)),
                     size=(FULL, 240), at=(MID, FULL - 330)),
                body_text("soulmateText", "It's a match! Your bonus date is ready.", height=90, at=(MID, 230)),
                body_text("failText", "The spark wasn't quite there. Replay and try again?", height=90, at=(MID, 230)),
                body_text("bonusDateFinishedText", "You've played every chapter of this season. See you next time!",
                          height=120, at=(MID, FULL - 300)),
                node("sparkleHolder_0", size=10, at=(90, FULL - 200)), node("sparkleHolder_1", size=10, at=(FULL - 90, 260)),
                node("bonusDateNode", menu(None, button("bonusDateButton", "bonusDateClicked", "Bonus date", size=(420, 96),
                                                        at=(MID, MID))), size=(FULL, 120), at=(MID, 100)),
                node("replayNode", menu(None,
                                        button("replayChapterButton", "replayChapterClicked", "Replay chapter",
                                               size=(300, 96), at=(MID - 160, MID)),
                                        secondary_button("replayShowButton", "replayShowClicked", "Replay show",
                                                         size=(300, 96), at=(MID + 160, MID))),
                     size=(FULL, 120), at=(MID, 110)),
                node("bonusDateFinishedNode", menu(None,
                                                   secondary_button("replayAllButton", "replayShowClicked", "Replay show",
                                                                    size=(420, 96), at=(MID, MID))),
                     size=(FULL, 120), at=(MID, 110)),
                height=820)))

layout("DatingShowEventEndedPopup", popup_frame(
    "rootNode",
    heading(None, "Time’s up!", size=(FULL - 3 * MARGIN, 64), at=(MID, FULL - 72)),
    body_text(None, "The Real Deal has ended. Thanks for watching!", height=140, at=(MID, MID + 20)),
    menu(None, button("confirmBtn", "confirmBtnClicked", "Ok", size=(296, 96), at=(MID, 88))),
    height=440))


# The tutorial and the rules

def page(title, text, glyph_name, color):
    return [disc(None, 200, icon(None, glyph_name, 110, WHITE), color=color, at=(MID, MID + 200)),
            tutorial_caption(title, text, MID - 60, height=230)]


tutorial("DatingShowTutorialMenu",
         page("Welcome to The Real Deal", "A dating show in chapters, with three contestants.", "star", CORAL),
         page("Win their hearts", "Your choices fill each contestant's love meter.", "heart", PEACH),
         page("Eliminations", "Each chapter, someone may have to leave the show.", "close", INK_SOFT),
         page("One chapter at a time", "A new chapter opens after a wait, or at once for gems.", "clock", SKY),
         page("The final rose", "Pick your favourite in the finale to unlock a bonus date!", "crown", GOLD))

info_page("DatingShowInfoMenu", "The Real Deal",
          node("descriptionNode",
               label(None, "The Real Deal is a dating show in chapters. Meet the contestants and win their hearts.",
                     size=(FULL - 3 * MARGIN, 130), at=(MID, 700)),
               heading(None, "Love meters", font_size=LARGE, size=(FULL - 3 * MARGIN, 56), at=(MID, 590)),
               label(None, "Your answers move each contestant's love meter. Fill it to reach a new level.",
                     color=INK_SOFT, size=(FULL - 3 * MARGIN, 130), at=(MID, 490)),
               heading(None, "Chapters", font_size=LARGE, size=(FULL - 3 * MARGIN, 56), at=(MID, 380)),
               label(None, "A chapter opens after a wait once the one before it has ended. Skip the wait with gems.",
                     color=INK_SOFT, size=(FULL - 3 * MARGIN, 130), at=(MID, 280)),
               heading(None, "Tasks and replays", font_size=LARGE, size=(FULL - 3 * MARGIN, 56), at=(MID, 170)),
               label(None, "Complete tasks for gems, and replay any chapter: premium choices stay free.",
                     color=INK_SOFT, size=(FULL - 3 * MARGIN, 130), at=(MID, 70)),
               size=(FULL, 780), anchor="bottom"),
          length=780, close="closeClicked")


# Tasks and replays

layout("DatingShowTaskCell", node(
    "rootNode",
    node("cell", sprite("background", "dating_show_taska_cell.webp"),
         label("descriptionLabel", font=BOLD, font_size=BODY, align="left", anchor="left", size=(400, 60), at=(32, FULL - 48)),
         node("activeNode",
              price_row(None, "rewardLabel", "5", at=(FULL - 110, FULL - 40)),
              node("loadingBack", panel(None, color=BLUSH, radius=14),
                   progress("loadingProgress", BAR, percentage=0),
                   label("progressLabel", "0/5", font=BOLD, font_size=SMALL, size=(120, 30), at=(MID, MID)),
                   size=(420, 28), at=(242, 42)),
              menu("collectMenu", button("collectButton", "collectClicked", "Collect", size=(200, 72),
                                         at=(FULL - 130, 44))),
              size=FILL),
         node("completedNode", icon(None, "check", 56, WHITE, at=(FULL - 70, MID)),
              label(None, "Collected", font=BOLD, font_size=SMALL, color=WHITE, size=(200, 40), at=(FULL - 180, MID)),
              size=FILL),
         size=(686, 150)),
    size=(686, 150), at=(0, 0), anchor="bottom_left"))

layout("DatingShowTaskMenu", node(
    "rootNode",
    popup_frame("touchAreaNode",
                heading(None, "Tasks", size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 76)),
                node("scrollableArea", node("scrollableContent", at=(0, FULL), anchor="top_left"),
                     size=(FULL, FULL - 170), at=(MID, 30), anchor="bottom"),
                height=900)))

REPLAY_CARD = (POPUP_WIDTH, 280)
REPLAY_LOCKED = art("dating_show_replay_locked", Drawing(
    *REPLAY_CARD, rect(0, 0, *REPLAY_CARD, linear(PLUM_RAISED, NIGHT), RADIUS),
    [ellipse(x, 300, 120, 190, "#FFE2A0", opacity=0.08) for x in (120, 343, 566)],
    sparkles((560, 70, 40), (620, 130, 24), (110, 90, 28), color=LILAC)))
layout("DatingShowReplayCard", node(
    "rootNode",
    node("backgroundHolder", sprite("backgroundLocked", REPLAY_LOCKED), size=REPLAY_CARD),
    sprite("overlaySprite", "npc_bonus_date_overlay.webp"),
    badge(None, label_name="chapterNumberLabel", color=CORAL, size=(100, 56), at=(80, FULL - 50)),
    label("descriptionLabel", "Play this chapter to replay it.", font_size=BODY, color=WHITE, align="left",
          anchor="left", size=(440, 90), at=(40, 60)),
    icon("lockIcon", "lock", 60, LILAC, at=(MID, MID + 20)),
    menu("buttonMenu", button("replayButton", "replayClicked", "Replay", size=(190, 80), at=(FULL - 120, 60))),
    size=(POPUP_WIDTH, 296), at=(0, 0), anchor="bottom_left"))

layout("DatingShowReplayMenu", node(
    "rootNode", sprite(None, STAGE, size=FILL),
    heading(None, "Replay a chapter", color=WHITE, size=(FULL - 2 * MARGIN, 64), at=(MID, FULL - 60)),
    node("scrollableArea", node("scrollableContent", at=(0, FULL), anchor="top_left"),
         size=(FULL, FULL - 120), at=(MID, 0), anchor="bottom")))


# The offer

OFFER_GEMS = art("dating_show_offer_gems", Drawing(300, 220, gem(90, 120, 120), gem(200, 110, 140), gem(150, 60, 90, TEAL),
                                                   sparkles((260, 190, 36), (40, 40, 28))))
layout("DatingShowOfferPopup", node(
    "rootNode",
    node("contentNode", popup_frame(
        None,
        sprite(None, art("dating_show_offer_header", Drawing(
            POPUP_WIDTH, 300, rect(0, 0, POPUP_WIDTH, 300, linear("#5A2C74", CORAL, to=(1, 1)), POPUP_RADIUS),
            # The right sparkle sits above and beyond the title's end, which reaches x 600 in English.
            sparkles((90, 230, 40), (640, 46, 26)))), anchor="top", at=(MID, FULL)),
        label("headerText", "The Real Deal pass", font=BOLD, font_size=DISPLAY, color=WHITE, size=(FULL - 160, 80),
              at=(MID, FULL - 90)),
        label(None, "Every chapter at once, and a red carpet look", color=LILAC, size=(FULL - 100, 60), at=(MID, FULL - 170)),
        badge(None, label_name="clockLabel", color=PLUM, size=(240, 48), at=(MID, FULL - 250)),
        sprite(None, OFFER_GEMS, at=(MID - 120, FULL - 430)),
        price_row(None, "gemsCount", color=INK, font_size=DISPLAY, shadow=(0, -0.05), at=(MID + 130, FULL - 420)),
        body_text(None, "No more waiting: every chapter of the show opens now.", height=80, at=(MID, 250)),
        menu(None, button("purchaseButton", "packageClicked", "", label_name="priceOffer", style="premium",
                          size=(360, 96), at=(MID, 110))),
        height=820), size=(POPUP_WIDTH, 820), at=(MID, MID)),
    node("addOnNode", panel(None, color=CREAM, radius=RADIUS),
         label("nextChapterLabel", "Or open the next chapter", font=BOLD, font_size=BODY, color=INK, align="left",
               anchor="left", size=(340, 50), at=(32, MID)),
         node("buyChapterNode", menu(None, gem_button("nextChapterBuyButton", "nextChapterBuyClicked", None,
                                                      "nextChapterCost", size=(220, 84), at=(MID, MID))),
              size=(240, 100), at=(FULL - 150, MID)),
         label("continueLabel", "Ready!", font=BOLD, font_size=LARGE, color=TEAL, size=(200, 50), at=(FULL - 150, MID),
               visible=False),
         size=(POPUP_WIDTH, 140), at=(MID, MID - 500))))



def curtain(x, width, sweep):
    """A velvet drape hanging from the top, gathered towards `sweep` (-1 left, 1 right) at the floor."""
    tie = x + width / 2 + sweep * width * 0.3
    fold = darker(SHOW_VELVET, 0.25)
    return [path(f"M{x} 0H{x + width}Q{tie + width * 0.2} 150 {tie + width * 0.15} 260H{tie - width * 0.15}"
                 f"Q{tie - width * 0.2} 150 {x} 0Z", SHOW_VELVET),
            *[stroke(f"M{x + width * i / 4} 0Q{tie - width * 0.1 + width * i / 20} 150 {tie - width * 0.1 + width * i / 20} 260",
                     fold, 3) for i in (1, 2, 3)]]


def rose(x, y, size):
    """An open rose seen from the side, its bloom at (x, y), its stem falling to the right."""
    r = size / 2
    petal, deep, light = CORAL, darker(CORAL, 0.3), lighter(CORAL, 0.25)
    return [stroke(f"M{x + r * 0.3} {y + r * 0.6}Q{x + r * 1.4} {y + r * 1.1} {x + r * 2.5} {y + r * 1.6}", darker(GREEN, 0.35), 6),
            ellipse(x + r * 1.4, y + r * 1.35, r * 0.42, r * 0.18, darker(GREEN, 0.2), transform=f"rotate(30 {x + r * 1.4} {y + r * 1.35})"),
            ellipse(x + r * 1.95, y + r * 1.45, r * 0.36, r * 0.15, darker(GREEN, 0.3), transform=f"rotate(-20 {x + r * 1.95} {y + r * 1.45})"),
            ellipse(x - r * 0.45, y + r * 0.15, r * 0.6, r * 0.52, deep), ellipse(x + r * 0.45, y + r * 0.15, r * 0.6, r * 0.52, deep),
            circle(x, y - r * 0.1, r * 0.62, petal),
            path(f"M{x - r * 0.85} {y}Q{x} {y + r * 1.15} {x + r * 0.85} {y}Q{x} {y + r * 0.35} {x - r * 0.85} {y}Z", light),
            stroke(f"M{x - r * 0.1} {y - r * 0.2}Q{x + r * 0.2} {y - r * 0.5} {x + r * 0.35} {y - r * 0.15}"
                   f"Q{x + r * 0.3} {y + r * 0.2} {x - r * 0.15} {y + r * 0.1}Q{x - r * 0.45} {y - r * 0.15} {x - r * 0.2} {y - r * 0.45}",
                   deep, 4)]


# The show's stage: velvet drapes, a spotlight on the floor and the final rose lying in it.
SHOW_VELVET = "#C2185B"
STAGE = art("dating_show_banner", Drawing(686, 260, clipped(
    rect(0, 0, 686, 260, WHITE, RADIUS), rect(0, 0, 686, 260, linear(NIGHT, PLUM_RAISED, darker(VIOLET, 0.45))),
    ellipse(175, 232, 190, 34, darker(VIOLET, 0.2)),
    polygon([(135, 0), (215, 0), (345, 240), (5, 240)], CREAM, opacity=0.14),
    ellipse(175, 230, 170, 28, CREAM, opacity=0.22),
    curtain(-20, 90, -1), curtain(662, 50, 1),
    path("M0 0H686V12" + "".join(f"Q{686 - 49 * i - 24.5} 36 {686 - 49 * (i + 1)} 12" for i in range(14)) + "Z", SHOW_VELVET),
    stroke("M0 12" + "".join(f"Q{49 * i + 24.5} 36 {49 * (i + 1)} 12" for i in range(14)), GOLD, 3)),
    sparkles((620, 220, 30), (300, 74, 20), color=CREAM)))
ROSE_ON_STAGE = art("dating_show_banner_rose", Drawing(
    300, 220, soft(6, ellipse(150, 196, 120, 14, NIGHT, opacity=0.5)), gem(236, 150, 96), rose(92, 104, 130),
    sparkles((272, 70, 30), (40, 40, 24))))

layout("DatingShowOfferCell", node(
    "bannerCell", sprite(None, STAGE),
    sprite(None, ROSE_ON_STAGE, at=(160, 130), scale=0.8),
    heading(None, "The Real Deal pass", color=WHITE, font_size=LARGE, size=(330, 50), at=(490, 212)),
    price_row(None, "amount", color=WHITE, font_size=DISPLAY, at=(464, 146)),
    menu("menu", button("buyBtnOffer", None, "", label_name="priceOffer", style="premium", size=(210, 80), at=(540, 62))),
    size=(686, 260), at=(MID, 0), anchor="bottom"))

translations("es", {"texts": {
    "Ready for tonight's show? Your contestants are waiting!": "¿Lista para el show de esta noche? ¡Tus concursantes te esperan!",
    "CHAPTER 1": "CAPÍTULO 1", "CHAPTER 2": "CAPÍTULO 2", "Next chapter in": "Próximo capítulo en", "Play": "Jugar",
    "Replay": "Repetir", "Tasks": "Tareas", "Chapter complete!": "¡Capítulo terminado!",
    "Or play now to open it early.": "O juega ya para abrirlo antes.",
    "The season is over!": "¡Se acabó la temporada!", "It's a match! Your bonus date is ready.":
        "¡Hay match! Tu cita extra está lista.",
    "The spark wasn't quite there. Replay and try again?": "No saltó la chispa. ¿Repites y lo intentas otra vez?",
    "You've played every chapter of this season. See you next time!":
        "Has jugado todos los capítulos de esta temporada. ¡Hasta la próxima!",
    "Bonus date": "Cita extra", "Replay chapter": "Repetir capítulo", "Replay show": "Repetir show",
    "Time’s up!": "¡Se acabó el tiempo!", "The Real Deal has ended. Thanks for watching!":
        "The Real Deal ha terminado. ¡Gracias por verlo!",
    "Welcome to The Real Deal": "Bienvenida a The Real Deal",
    "A dating show in chapters, with three contestants.": "Un show de citas por capítulos, con tres concursantes.",
    "Win their hearts": "Gánate sus corazones",
    "Your choices fill each contestant's love meter.": "Tus elecciones llenan el medidor de amor de cada concursante.",
    "Eliminations": "Eliminaciones",
    "Each chapter, someone may have to leave the show.": "En cada capítulo, alguien puede tener que dejar el show.",
    "One chapter at a time": "Un capítulo cada vez",
    "A new chapter opens after a wait, or at once for gems.": "Un capítulo nuevo se abre tras una espera, o al momento con gemas.",
    "The final rose": "La última rosa",
    "Pick your favourite in the finale to unlock a bonus date!": "¡Elige a tu favorito en la final y desbloquea una cita extra!",
    "The Real Deal": "The Real Deal",
    "The Real Deal is a dating show in chapters. Meet the contestants and win their hearts.":
        "The Real Deal es un show de citas por capítulos. Conoce a los concursantes y gánate sus corazones.",
    "Love meters": "Medidores de amor",
    "Your answers move each contestant's love meter. Fill it to reach a new level.":
        "Tus respuestas mueven el medidor de amor de cada concursante. Llénalo para subir de nivel.",
    "Chapters": "Capítulos",
    "A chapter opens after a wait once the one before it has ended. Skip the wait with gems.":
        "Un capítulo se abre tras una espera cuando termina el anterior. Sáltate la espera con gemas.",
    "Tasks and replays": "Tareas y repeticiones",
    "Complete tasks for gems, and replay any chapter: premium choices stay free.":
        "Completa tareas para ganar gemas y repite cualquier capítulo: las elecciones premium siguen gratis.",
    "Collect": "Recoger", "Replay a chapter": "Repite un capítulo",
    "Play this chapter to replay it.": "Juega este capítulo para poder repetirlo.",
    "The Real Deal pass": "Pase The Real Deal",
    "Every chapter at once, and a red carpet look": "Todos los capítulos a la vez, y un look de alfombra roja",
    "No more waiting: every chapter of the show opens now.": "Sin esperas: todos los capítulos del show se abren ya.",
    "Or open the next chapter": "O abre el próximo capítulo", "Ready!": "¡Listo!",
    "+0": "+0", "00:00:00": "00:00:00", "7d 12h": "7d 12h",
}})


# The banner in the mini-games tab

def banner(name, height, big):
    # The big banner is the tab's only one; the small one shares the tab, and keeps the host beside its button.
    right = MID + 90
    layout(name, node(
        "rootNode",
        panel(None, sprite(None, art(f"dating_show_banner_{'big' if big else 'small'}", Drawing(
            POPUP_WIDTH, height, rect(0, 0, POPUP_WIDTH, height, linear("#5A2C74", CORAL, to=(1, 1)), RADIUS),
            sparkles((70, height - 80, 30), (620, 60, 22)))), size=FILL), color=PLUM_RAISED),
        sprite(None, LOGO, scale=0.8 if big else 0.7, at=(MID, FULL - (150 if big else 100))),
        sprite(None, HOST, scale=0.9 if big else 0.6, at=(150, 290) if big else (140, 180)),
        label("comingSoonLabel", "Coming soon!", font=BOLD, font_size=HEADING, color=WHITE, size=(420, 64),
              at=(right, 140 if big else 120)),
        node("timerBackground", panel(None, color=PLUM, radius=24), icon(None, "clock", 32, GOLD, at=(36, MID)),
             label("clockString", "7d 12h", font=BOLD, font_size=BODY, color=WHITE, size=(200, 44), at=(MID + 18, MID)),
             size=(260, 52), at=(right, 230 if big else 240)),
        node("playMenu", menu(None, button("playButton", "playClicked", "Play", size=(300, 96), at=(MID, MID))),
             size=(300, 96), at=(right, 90 if big else 110)),
        node("infoMenu", menu(None, icon_button("infoButton", "infoClicked", "info")), size=80,
             at=(FULL - 70, FULL - 60)),
        node("sparkleHolder", size=10, at=(MID, MID)),
        size=(POPUP_WIDTH, height), at=(MID, FULL), anchor="top"))


banner("DatingShowBannerBig", 820, big=True)
banner("DatingShowBannerSmall", 500, big=False)

translations("es", {"texts": {"Coming soon!": "¡Muy pronto!"}})


# The announcement among the match cards

from assets.matching.art.cards import INSIDE, card_face, stamps  # noqa: E402

ANNOUNCEMENT = art("dating_show_card", Drawing(
    *INSIDE, rect(0, 0, *INSIDE, linear("#5A2C74", CORAL)), circle(333, 400, 190, "#6A3A8A"),
    glyph("star", 333, 400, 200, GOLD), sparkles((500, 200, 56), (140, 540, 40), (520, 620, 30))))
layout("DatingShowMatchCard",
       card_face("datingShowCardNode", sprite(None, ANNOUNCEMENT),
                 heading(None, "The Real Deal is coming!", color=WHITE, font_size=DISPLAY, size=(FULL - 88, 80),
                         at=(MID, 230)),
                 body_text(None, "A dating show with three contestants. Swipe right to be told when it starts.",
                           color=LILAC, height=110, at=(MID, 120))),
       stamps())

translations("es", {"texts": {
    "The Real Deal is coming!": "¡Llega The Real Deal!",
    "A dating show with three contestants. Swipe right to be told when it starts.":
        "Un show de citas con tres concursantes. Desliza a la derecha y te avisaremos cuando empiece.",
}})
