#!/usr/bin/env python3
"""Puts the page together as one self-contained file: the page's markup,
style and script, the core's WebAssembly module, the faces cut to the
characters the presentation uses (WOFF2) and the built-in pictures, the
binary parts as base64 in data blocks that never run. A Content-Security-
Policy admits only this file's own script and style (by their hashes), the
module compiled from its bytes, and the icon inside it: no connection, no
outside script, style, font or picture.

    web/bundle.py LISTS.json MODULE.wasm OUT.html

LISTS.json is what the build hands over (web/CMakeLists.txt): the pictures'
files, the faces' files with the family each stands in for and whether it
is the bold one, and the icon, from the lists the core keeps of them.
"""

import base64
import hashlib
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
WEB = ROOT / "web"
CONTENT = ROOT / "core" / "content"
# The page's scripts, in the order they are joined.
SCRIPTS = ["start.js", "core.js", "controls.js", "menu.js", "boxes.js", "window.js"]
LIMIT = 1024 * 1024


def base64_of(data: bytes) -> str:
    return base64.b64encode(data).decode("ascii")


def sha256_source(text: str) -> str:
    return "'sha256-" + base64_of(hashlib.sha256(text.encode("utf-8")).digest()) + "'"


def used_characters() -> str:
    """Every character the texts, captions and the page's own words use, and printable ASCII."""
    sources = [CONTENT / "texts.h", *sorted((ROOT / "core" / "layout").glob("*.h"))]
    sources += [WEB / name for name in SCRIPTS]
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        characters.update(c for c in source.read_text(encoding="utf-8") if c.isprintable())
    return "".join(sorted(characters))


def font_blocks(fonts: list[dict], workdir: pathlib.Path) -> list[str]:
    text_file = workdir / "characters.txt"
    text_file.write_text(used_characters(), encoding="utf-8")
    blocks = []
    for font in fonts:
        cut = workdir / (pathlib.Path(font["file"]).stem + ".woff2")
        subprocess.run(
            ["pyftsubset", font["file"], f"--text-file={text_file}", "--flavor=woff2", f"--output-file={cut}",
             "--layout-features=kern", "--drop-tables+=BDF,FFTM"],
            check=True)
        bold = "true" if font["bold"] else "false"
        blocks.append(
            f'<script type="application/octet-stream" data-font-family="{font["family"]}" data-font-bold="{bold}">'
            f"{base64_of(cut.read_bytes())}</script>")
    return blocks


def picture_blocks(pictures: list[str]) -> list[str]:
    return [
        f'<script type="application/octet-stream" data-picture="{pathlib.Path(file).name}">'
        f"{base64_of(pathlib.Path(file).read_bytes())}</script>"
        for file in pictures
    ]


BLOCK = re.compile(r'<script type="application/octet-stream"[^>]*>([^<]*)</script>')


def manifest(data: list[str]) -> str:
    """Each data block's length and CRC-32, in order, for the page to find a
    file that arrived cut short or damaged."""
    entries = []
    for block in data:
        text = BLOCK.fullmatch(block).group(1)
        entries.append(f"{{ length: {len(text)}, crc: {zlib.crc32(text.encode('ascii'))} }}")
    return "const embeddedBlocks = [\n  " + ",\n  ".join(entries) + ",\n];\n"


def main() -> int:
    lists = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    module, out = pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    style = (WEB / "page.css").read_text(encoding="utf-8")
    with tempfile.TemporaryDirectory() as workdir:
        data = [f'<script type="application/octet-stream" data-core>{base64_of(module.read_bytes())}</script>']
        data += font_blocks(lists["fonts"], pathlib.Path(workdir))
        data += picture_blocks(lists["pictures"])
    script = "(() => {\n'use strict';\n" + manifest(data) + "\n".join(
        (WEB / name).read_text(encoding="utf-8") for name in SCRIPTS) + "\n})();\n"
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {sha256_source(script)} 'wasm-unsafe-eval'",
        f"style-src {sha256_source(style)}",
        "img-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = (WEB / "page.html").read_text(encoding="utf-8")
    for placeholder, value in [("@POLICY@", policy), ("@ICON@", base64_of(pathlib.Path(lists["icon"]).read_bytes())),
                               ("@STYLE@", style), ("@DATA@", "\n".join(data)), ("@SCRIPT@", script)]:
        page = page.replace(placeholder, value, 1)
    encoded = page.encode("utf-8")
    if len(encoded) > LIMIT:
        print(f"bundle: the page is {len(encoded)} bytes, more than {LIMIT}", file=sys.stderr)
        return 1
    out.write_bytes(encoded)
    return 0


if __name__ == "__main__":
    sys.exit(main())
