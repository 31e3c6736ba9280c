"""The popup that offers the accounts a player can sign in with. The three buttons are stacked: a phone without the
middle one closes the gap by moving the outer two towards each other. The header's exit button closes it."""
from assets.kit import *

BUTTON = (560, 104)
STEP = 128  # From one button's middle to the next.
BOTTOM = 84  # The lowest button's middle: a phone that shows two buttons raises it by half a button.

emblem = picture("sign_in_emblem.webp", Drawing(
    160, 160, circle(80, 80, 80, BLUSH), glyph("person", 80, 74, 76, CORAL),
    circle(118, 118, 26, TEAL), glyph("check", 118, 118, 30, WHITE)))


def mark(file, ground, letter, ink):
    """The account's initial on a disc of its colour, at the button's left end."""
    drawing = Drawing(64, 64, circle(32, 32, 32, ground), lettering(letter, 32, 46, 40, ink, family="Noto Sans"))
    return sprite(None, picture(file, drawing), at=(56, MID + 3))


def account_button(name, selector, text, badge, y):
    caption = label(None, text, font=BOLD, font_size=BODY, color=INK, at=(MID + 36, MID + 3), size=(FULL - 152, 64))
    return secondary_button(name, selector, None, badge, caption, size=BUTTON, at=(MID, y))


layout("SignInMenu", popup_frame(
    "rootNode",
    sprite(None, emblem, at=(MID, FULL)),
    heading("title", "Sign In", size=(FULL - 96, 64), at=(MID, FULL - 130)),
    body_text("description", "Sign in to your account to save your current game progress.", height=120,
              at=(MID, FULL - 256)),
    menu(None,
         account_button("facebookButton", "facebookButtonClicked", "Continue with Facebook",
                        mark("sign_in_facebook.webp", SKY, "f", WHITE), BOTTOM + 2 * STEP),
         account_button("appleButton", "appleClicked", "Continue with Apple",
                        mark("sign_in_apple.webp", PLUM, "A", WHITE), BOTTOM + STEP),
         account_button("googleButton", "googleButtonClicked", "Continue with Google",
                        mark("sign_in_google.webp", WHITE, "G", CORAL), BOTTOM)),
    height=720, at=(MID, MID)))
