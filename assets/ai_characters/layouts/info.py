"""The page that explains the AI characters."""
from assets.kit import *

TEXT = ("Some matches can talk about anything. Type whatever you like, or pick one of the answers they suggest, "
        "and they reply in their own words.\n\n"
        "The AI selves of your story matches remember what you lived together, so they unlock once that story is "
        "finished. The new faces are ready to chat right away.\n\n"
        "Every answer uses one message. Your first match comes with free messages, and you can get more whenever "
        "you run out.\n\n"
        "Be kind: they are here to have fun with you.")

info_page("AICharactersInfoMenu", "Chat with anyone",
          node("descriptionNode", body_text(None, TEXT, height=900, align="left", at=(MID, MID)), size=(FULL - 2 * MARGIN, 900),
               anchor="bottom"),
          length=940)
