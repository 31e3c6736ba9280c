"""Reads every feature's folder into the pack. What a file becomes depends on the folder that it lies in."""
import importlib
import json
from string import Template

from assets.kit import pack as declare
from assets.kit import theme
from assets.kit.drawing import Drawing
from assets.kit.pack import ContentError, pack

TOOL_FOLDERS = ("kit", "pipeline")


def read_all(root):
    for feature in sorted(root.iterdir()):
        if feature.is_dir() and feature.name not in TOOL_FOLDERS:
            for path in sorted(feature.rglob("*")):
                if path.is_file() and "__pycache__" not in path.parts:
                    pack.source = path.relative_to(root.parent)
                    read(path, path.relative_to(feature).parts[:-1])


def read(path, folders):
    if path.suffix == ".py":
        importlib.import_module(".".join(pack.source.with_suffix("").parts))
    elif path.suffix == ".svg":
        text = Template(path.read_text()).safe_substitute(vars(theme))
        declare.picture(path.stem + ".webp", Drawing.parse(text))
    elif "files" in folders:
        declare.file("/".join((*folders[folders.index("files") + 1:], path.name)), path.read_bytes())
    elif path.name == "parameters.json":
        declare.parameters(read_json(path))
    elif "tables" in folders:
        declare.records(path.stem, read_json(path))
    elif "stories" in folders or "lists" in folders:
        declare.property_list(path.stem + ".plist", read_json(path))
    elif "translations" in folders:
        declare.translations(path.stem, read_json(path))
    else:
        raise ContentError(f"{pack.source}: no rule reads this file (see docs/content.md)")


def read_json(path):
    try:
        return json.loads(path.read_text())
    except ValueError as error:
        raise ContentError(f"{pack.source}: {error}") from None
