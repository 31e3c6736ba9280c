"""The gem shop's creator-code section, and the page that explains it."""
from assets.kit import *

WIDTH = SCREEN_WIDTH - 2 * MARGIN
HEIGHT = 300
BOX = (400, 84)
CHECK = picture("creator_code_check.webp", Drawing(52, 52, circle(26, 26, 25, TEAL), glyph("check", 26, 26, 32, WHITE)))
BADGE = picture("creator_code_badge.webp", Drawing(96, 96, circle(48, 48, 47, VIOLET), glyph("star", 48, 48, 56, WHITE)))

layout("CreatorCodesShopSection",
       node("creatorCodesSection",
            node(None,
                 panel(None, radius=28),
                 sprite(None, BADGE, at=(78, FULL - 66)),
                 heading("creatorCodesTitle", "Creator code", align="left", anchor="left", at=(142, FULL - 66),
                         size=(380, 56)),
                 menu("infoMenu", icon_button("infoButton", "infoClicked", "info", side=64, ground=BLUSH, ink=INK_SOFT),
                      size=(64, 64), at=(FULL - 56, FULL - 66)),
                 panel("codeBox", label("codeLabel", "", font=BOLD, font_size=BODY, align="left", color=INK,
                                        anchor="left", at=(24, MID), size=(BOX[0] - 84, 50)),
                       sprite("checkmark", CHECK, at=(FULL - 38, MID), visible=False),
                       color=BLUSH, radius=22, size=BOX, at=(MARGIN, 150), anchor="left"),
                 menu("redeemMenu", button("redeemButton", "redeemClicked", "Redeem", style="gem", size=(214, 84),
                                           font_size=BODY), size=(214, 84), at=(FULL - 139, 150)),
                 label("supportCreatorLabel", "", color=INK_SOFT, font_size=SMALL, at=(MID, 56), size=(FULL - 64, 80)),
                 label("invalidCodeLabel", "", color="#D40675", font_size=SMALL, at=(MID, 56), size=(FULL - 64, 80),
                       visible=False),
                 node("codeActivatedNode",
                      label("creatorThanksLabel", "", font=BOLD, color=TEAL, font_size=SMALL, at=(MID, 76),
                            size=(FULL - 64, 40)),
                      label("codeActiveLabel", "", color=INK_SOFT, font_size=SMALL, align="right", anchor="right",
                            at=(MID + 60, 34), size=(360, 40)),
                      label("codeTimerLabel", "", font=BOLD, color=INK, font_size=SMALL, align="left", anchor="left",
                            at=(MID + 72, 34), size=(200, 40)),
                      visible=False),
                 size=(WIDTH, HEIGHT), at=(MID, FULL), anchor="top"),
            size=(SCREEN_WIDTH, HEIGHT + 20), at=(0, 0), anchor="bottom_left"))


def paragraph(title, text, y, glyph_name, color):
    return [disc(None, 96, icon(None, glyph_name, 52, WHITE), color=color, at=(MARGIN + 80, y - 50)),
            heading(None, title, font_size=LARGE, align="left", anchor="left", at=(MARGIN + 150, y - 10),
                    size=(FULL - 3 * MARGIN - 150, 50)),
            label(None, text, color=INK_SOFT, align="left", valign="top", anchor="top_left", at=(MARGIN + 150, y - 40),
                  size=(FULL - 3 * MARGIN - 150, 130))]


info_page("CreatorCodesInfoMenu", "Creator codes",
          label(None, "The people who make videos and streams about Lumiq have codes of their own. Enter one in the "
                      "gem shop, and a share of what you spend goes to them.",
                size=(FULL - 3 * MARGIN, 170), at=(MID, 680)),
          paragraph("Find a code", "Creators share their codes in their videos and streams.", 545, "search", CORAL),
          paragraph("Enter it in the shop", "Type the code, and tap Redeem. A check shows that it works.", 365, "pencil",
                    VIOLET),
          paragraph("Support them for days", "Your code stays active for a few days. Enter it again when it runs out.",
                    175, "clock", TEAL),
          length=770, close="closeClicked")
