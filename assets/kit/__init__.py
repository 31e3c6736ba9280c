"""Everything that a feature's content is written with: `from assets.kit import *`. See docs/content.md."""
from assets.kit.components import *
from assets.kit.drawing import *
from assets.kit.effects import *
from assets.kit.icons import *
from assets.kit.nodes import *
from assets.kit.pack import *
from assets.kit.screens import *
from assets.kit.sound import *
from assets.kit.theme import *
