"""The privacy policy, and the screen that shows it. The text is a sample, and binds nobody."""
from assets.kit import *

property_list("localization/en/localizedPlist/102_privacy_policy.plist", [{"title": title, "body": body} for title, body in (
    ("", "Lumiq is a game for adults. Everyone you meet here is a character in a story."),
    ("What we keep", "Your name, your avatar and your progress, so that your stories wait where you left them."),
    ("What we measure", "Which screens are opened and which choices are made, so that we can write better stories."),
    ("Purchases", "Gems are optional. Payments go through your app store, and we never see your card."),
)])

TEXT_WIDTH = FULL - 96


def link(name, address, y):
    return record("MenuItemLabel", name, label(None, address, font=BOLD, font_size=SMALL, color=CORAL, at=(0, 0),
                                               anchor="bottom_left"),
                  selector="linkClicked", at=(MID, y))


section = node("sectionNode",
               label("titleLbl", font=BOLD, align="left", size=(FULL, 44), anchor="bottom"),
               label("bodyLbl", color=INK_SOFT, font_size=SMALL, align="left", size=(FULL, 44), anchor="top"),
               size=(TEXT_WIDTH, 0), anchor="top", visible=False)

emblem = picture("privacy_emblem.webp", Drawing(160, 160, circle(80, 80, 80, CREAM), love_heart(80, 84, 124),
                                                glyph("lock", 80, 78, 46)))

layout("PrivacyPolicyMenu",
       popup_frame("rootNode",
                   sprite(None, emblem, at=(MID, FULL)),
                   heading(None, "Your privacy", size=(FULL - 96, 64), at=(MID, FULL - 112)),
                   node("bgNode",
                        node("body",
                             node("scrollNode", section,
                                  node("URLNode", link("privacyPolicyItem", "https://lumiq.game/privacy", 76),
                                       link("termsOfServiceItem", "https://lumiq.game/terms", 28),
                                       size=(FULL, 124), at=(MID, 0), anchor="bottom"))),
                        size=(FULL, FULL - 310), at=(MID, 160), anchor="bottom"),
                   button("okButton", "okButtonClicked", "OK", at=(MID, 92)),
                   height=1100, at=(MID, MID - 30)))
