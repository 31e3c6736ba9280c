"""Builds the content: python3 -m assets.pipeline OUTPUT_FOLDER

OUTPUT_FOLDER/pack is what ships with the app, OUTPUT_FOLDER/remote what the asset host serves.
"""
import sys
from pathlib import Path

from assets.kit.pack import ContentError, pack
from assets.pipeline import assemble, output, sources


def main(folder):
    root = Path(__file__).resolve().parent.parent
    try:
        sources.read_all(root)
        assemble.assemble(pack)
        output.write(pack, Path(folder), cache=root.parent / "build" / "content-cache")
    except ContentError as error:
        sys.exit(f"content: {error}")


main(*sys.argv[1:])
