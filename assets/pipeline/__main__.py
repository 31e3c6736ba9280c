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
        changed = output.write(pack, Path(folder), cache=root.parent / "build" / "content-cache")
        # The build runs this every time, and says that it had nothing to build unless this tells of a change.
        if changed:
            print(f"The content: {changed} {'file' if changed == 1 else 'files'} changed", flush=True)
    except ContentError as error:
        sys.exit(f"content: {error}")


main(*sys.argv[1:])
