"""The fonts that layouts name, taken from Debian's fonts-noto-core."""
from pathlib import Path

from assets.kit import *

for font in (REGULAR, BOLD, ITALIC):
    file(f"fonts/{font}.ttf", Path(f"/usr/share/fonts/truetype/noto/{font}.ttf").read_bytes())

# The package has no semi-bold, which the interest tags ask for. Bold is the nearest.
file("fonts/NotoSans-SemiBold.ttf", Path(f"/usr/share/fonts/truetype/noto/{BOLD}.ttf").read_bytes())
