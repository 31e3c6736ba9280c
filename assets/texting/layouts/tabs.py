"""The frame of the stories screen, and the icons and titles of its sub-tabs."""
from assets.kit import *

tabbed_menu("StoriesTabbedMenu")

sub_tab_icons("chat_tab_icon_main", "chat")
sub_tab_icons("experience_tab_icon_main", "pin")

title_picture("title_chats.webp", "Chats")
title_picture("61000_title_experiences.webp", "Experiences")
