"""The settings page: the game's toggles and language, the account, and help and community."""
from assets.kit import *

ROW_WIDTH = SCREEN_WIDTH - 2 * MARGIN
ROW_HEIGHT = 96
SWITCH = (112, 60)
ENTRY = (ROW_WIDTH, 96)
TOGGLES = ("Sound effects", "Music", "Vibration", "Notifications")


def switch_picture(on, suffix=""):
    width, height = SWITCH
    knob = height / 2 - 6
    track = (CORAL if on else PLUM_LINE) if not suffix else darker(CORAL if on else PLUM_LINE)
    return picture(f"settings_switch_{'on' if on else 'off'}{suffix}.webp",
                   Drawing(width, height, rect(0, 0, width, height, track, height / 2),
                           circle(width - height / 2 if on else height / 2, height / 2, knob, WHITE)))


line = picture("settings_row_line.webp", Drawing(12, 4, rect(0, 0, 12, 4, PLUM_LINE, 2)))


def filler(name):
    return nine_slice(name, line, size=(10, 4), margins=0.4, at=(0, MID), anchor="left")


def toggle_row(index, selector):
    return node(f"toggleNode_{index}",
                label(f"toggleNodeLabel_{index}", TOGGLES[index], color=WHITE, font_size=BODY, align="left",
                      size=(300, 60), at=(0, MID), anchor="left"),
                filler(f"toggleNodeLine_{index}"),
                node(f"toggleNodeButtons_{index}",
                     menu(None,
                          image_button(f"toggleNodeOnButton_{index}", selector, switch_picture(True), size=SWITCH,
                                       selected=switch_picture(True, "_selected"), at=(MID, MID)),
                          image_button(f"toggleNodeOffButton_{index}", selector, switch_picture(False), size=SWITCH,
                                       selected=switch_picture(False, "_selected"), at=(MID, MID), visible=False)),
                     size=(SWITCH[0] + 24, ROW_HEIGHT), at=(FULL, MID), anchor="right"),
                size=(ROW_WIDTH, ROW_HEIGHT), anchor="top")


language_row = node("languageNode",
                    label("languageLabel", "Language", color=WHITE, font_size=BODY, align="left", size=(300, 60),
                          at=(0, MID), anchor="left"),
                    filler("languageNodeLine"),
                    node("languageMenuNode",
                         menu(None, image_button("languageFlag", "languageButtonClicked", "flag_en_small.webp",
                                                 selected="flag_en_small_selected.webp", size=72, at=(MID, MID))),
                         size=(SWITCH[0] + 24, ROW_HEIGHT), at=(FULL, MID), anchor="right"),
                    size=(ROW_WIDTH, ROW_HEIGHT), anchor="top")


def section_title(text):
    return node(None, label(None, text, font=BOLD, font_size=SMALL, color=LILAC, align="left",
                            size=(ROW_WIDTH, 44), at=(0, 20), anchor="bottom_left"),
                size=(ROW_WIDTH, 88), anchor="top")


def entry(name, selector, text, glyph_name, label_name=None, ink=WHITE):
    return button(name, selector, None,
                  icon(None, glyph_name, side=44, color=ink, at=(56, MID + 3)),
                  label(label_name, text, font=BOLD, font_size=BODY, color=ink, align="left",
                        size=(ROW_WIDTH - 140, 60), at=(104, MID + 3), anchor="left"),
                  style="dark", size=ENTRY, radius=RADIUS, at=(MID, MID), anchor="top")


def group(name, *entries):
    """A column of entries; the page stacks those that are shown."""
    return menu(name, *entries, size=(ROW_WIDTH, 10), anchor="top")


layout("SettingsMenu", node(
    "rootNode", backdrop(None, top=PLUM, bottom=NIGHT),
    node("scrollableLayer", node(
        "scrollableNode",
        node(None, label(None, "Player ID", font_size=SMALL, color=LILAC, size=(ROW_WIDTH, 40), at=(MID, 88)),
             label("OrvaIdName", font=BOLD, font_size=LARGE, color=WHITE, size=(ROW_WIDTH, 50), at=(MID, 40)),
             size=(ROW_WIDTH, 128), anchor="top"),
        section_title("Game"),
        node("inGameNodesHolder", toggle_row(0, "effectsButton"), toggle_row(1, "musicButton"),
             toggle_row(2, "vibrationButton"), toggle_row(3, "notificationButton"), language_row,
             size=(ROW_WIDTH, 10), anchor="top"),
        section_title("Account"),
        group("accountMenu",
              entry("signInButton", "signInButtonClicked", "SIGN IN", "person", label_name="signInLabel"),
              entry("privacyPolicyButton", "privacyPolicyButtonClicked", "Privacy policy", "lock"),
              entry("consentButton", "consentButtonClicked", "Consent preferences", "check"),
              entry("accountDeletionButton", "deleteAccountButtonClicked", "Delete account", "warning", ink=CORAL)),
        section_title("Help and community"),
        group("supportMenu",
              entry("contactButton", "contactButtonClicked", "Help", "question"),
              entry("termsButton", "termsOfServiceButtonClicked", "Terms of service", "book"),
              entry("instagramButton", "instagramFollowUsClicked", "Follow us on Instagram", "camera"),
              entry("discordJoin", "discordJoinClicked", "Join us on Discord", "chat")),
        node(None, size=(ROW_WIDTH, 48), anchor="top"),
        size=(ROW_WIDTH, 10), at=(MID, FULL), anchor="top"),
        size=(FULL, FULL), at=(MID, 0), anchor="bottom"),
    node("footerOverlay", size=(FULL, 0.01), at=(MID, 0), anchor="bottom", visible=False)))
