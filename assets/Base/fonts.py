"""The fonts that layouts name, taken from Debian's fonts-noto-core."""
from pathlib import Path

from assets.kit import *

for font in (REGULAR, BOLD, ITALIC):
    file(f"fonts/{font}.ttf", Path(f"/usr/share/fonts/truetype/noto/{font}.ttf").read_bytes())
