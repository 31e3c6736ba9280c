"""Writes the pack and the asset host's folder, with the lists that tie them together. Only what changed is made."""
import hashlib
import json
import os
import re
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import PurePath

from assets.kit.pack import ContentError, Recipe

# "230_beach.webp" belongs to download item 230, and so does "instructions230.plist".
ITEM_IN_NAME = re.compile(r"(?:instructions(\d+)\.plist|(\d+)_[^/]*)")


def write(pack, folder, cache):
    """Returns how many files of the two folders it wrote or removed."""
    cache.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        files = dict(zip(pack.files, pool.map(lambda content: made(content, cache), pack.files.values())))

    items = download_items(pack)
    listed = {name for names in items.values() for name in names}
    if unknown := (listed - files.keys()) | (pack.remote - listed):
        raise ContentError(f"{min(unknown)} is to be downloaded, but is no file or belongs to no download item")

    hashes = {name: hashlib.md5(files[name]).hexdigest() for name in sorted(listed)}
    remote = {hashes[name] + PurePath(name).suffix: files.pop(name) for name in pack.remote}
    lists = {item: {name: hashes[name] for name in sorted(names)} for item, names in sorted(items.items())}
    files["downloads.json"] = json.dumps({"shared": {"shared": {"items": lists}}}).encode()
    files["bundledFileHashes.json"] = json.dumps({name: md5 for name, md5 in hashes.items() if name in files}).encode()

    return mirror(files, folder / "pack") + mirror(remote, folder / "remote")


def made(content, cache):
    if not isinstance(content, Recipe):
        return content
    path = cache / hashlib.sha1(content.key.encode()).hexdigest()
    if not path.exists():
        replace(path, content.make())
    return path.read_bytes()


def download_items(pack):
    items = defaultdict(set, {item: set(names) for item, names in pack.items.items()})
    for name in pack.files:
        if match := ITEM_IN_NAME.fullmatch(name):
            items[int(match[1] or match[2])].add(name)
    return items


def mirror(files, folder):
    """Makes the folder hold exactly these files. Returns how many it wrote or removed."""
    folder.mkdir(parents=True, exist_ok=True)
    changed = 0
    for path in list(folder.rglob("*")):
        if path.is_file() and path.relative_to(folder).as_posix() not in files:
            path.unlink()
            changed += 1
    for name, content in files.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            replace(path, content)
            changed += 1
    return changed


def replace(path, content):
    draft = path.with_name(f"{path.name}.{os.getpid()}.{id(content)}")
    draft.write_bytes(content)
    draft.replace(path)
