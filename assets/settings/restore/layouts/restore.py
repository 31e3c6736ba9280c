"""The choice between this device's game and the game of the account that the player has just signed in to."""
from assets.kit import *

emblem = picture("restore_emblem.webp", Drawing(160, 160, circle(80, 80, 80, BLUSH), glyph("refresh", 80, 80, 84, CORAL)))

layout("RestoreSavePopup", popup_frame(
    "rootNode",
    node("touchAreaNode", size=(FULL, FULL)),
    sprite(None, emblem, at=(MID, FULL)),
    heading(None, "Welcome back!", size=(FULL - 96, 64), at=(MID, FULL - 130)),
    body_text(None, "This account already has a saved game. Which game do you want to play on this device?",
              height=160, at=(MID, FULL - 270)),
    menu(None,
         primary_button("restoreButton", "restoreButtonClicked", "Restore my old game", size=(520, 96), at=(MID, 236)),
         secondary_button("continueButton", "continueButtonClicked", "Keep this game", size=(520, 96), at=(MID, 104))),
    height=720, at=(MID, MID)))
