"""An announcement that the server configures: its pictures come with its download."""
from assets.kit import *

WIDTH, HEIGHT = 620, 960

layout("GenericLivePopup", node(
    "touchAreaNode",
    node("popupBackgroundHolder", size=(WIDTH, 900), at=(MID, 0), anchor="bottom"),
    node("bubbleBackgroundHolder", size=(560, 236), at=(MID, FULL - 170)),
    label("bubbleTextLabel", "", font=BOLD, font_size=BODY, color=INK, at=(MID, FULL - 150), size=(470, 150)),
    menu(None, button("confirmButton", "confirmClicked", None,
                      node("buttonContent", label("buttonLabel", "", font=BOLD, font_size=LARGE, color=WHITE,
                                                  size=(340, 64)),
                           size=(360, 64), at=(MID, MID + 3)),
                      size=(440, 96)),
         size=(440, 96), at=(MID, 70)),
    size=(WIDTH, HEIGHT)))
