from assets.kit import *

# The popup grows upward with its rows of flags, so all but the flags lies in "menuNode", at the bottom.
MENU_HEIGHT = 270

layout("ChangeLanguageMenu", node(
    "rootNode",
    panel("background", radius=POPUP_RADIUS, at=(MID, 0), anchor="bottom"),
    node("flagsNode", at=(MID, MENU_HEIGHT - 10), anchor="bottom", size=(FULL, 200)),
    node("menuNode",
         body_text(None, "Choose your language", height=56, at=(MID, 190)),
         secondary_button("cancelButton", "closeClicked", "Cancel", size=(280, 96), at=(MID - 150, 90)),
         primary_button("confirmButton", "confirmBtnClicked", "Confirm", size=(280, 96), at=(MID + 150, 90)),
         at=(MID, 0), anchor="bottom", size=(FULL, MENU_HEIGHT)),
    menu(None, image_button("languageCell", "languageClicked", "flag_en.webp", size=(180, 200)), visible=False),
    size=(POPUP_WIDTH, MENU_HEIGHT + 244)))
