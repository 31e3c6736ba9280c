"""The fan gifts' card game, drawn for the full height of the screen, and its fail menu and popup.

Both screens are scaled so that 1642 points fill the screen's height. A short phone is thus wider in those points
(about 920 against 760 on a tall one), so what sits across the screen is placed by shares of the width, and the texts
are a size larger than elsewhere, since the scale shrinks them by a fifth there."""
from assets.kit import *
from assets.minigames.art.pictures import CUPID_SIZE, FAN_CARD, TRICKSTER_PICTURE

CANVAS_WIDTH = 759  # The width on a tall phone, where these screens were drawn.
TEXT = 34  # The least type size here: a fifth smaller on a short phone, that is 27 points.
CELL = (278, 388)  # The game moves each card at random inside a cell of this size around its home.
# Both rows of cells stand between the tray of prizes and Cupid's bubble, and the columns keep right of Cupid.
TRAY = (32, 310)  # bottom, height
CARDS_MIDDLE = TRAY[0] + TRAY[1] + 6 + CELL[1]
COLUMNS_OFF = 66  # how far right of the middle the two columns stand on a tall phone
CUPID = (-288, 975, 0.5)  # off the middle, y, scale: whole, his legs beside the upper row of cards
BOXES = 7
BOX = 88
WHEEL_Y = FULL - 200
WHEEL = [(-300, 0.8), (-190, 1.3), (-80, 1), (20, 0.9), (110, 0.85), (190, 0.8), (260, 0.75), (330, 0.7)]
SETS = {"basic": "card_basic", "special": "card_special", "mega": "card_mega"}
DIM = picture("fan_gifts_dim.webp", Drawing(16, 16, rect(0, 0, 16, 16, NIGHT, opacity=0.62)))
BUBBLE = picture("fan_gifts_bubble.webp", Drawing(360, 120, rect(0, 0, 360, 100, WHITE, 36),
                                                  polygon([(40, 90), (20, 120), (90, 98)], WHITE)))


def across(offset):
    """A place that many points off the middle on a tall phone, and as far across a wider screen."""
    return share(0.5 + offset / CANVAS_WIDTH)


def game_card(index):
    """A card's button; the body inside it is what flies and turns."""
    column, row = index % 2, index // 2
    at = (across((column - 0.5) * CELL[0] + COLUMNS_OFF), CARDS_MIDDLE + (0.5 - row) * CELL[1])
    sets = [node(f"{prefix}Card_{index}",
                 sprite(f"{prefix}CardFront_{index}", f"{stem}_front.webp", visible=False),
                 sprite(f"{prefix}CardBack_{index}", f"{stem}_back.webp"),
                 size=FAN_CARD, visible=prefix == "basic") for prefix, stem in SETS.items()]
    badge_node = node(f"doubleRewardNode_{index}",
                      sprite(f"arrowShadow_{index}", picture("fan_gifts_x2_shadow.webp", Drawing(
                          90, 40, soft(6, ellipse(45, 20, 36, 10, NIGHT, opacity=0.5)))), at=(MID, 0), visible=False),
                      node(f"doubleRewardBg_{index}", disc(None, 80, color=GOLD),
                           label(None, "x2", font=BOLD, font_size=LARGE, color=PLUM, size=(70, 50)), size=80),
                      node(f"doubleRewardArrowNode_{index}", icon(None, "up", 40, CORAL), size=40, at=(MID + 40, MID + 30)),
                      size=(100, 100), at=(FULL - 20, FULL - 20), visible=False)
    body = node(f"card_{index}", sets,
                sprite(f"basicCardFrontFail_{index}", "card_fail_front.webp", visible=False),
                node(f"iconNode_{index}", size=(120, 120), at=(MID, MID + 30), visible=False),
                label(f"cardLabel_{index}", "", font=BOLD, font_size=LARGE, color=INK, size=(170, 56), at=(MID, 56),
                      visible=False),
                badge_node, size=FAN_CARD)
    return touch_area(f"cardButton_{index}", "cardClicked", body, size=FAN_CARD, at=at, tag=index)


def wheel():
    slots = []
    for slot, (x, scale) in enumerate(WHEEL):
        name = "passedLevelLabel" if slot == 0 else f"levelLabel_{slot - 1}"
        slots.append(label(name, str(slot), font=BOLD, font_size=48, color=WHITE, size=(110, 70),
                           at=(across(x), WHEEL_Y), scale=scale))
        if slot > 0:
            slots.append(disc(f"megaLevelHighlight_{slot - 1}", 76, color=GOLD, at=(across(x), WHEEL_Y), scale=scale,
                              opacity=160, visible=False, zOrder=-1))
            slots.append(disc(f"specialLevelHighlight_{slot - 1}", 76, color=TEAL, at=(across(x), WHEEL_Y), scale=scale,
                              opacity=160, visible=False, zOrder=-1))
    track = panel(None, color=PLUM_RAISED, radius=46, size=(FULL - 2 * MARGIN, 92), at=(MID, WHEEL_Y), opacity=220,
                  zOrder=-2)
    pointer = disc(None, 104, color=CORAL, at=(across(-190), WHEEL_Y), zOrder=-1)
    return node("wheelNode", track, pointer, *slots, node("offScreenPosition", size=1, at=(across(-460), WHEEL_Y)))


def sign(name, label_name, color, text):
    return node(name, panel(None, color=color, radius=24),
                label(None, text, font=BOLD, font_size=TEXT, color=WHITE, size=(176, 80), at=(MID, FULL - 44)),
                label(label_name, "10", font=BOLD, font_size=HEADING, color=WHITE, size=(120, 52), at=(MID, 30)),
                size=(190, 140), at=(FULL - 95 - MARGIN, FULL - 322))


def box(index):
    x = across((index - (BOXES - 1) / 2) * (BOX + 8))
    return node(None,
                sprite(None, "fan_gifts_box.webp"),
                sprite(f"fullBox_{index}", "fan_gifts_box_full.webp", visible=False),
                node(f"boxIconNode_{index}", size=(64, 64)),
                label(f"rewardCount_{index}", "", font=BOLD, font_size=TEXT, color=WHITE, size=(BOX + 8, 46), at=(MID, -24)),
                touch_area(f"rewardBoxButton_{index}", "rewardBoxClicked", size=BOX, tag=index),
                size=BOX, at=(x, 204))


def missed(slot):
    return sprite(f"missedReward_{slot}", "card_basic_front.webp",
                  node(f"iconNodeMissed_{slot}", size=(110, 110), at=(MID, MID + 30)),
                  label(f"iconLabelMissed_{slot}", "", font=BOLD, font_size=HEADING, color=INK, size=(180, 60), at=(MID, 56)),
                  sprite(f"failMissed_{slot}", "card_fail_mark.webp", at=(FULL - 30, FULL - 30), visible=False),
                  at=(share((100 + slot * 200) / 600), MID), scale=0.8)


layout("FanGiftsMenu",
       node("rootNode",
            backdrop(None, top="#3B1C57", bottom=NIGHT),
            sprite("modelBackground", "fan_gifts_background.webp", at=(MID, FULL), anchor="top"),
            sprite("logo", "logo_placeholder.webp", at=(across(-240), FULL - 64), scale=0.6),
            wheel(),
            node(None, gem_icon("jackpotReward", 64, at=(50, MID)),
                 label("jackpotAmount", "+10", font=BOLD, font_size=LARGE, color=GOLD, align="left", size=(130, 50),
                       at=(90, MID), anchor="left"),
                 [sprite(f"jackpotBg_{i}", "fan_gifts_jackpot_slot.webp", at=(250 + i * 90, MID)) for i in range(3)],
                 size=(480, 110), at=(across(-90), FULL - 320)),
            sign("megaLevelBackground", "megaNumberLabel", "#C9901E", "MEGA LEVEL"),
            sign("specialLevelBackground", "specialNumberLabel", TEAL, "SPECIAL LEVEL"),
            node("hiddenLevelBackgroundPosition", size=1, at=(FULL + 200, FULL - 322)),
            # In front of the cards, which fly down into its boxes.
            node("rightBackground",
                 panel(None, color=PLUM_RAISED, radius=POPUP_RADIUS),
                 label(None, "YOUR PRIZES", font=BOLD, font_size=TEXT, color=LILAC, size=(FULL - 2 * MARGIN, 44),
                       at=(MID, FULL - 34)),
                 [box(index) for index in range(BOXES)],
                 button("claimButton", "claimClicked", None,
                        label("claimLabel", "LEAVE", font=BOLD, font_size=LARGE, color=WHITE, size=(260, 60),
                              at=(MID, MID + 3)), size=(340, 96), at=(MID, 58)),
                 size=(FULL - 2 * MARGIN, TRAY[1]), at=(MID, TRAY[0]), anchor="bottom", zOrder=1),
            sprite("cupidBody", "fan_gifts_cupid.webp", at=(across(CUPID[0]), CUPID[1]), scale=CUPID[2]),
            sprite("cupidArm", "fan_gifts_cupid_arm.webp", at=(across(CUPID[0]), CUPID[1]), scale=CUPID[2]),
            # Above the cells, its tail over Cupid's head.
            node("pickACardBubble", sprite(None, BUBBLE),
                 label(None, "Pick a card!", font=BOLD, font_size=LARGE, size=(300, 70), at=(MID, MID + 10)),
                 size=(360, 120), at=(across(-170), CARDS_MIDDLE + CELL[1] + 18 + 60)),
            node("cardsMenuHolder", [game_card(index) for index in range(4)], size=FILL),
            node("openCardNode",
                 # The game fades it in to full opacity: the picture's own alpha keeps the board in sight beneath.
                 nine_slice("background", DIM, margins=0.25),
                 sprite("rays", "fan_gifts_rays.webp", at=(MID, MID + 230), scale=1.4),
                 record("ParticleSystem", "sparks", file="fan_gifts_sparks.plist", at=(MID, MID + 230)),
                 node("chosenCard", size=1, at=(MID, MID + 230)),
                 node("missedRewardNode", missed(0), missed(1), missed(2), size=(share(600 / CANVAS_WIDTH), 300),
                      at=(MID, MID - 230)),
                 node("bottomNode",
                      # Standing on the screen's bottom edge.
                      sprite("cupid2", "fan_gifts_cupid.webp", at=(150, 24 + 0.6 * CUPID_SIZE[1] / 2), scale=0.6),
                      node("cardChosenBubble", sprite(None, BUBBLE),
                           label("cupid2Label", "", font=BOLD, font_size=TEXT, size=(310, 90), at=(MID, MID + 10)),
                           size=(360, 120), at=(FULL - 230, 260)),
                      size=(FULL, 420), at=(MID, 0), anchor="bottom", visible=False),
                 size=FILL, visible=False, zOrder=5),
            node("maxLevelBubbleNode",
                 panel(None, color=WHITE, radius=POPUP_RADIUS),
                 record("ParticleSystem", None, file="fan_gifts_max_level_confetti.plist", at=(MID, FULL)),
                 heading("maxLevelBubbleTitle", "You reached the top!", size=(FULL - 60, 64), at=(MID, FULL - 70)),
                 body_text("maxLevelBubbleDescription", "Every level is done. Time to collect your prizes!",
                           font_size=TEXT, at=(MID, 90)),
                 size=(560, 280), at=(MID, MID + 120), visible=False, zOrder=6)))

CONTINUE = node("continueHolderNode",
                label("continueLabel", "CONTINUE", font=BOLD, font_size=TEXT, color=WHITE, size=(170, 60)),
                gem_icon("gemsIcon", 48),
                label("gemsLabel", "10", font=BOLD, font_size=HEADING, color=WHITE, size=(90, 60)),
                size=(340, 84), at=(MID, MID + 3))
# The heartbreak is Jinx's doing: he stands whole on the top edge of the tray of prizes, at its left, so that every
# prize and place of the tray stays in sight, and the bubble over the board is his, with its short tail over his head.
# The bubble is as wide as a row of four rewards and its margins, and the buttons stand to his right.
BUBBLE_WIDTH = 600
BUBBLE_BOTTOM = MID + 40
JINX = (-250, TRAY[0] + TRAY[1] + 2, 0.78)  # off the middle, feet, scale
TAIL_SCALE = 0.6
BUTTONS_OFF = 108  # how far right of the middle the buttons stand
EMPTY_PLACE = picture("fan_gifts_fail_empty_place.webp", Drawing(
    124, 172, rect(2, 2, 120, 168, BLUSH, 16, stroke=lighter(LILAC, 0.2), stroke_width=3, stroke_dasharray="10 7")))
SPEECH_TAIL = picture("fan_gifts_fail_tail.webp", Drawing(100, 152, path("M20 0H100Q52 62 4 152Q34 70 20 0Z", WHITE)))
FLOOR_LIGHT = picture("fan_gifts_fail_floor.webp", Drawing(240, 60, soft(8, ellipse(120, 30, 100, 16, LILAC, opacity=0.35))))
# The lost card lies over the middle of the bubble's top edge, and his name on its left.
PLATE = picture("fan_gifts_name_plate.webp", Drawing(170, 56, rect(0, 0, 170, 56, CREAM, 28),
                                                     rect(4, 4, 162, 48, linear(lighter(VIOLET, 0.14), darker(VIOLET, 0.06)), 24)))
NAME_PLATE = node(None, sprite(None, PLATE),
                  label(None, "Jinx", font=BOLD, font_size=TEXT, color=WHITE, size=(140, 50), at=(MID, MID + 2)),
                  size=(170, 56), at=(28 + 85, 36))
layout("FanGiftsFailMenu",
       node("rootNode",
            # No ground of its own: the card game's dim already lies over the board. Jinx stands in a pool of light.
            sprite(None, FLOOR_LIGHT, at=(MID + JINX[0], JINX[1] + 6)),
            sprite("tricksterSprite", TRICKSTER_PICTURE, at=(MID + JINX[0], JINX[1]), anchor="bottom", scale=JINX[2]),
            node("bubbleBackground",
                 sprite(None, SPEECH_TAIL, at=(60, 12), anchor="top_left", scale=TAIL_SCALE),
                 panel("bubbleGround", color=WHITE, radius=POPUP_RADIUS, size=(FULL, 400), at=(0, 0), anchor="bottom_left"),
                 node("fixedContent",
                      NAME_PLATE,
                      # Below the lost card, which comes to lie over the bubble's top edge.
                      heading(None, "HEARTBREAK!", color=CORAL, font_size=DISPLAY, size=(FULL - 60, 76), at=(MID, -134)),
                      size=(FULL, 1), anchor="bottom"),
                 node("rewardsHolder", node("card",
                                            sprite("cardFront", "card_basic_front.webp", scale=0.6, at=(MID, MID)),
                                            node("iconNode", size=(80, 80), at=(MID, MID + 20)),
                                            label("cardLabel_shadow", "", font=BOLD, font_size=TEXT, color=INK_SOFT,
                                                  size=(120, 44), at=(MID + 1, 30)),
                                            label("cardLabel", "", font=BOLD, font_size=TEXT, color=INK, size=(120, 44),
                                                  at=(MID, 32)),
                                            size=(130, 170), visible=False),
                      node("emptyPlace", sprite(None, EMPTY_PLACE, at=(MID, MID)), size=(130, 170), visible=False),
                      size=(560, 180), at=(MID, 0), anchor="top"),
                 size=(BUBBLE_WIDTH, 400), at=(MID, BUBBLE_BOTTOM), anchor="bottom"),
            # Where the bubble stands, so that the card's place is measured from the bubble's bottom; the bubble itself
            # grows from nothing as the card lands, and would shrink a child with it.
            node(None, node("failCardSpritePlaceholder", size=FAN_CARD, at=(MID, 0), scale=0.5, rotation=-6),
                 size=(BUBBLE_WIDTH, 1), at=(MID, BUBBLE_BOTTOM), anchor="bottom"),
            sprite("failCard", "card_fail_front.webp", at=(MID, MID + 200)),
            node("menuHolder",
                 button("payButton", "payBtnClicked", None, CONTINUE, style="gem", size=(400, 112), at=(MID, 0)),
                 button("giveUpButton", "giveUpBtnClicked", "Give up", style="dark", size=(300, 96), at=(MID, -132)),
                 size=(FULL, 1), at=(MID + BUTTONS_OFF, 730))))

layout("FanGiftsFailPopup",
       popup_frame("rootNode",
                   body_text(None, "If you give up now, the rewards of this game are lost.", height=130,
                             at=(MID, FULL - 220)),
                   button("continueButton", "continueBtnClicked", None,
                          node("continueHolderNode",
                               label("continueLabel", "CONTINUE", font=BOLD, font_size=BODY, color=WHITE, size=(150, 56)),
                               gem_icon("gemsIcon", 44),
                               label("gemsLabel", "10", font=BOLD, font_size=LARGE, color=WHITE, size=(80, 56)),
                               size=(300, 80), at=(MID, MID + 3)), style="gem", size=(400, 104), at=(MID, 210)),
                   button("giveUpButton", "giveUpClicked", "Give up", style="secondary", size=(300, 84), at=(MID, 90)),
                   title="Are you sure?", close="closeClicked", height=560))
