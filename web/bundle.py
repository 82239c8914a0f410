#!/usr/bin/env python3
"""Puts the page together as one self-contained file: the page's markup,
style and script, the core's WebAssembly module, the faces cut to the
characters the presentation uses (WOFF2) and the built-in pictures, the
binary parts as base64 in data blocks that never run. A
Content-Security-Policy admits only this file's own scripts and style (by
their hashes), the module compiled from its bytes, and the pictures and icon
inside it: no connection, no outside script, style, font or picture. The
faces are made from their bytes by the page's first script, which no policy
of fonts concerns.

    web/bundle.py LISTS.json MODULE.wasm OUT.html [FIRST_FRAME.json]

LISTS.json is what the build hands over (web/CMakeLists.txt): the pictures'
files, the faces' files with the family each stands in for and whether it
is the bold one, and the icon, from the lists the core keeps of them.
FIRST_FRAME.json is the home screen at rest, as web/prerender.mjs took it
from the page made without it: its markup, the style of its places and its
title, written in ahead of the script, for the first frame.
"""

import base64
import hashlib
import html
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


def face_blocks(fonts: list[dict], workdir: pathlib.Path) -> list[str]:
    """The faces as data blocks, each with the family it stands in for and
    its weight. They come ahead of the first frame's script, which makes
    each face from its bytes at once (web/first_frame.js): a face a style
    rule names is read only in tasks of its own, after the parser has gone
    on through the page's main script."""
    text_file = workdir / "characters.txt"
    text_file.write_text(used_characters(), encoding="utf-8")
    blocks = []
    for font in fonts:
        cut = workdir / (pathlib.Path(font["file"]).stem + ".woff2")
        subprocess.run(
            ["pyftsubset", font["file"], f"--text-file={text_file}", "--flavor=woff2", f"--output-file={cut}",
             "--layout-features=kern", "--drop-tables+=BDF,FFTM"],
            check=True)
        weight = "bold" if font["bold"] else "normal"
        blocks.append(
            f'<script type="application/octet-stream" data-face="{html.escape(font["family"])}" '
            f'data-weight="{weight}">{base64_of(cut.read_bytes())}</script>')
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


# Every character of the page within ASCII, which browsers read into text
# quickest: Chromium turns the whole file into text before it parses its
# first tag, and any other character in it makes that markedly slower
# (bench/README.md). Markup, style and scripts each say any other character
# by its code, in their own way. A script's escapes are its UTF-16 code
# units, which stand for the same characters in strings, templates,
# regular expressions and names; only a template's raw text would differ,
# and no script reads that.
def markup_in_ascii(text: str) -> str:
    return "".join(c if c.isascii() else f"&#x{ord(c):X};" for c in text)


def style_in_ascii(text: str) -> str:
    return "".join(c if c.isascii() else f"\\{ord(c):x} " for c in text)


def script_in_ascii(text: str) -> str:
    def escaped(c: str) -> str:
        units = c.encode("utf-16-be")
        return "".join(f"\\u{units[i]:02X}{units[i + 1]:02X}" for i in range(0, len(units), 2))
    return "".join(c if c.isascii() else escaped(c) for c in text)


def main() -> int:
    lists = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    module, out = pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    first_frame = {"markup": "", "style": "", "title": ""}
    if len(sys.argv) > 4:
        first_frame = json.loads(pathlib.Path(sys.argv[4]).read_text(encoding="utf-8"))
    with tempfile.TemporaryDirectory() as workdir:
        faces = face_blocks(lists["fonts"], pathlib.Path(workdir))
    style = style_in_ascii((WEB / "page.css").read_text(encoding="utf-8") + first_frame["style"])
    data = [f'<script type="application/octet-stream" data-core>{base64_of(module.read_bytes())}</script>']
    data += picture_blocks(lists["pictures"])
    first_script = script_in_ascii((WEB / "first_frame.js").read_text(encoding="utf-8"))
    script = script_in_ascii("(() => {\n'use strict';\n" + manifest(faces + data) + "\n".join(
        (WEB / name).read_text(encoding="utf-8") for name in SCRIPTS) + "\n})();\n")
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {sha256_source(first_script)} {sha256_source(script)} 'wasm-unsafe-eval'",
        f"style-src {sha256_source(style)}",
        "img-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = markup_in_ascii((WEB / "page.html").read_text(encoding="utf-8"))
    for placeholder, value in [("@POLICY@", policy), ("<title></title>", f"<title>{markup_in_ascii(html.escape(first_frame['title']))}</title>"),
                               ("@ICON@", base64_of(pathlib.Path(lists["icon"]).read_bytes())),
                               ("@STYLE@", style), ("@FIRST_FRAME@", markup_in_ascii(first_frame["markup"])),
                               ("@FACES@", "\n".join(faces)), ("@FIRST_SCRIPT@", first_script), ("@DATA@", "\n".join(data)), ("@SCRIPT@", script)]:
        page = page.replace(placeholder, value, 1)
    encoded = page.encode("ascii")
    if len(encoded) > LIMIT:
        print(f"bundle: the page is {len(encoded)} bytes, more than {LIMIT}", file=sys.stderr)
        return 1
    out.write_bytes(encoded)
    return 0


if __name__ == "__main__":
    sys.exit(main())
