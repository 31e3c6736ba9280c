"""The popup that sells the look book's items that the player wears but does not own."""
from assets.kit import *
from assets.store.art.prices import frenzy_tag, small_buy_button

CELL = (184, 270)
THUMB = (160, 200)

cell = node("cell",
            sprite("cellThumb", "look_book_cell_back.webp", at=(MID, FULL - THUMB[1] / 2)),
            node(None, gem_icon("gemIcon", 36, at=(MID - 4, MID), anchor="right"),
                 label("gemCostAmount", "0", font=BOLD, font_size=BODY, color=INK, align="left", size=(80, 44),
                       at=(MID + 4, MID), anchor="left"),
                 size=(120, 44), at=(MID, 26)),
            frenzy_tag(at=(FULL - 20, FULL - 8), rotation=10),
            badge("dreamDate", "Dream date", color=GOLD, text_color=INK, size=(170, 40), at=(MID, FULL - 24),
                  visible=False),
            size=CELL, anchor="center", visible=False)

price = node("gemsNode", gem_icon("gemsSprite", 40, at=(MID - 4, MID), anchor="right"),
             label("gemsLabel", "0", font=BOLD, font_size=LARGE, color=WHITE, align="left", size=(90, 52),
                   at=(MID + 4, MID), anchor="left"),
             size=(130, 52), at=(FULL - 78, MID + 3))

layout("LookBookBuyPopup",
       popup_frame("rootNode",
                   body_text("subtitleLabel", "Wear it out of here: buy what you picked.", height=44,
                             at=(MID, FULL - 130)),
                   node("itemsNode", cell, size=(0, CELL[1]), at=(MID, 330)),
                   menu(None, small_buy_button("confirmBtn", "confirmBtnClicked",
                                               label(None, "Buy all", font=BOLD, font_size=LARGE, color=WHITE,
                                                     size=(200, 60), at=(118, MID + 3)),
                                               price,
                                               frenzy_tag("frenzyDiscountTagMenu", "frenzyDiscountTagPriceMenu",
                                                          at=(FULL - 20, FULL - 4), rotation=10),
                                               at=(MID, 90))),
                   title="Complete your look", close="closeClicked", height=660))
