#!/usr/bin/env python3
"""Fails on an include that breaks the layering of src/.

The engine layer (src/platform/) includes no game folder; state (src/state/), the base every game
folder may use, includes only the engine layer and itself; and only the engine layer talks to the
libraries it wraps (SDL, OpenGL, OpenAL, Bullet, FreeType, fontconfig, HarfBuzz, FriBidi, libcurl,
SQLite, stb, pugixml, GeoClue, GLib, Boost, msgpack, sd-bus and sd-id128, libnotify, FFmpeg, zstd and
libsodium). Usage: check_includes.py [SRC_DIR]
"""
import pathlib
import re
import sys

GAME_FOLDERS = {"state", "runner", "track", "ui", "goals", "online", "services", "misc", "content", "app"}
# What each guarded folder may include from the folders of src/.
ALLOWED = {
    "platform": {"platform"},
    "state": {"platform", "state"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<([^>]+)>')
# Headers of the libraries that the engine layer wraps; the game reaches them through platform/.
ENGINE_LIBRARIES = re.compile(
    r"^(SDL2?/|SDL[._]|epoxy/|GL/|AL/|bt[A-Z]|Bullet|LinearMath/|ft2build\.h|freetype/|fontconfig/|hb[.-]|"
    r"harfbuzz/|fribidi|curl/|SQLiteCpp/|sqlite3\.h|stb_|pugixml|geoclue|glib|gio/|boost/|msgpack|systemd/|libnotify/|libav|libsw|zstd|png\.h|turbojpeg\.h|sodium)")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def check(src: pathlib.Path) -> list[str]:
    faults = []
    for folder, allowed in ALLOWED.items():
        root = src / folder
        if not root.is_dir():
            continue
        for path in sorted(root.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                top = included.split("/", 1)[0] if "/" in included else None
                if top is None:
                    # A bare name resolves beside the file, which stays inside its folder.
                    continue
                if top == ".." or (top in GAME_FOLDERS | {"platform"} and top not in allowed):
                    faults.append(f"{path.relative_to(src.parent)}:{number}: {folder}/ may not include \"{included}\"")
    for folder in sorted(GAME_FOLDERS):
        root = src / folder
        if not root.is_dir():
            continue
        for path in sorted(root.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = SYSTEM_INCLUDE.match(line)
                if match and ENGINE_LIBRARIES.match(match.group(1)):
                    faults.append(f"{path.relative_to(src.parent)}:{number}: {folder}/ may not include "
                                  f"<{match.group(1)}>; the engine layer wraps it")
    return faults


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src")
    if not src.is_dir():
        print(f"no source folder {src}", file=sys.stderr)
        return 2
    faults = check(src)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) break the layering: platform/ uses no game folder, state/ only platform/, "
              "and only platform/ uses the libraries it wraps", file=sys.stderr)
        return 1
    print("includes keep the layering")
    return 0


if __name__ == "__main__":
    sys.exit(main())
