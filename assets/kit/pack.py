"""The operations with which a feature puts things into the content pack."""
import json
import plistlib
import subprocess
from collections import defaultdict
from dataclasses import dataclass
from typing import Callable

__all__ = ["atlas", "download_item", "file", "json_file", "layout", "parameters", "picture", "property_list", "Recipe",
           "records", "remote", "translated_picture", "translations"]


class ContentError(Exception):
    pass


@dataclass(frozen=True, eq=False)
class Recipe:
    """Bytes that are slow to make. They are made once for each key, so the key holds all that they depend on."""
    key: str
    make: Callable[[], bytes]

    def __eq__(self, other):
        return isinstance(other, Recipe) and self.key == other.key


class Pack:
    """All that has been declared so far."""

    def __init__(self):
        self.source = None  # The file being read, for messages.
        self.files = {}
        self.layouts = {}
        self.tables = defaultdict(dict)
        self.parameters = {}
        self.translations = defaultdict(dict)
        self.items = defaultdict(list)
        self.remote = set()
        self.media_durations = {}
        self.translated_pictures = {}  # {name: (English text, drawing of a text)}


pack = Pack()


def _put(into, key, value, what):
    if into.setdefault(key, value) != value:
        raise ContentError(f"{pack.source}: {what} is declared twice, differently")


def _merge(into, additions, what):
    for key, value in additions.items():
        if isinstance(value, dict) and isinstance(into.setdefault(key, {}), dict):
            _merge(into[key], value, f"{what}/{key}")
        else:
            _put(into, key, value, f"{what}/{key}")


def file(name, content):
    """A file, from bytes, a text or a Recipe. Like its siblings below, it returns the name."""
    _put(pack.files, name, content.encode() if isinstance(content, str) else content, name)
    return name


def json_file(name, value):
    return file(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def property_list(name, value):
    return file(name, plistlib.dumps(value, sort_keys=False))


def picture(name, drawing):
    """A drawing as "name.webp" or "name.png", one pixel to a design point."""
    def convert(command, data):
        result = subprocess.run(command, input=data, capture_output=True)
        if result.returncode:
            raise ContentError(f"{name}: {result.stderr.decode().strip()}")
        return result.stdout

    def make():
        png = convert(["rsvg-convert"], svg.encode())
        return png if is_png else convert(["cwebp", "-quiet", "-z", "1", "-o", "-", "--", "-"], png)

    svg, is_png = drawing.document(), name.endswith(".png")
    return file(name, Recipe(f"{is_png}{svg}", make))


def translated_picture(name, text, drawing_of):
    """A picture of a text, drawn once more in each language from the text's translation. The game finds the
    translated one first, in the language's own folder."""
    _put(pack.translated_pictures, name, (text, drawing_of), f"the picture {name}")
    return picture(name, drawing_of(text))


def atlas(name, regions, width=1024):
    """Packs {region name: drawing} into "name.webp", described by "name.atlas" (see docs/skeletons.md)."""
    from assets.kit.drawing import Drawing

    padding = 2
    width = max(width, *(drawing.width + 2 * padding for drawing in regions.values()))
    text = f"{name}.webp\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    parts, x, y, right, bottom = [], padding, padding, 0, 0
    for region, drawing in sorted(regions.items(), key=lambda entry: -entry[1].height):
        if x + drawing.width + padding > width:
            x, y = padding, bottom
        parts.append(drawing.placed(x, y))
        text += f"{region}\n  xy: {x}, {y}\n  size: {drawing.width}, {drawing.height}\n"
        x += drawing.width + padding
        right, bottom = max(right, x), max(bottom, y + drawing.height + padding)
    picture(name + ".webp", Drawing(right, bottom, *parts))
    return file(name + ".atlas", text)


def layout(name, *roots):
    """The layout that a screen loads as "name.plist"."""
    from assets.kit.nodes import records_of

    _put(pack.layouts, name, {"children": records_of(roots)}, f"the layout {name}")


def records(table, rows):
    """Adds records to a content table."""
    for row in rows:
        _put(pack.tables[table], row["profileId"], {"variantId": 0, **row}, f"{table} record {row['profileId']}")


def parameters(sections):
    _merge(pack.parameters, sections, "parameters")


def translations(language_code, sections):
    """Sections: "texts" {English: translation}, a table's name {id: {field: text}}, or a list's file name."""
    _merge(pack.translations[language_code], sections, f"translation {language_code}")


def download_item(item_id, *names):
    """Adds files to a download item, beyond those whose names begin with its id."""
    pack.items[item_id] += names


def remote(name):
    """Leaves a file out of the pack, to be downloaded from the asset host."""
    pack.remote.add(name)
    return name
