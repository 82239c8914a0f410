#!/usr/bin/env bash
# Installs the build tree into a scratch folder and checks what a Linux
# desktop will find there; builds the Debian package, looks into it, unpacks
# it and starts the program the unpacked menu entry names. Stops at the
# first problem and says what it was.
#
#   check_install.sh --build-dir DIR --work-dir DIR --cmake CMAKE --cpack CPACK
#                    --package NAME --version VERSION --app-id ID --program NAME
#                    --wait-until-resting TOOL
#
# Everything it writes goes into the work folder, which it empties first
# and removes again when all went well.
set -euo pipefail
export LC_ALL=C.UTF-8

while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build=$2 ;;
    --work-dir) work=$2 ;;
    --cmake) cmake=$2 ;;
    --cpack) cpack=$2 ;;
    --package) package=$2 ;;
    --version) version=$2 ;;
    --app-id) app_id=$2 ;;
    --program) program=$2 ;;
    --wait-until-resting) wait_until_resting=$2 ;;
    *) echo "check_install: unknown argument $1" >&2; exit 2 ;;
  esac
  shift 2
done

fail() {
  echo "check_install: FAILED: $*" >&2
  echo "check_install: the files are kept in $work" >&2
  exit 1
}
step() { echo "check_install: $*"; }

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

rm -rf "$work"
mkdir -p "$work"
started=""
stop_started() {
  if [ -n "$started" ]; then
    kill "$started" 2>/dev/null || true
    wait "$started" 2>/dev/null || true
  fi
}
trap stop_started EXIT

desktop_rel=usr/share/applications/$app_id.desktop
icon_rel=usr/share/icons/hicolor/32x32/apps/$app_id.png
metainfo_rel=usr/share/metainfo/$app_id.metainfo.xml
copyright_rel=usr/share/doc/$package/copyright
program_rel=usr/bin/$program

# --- cmake --install ---------------------------------------------------------
step "installing $build into $work/destdir (prefix /usr)"
DESTDIR="$work/destdir" "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
root=$work/destdir

[ -f "$root/$program_rel" ] && [ -x "$root/$program_rel" ] ||
  fail "the program is not installed as an executable /$program_rel"
[ -f "$root/$desktop_rel" ] || fail "no desktop entry at /$desktop_rel"
[ -f "$root/$icon_rel" ] || fail "no icon at /$icon_rel"
[ -f "$root/$metainfo_rel" ] || fail "no AppStream file at /$metainfo_rel"
[ -f "$root/$copyright_rel" ] || fail "no copyright file at /$copyright_rel"

# The hicolor theme folder promises the size: a PNG of 32 x 32 with an alpha
# channel (colour type 6), read from its header.
png_header=$(od -An -tx1 -j0 -N26 "$root/$icon_rel" | tr -d ' \n')
[ "${png_header:0:16}" = 89504e470d0a1a0a ] || fail "/$icon_rel is not a PNG file"
[ "${png_header:32:16}" = 0000002000000020 ] || fail "/$icon_rel is not 32 x 32 pixels"
[ "${png_header:50:2}" = 06 ] || fail "/$icon_rel has no alpha channel (colour type ${png_header:50:2})"

# The desktop entry, its icon and the AppStream file must name each other.
desktop_key() {  # desktop_key FILE KEY: the untranslated value in [Desktop Entry]
  awk -v key="$2" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}
icon_name=$(desktop_key "$root/$desktop_rel" Icon)
[ "$icon_name" = "$app_id" ] ||
  fail "the desktop entry asks for icon '$icon_name', the icon is installed as '$app_id'"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root/$metainfo_rel" ||
  fail "the AppStream file does not launch $app_id.desktop"
grep -q "<id>$app_id</id>" "$root/$metainfo_rel" || fail "the AppStream file's id is not $app_id"
grep -q "<release version=\"$version\"" "$root/$metainfo_rel" ||
  fail "the AppStream file has no release $version"

grep -q "<project_license>MIT AND CC-BY-4.0 AND LGPL-2.1-or-later AND OFL-1.1</project_license>" "$root/$metainfo_rel" ||
  fail "the AppStream file does not name the licences of code, content and faces"

# --- validators --------------------------------------------------------------
# The copyright file in Debian's machine-readable format: it parses, and
# every licence it names has its text or says where the system keeps it.
step "python3-debian reads /$copyright_rel"
if ! /usr/bin/python3 - "$root/$copyright_rel" >"$work/copyright.log" 2>&1 <<'PYTHON'
import sys
from debian.copyright import Copyright

with open(sys.argv[1], encoding="utf-8") as file:
    copyright = Copyright(file, strict=True)
texts = {paragraph.license.synopsis for paragraph in copyright.all_license_paragraphs() if paragraph.license.text}
named = set()
for paragraph in copyright.all_files_paragraphs():
    licence = paragraph.license
    named.add(licence.synopsis)
    if not licence.text and licence.synopsis not in texts:
        sys.exit(f"no text for {licence.synopsis} ({' '.join(paragraph.files)})")
for licence in ("Expat", "CC-BY-4.0", "LGPL-2.1+", "OFL-1.1"):
    if licence not in named:
        sys.exit(f"no files under {licence}")
PYTHON
then
  cat "$work/copyright.log" >&2
  fail "the copyright file is not in the machine-readable format, or lacks a licence"
fi

# Errors and warnings fail; hints (desktop-file-validate) and pedantic notes
# (appstreamcli) are shown only.
step "desktop-file-validate /$desktop_rel"
if ! desktop-file-validate "$root/$desktop_rel" >"$work/desktop-file-validate.log" 2>&1 ||
    grep -Eq ': (error|warning): ' "$work/desktop-file-validate.log"; then
  cat "$work/desktop-file-validate.log" >&2
  fail "desktop-file-validate rejects the desktop entry"
fi
cat "$work/desktop-file-validate.log"

step "appstreamcli validate --no-net /$metainfo_rel"
if ! appstreamcli validate --no-net --pedantic "$root/$metainfo_rel" >"$work/appstreamcli.log" 2>&1 ||
    grep -Eq '^[EWI]: ' "$work/appstreamcli.log"; then
  cat "$work/appstreamcli.log" >&2
  fail "appstreamcli finds errors, warnings or infos in the AppStream file"
fi
cat "$work/appstreamcli.log"

# --- the Debian package ------------------------------------------------------
step "cpack -G DEB into $work/cpack"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
deb=$work/cpack/${package}_${version}_${arch}.deb
[ -f "$deb" ] || { ls -l "$work/cpack" >&2; fail "cpack did not write $(basename "$deb")"; }

dpkg-deb -I "$deb" >"$work/deb-info.txt" || fail "dpkg-deb -I cannot read $(basename "$deb")"
cat "$work/deb-info.txt"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "the package is named '$(field Package)', not '$package'"
[ "$(field Version)" = "$version" ] || fail "the package has version '$(field Version)', not '$version'"
[ "$(field Architecture)" = "$arch" ] || fail "the package is for '$(field Architecture)', not '$arch'"
# dpkg-shlibdeps found the libraries the program links against.
depends=$(field Depends)
depended_on=$(tr ',' '\n' <<<"$depends" | sed 's/(.*//; s/ //g')
for library in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6; do
  grep -qx "$library" <<<"$depended_on" ||
    fail "the package does not depend on $library (Depends: $depends)"
done

dpkg-deb -c "$deb" >"$work/deb-contents.txt" || fail "dpkg-deb -c cannot list $(basename "$deb")"
# The package holds these five files and nothing else (folders aside).
expected=$(printf './%s\n' "$program_rel" "$desktop_rel" "$icon_rel" "$metainfo_rel" "$copyright_rel" | sort)
found=$(awk '$1 !~ /^d/ { print $6 }' "$work/deb-contents.txt" | sort)
if [ "$found" != "$expected" ]; then
  cat "$work/deb-contents.txt" >&2
  diff <(echo "$expected") <(echo "$found") >&2 || true
  fail "the package's files differ from the expected five (- missing, + extra)"
fi
grep -E "^-rwxr-xr-x root/root .* \./$program_rel\$" "$work/deb-contents.txt" >/dev/null ||
  fail "/$program_rel in the package is not an executable owned by root"

# --- the unpacked package ----------------------------------------------------
step "dpkg-deb -x into $work/extract"
dpkg-deb -x "$deb" "$work/extract" || fail "dpkg-deb -x cannot unpack $(basename "$deb")"
extract=$work/extract
file -b "$extract/$program_rel" | grep -q 'not stripped' &&
  fail "/$program_rel in the package still has its symbols (not stripped)"

# The command the menu runs: the first word of Exec=, without field codes.
exec_line=$(desktop_key "$extract/$desktop_rel" Exec)
[ -n "$exec_line" ] || fail "the unpacked desktop entry has no Exec= line"
read -r command _ <<<"$exec_line"
case "$command" in
  /*) candidate=$extract$command ;;
  *) candidate=$extract/usr/bin/$command ;;
esac
[ -f "$candidate" ] && [ -x "$candidate" ] ||
  fail "Exec=$exec_line names '$command', which the package does not hold as a program in /usr/bin"

step "starting ${candidate#"$work"/} (Exec=$exec_line) on the offscreen platform"
mkdir -m 700 "$work/runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
  "$candidate" </dev/null >"$work/run.out" 2>"$work/run.err" &
started=$!
# Up and running: the program has built its window and rests in its event
# loop, waiting for input.
if ! "$wait_until_resting" "$started" 20000; then
  status=running
  if ! kill -0 "$started" 2>/dev/null; then
    status=0
    wait "$started" || status=$?
    started=""
  fi
  cat "$work/run.err" >&2
  fail "the unpacked program did not come up and wait for input (exit status: $status)"
fi
stop_started
started=""
# The offscreen platform says once that it cannot pass size hints on; any
# other output is a problem the program or its libraries report.
if grep -vqx 'This plugin does not support propagateSizeHints()' "$work/run.err"; then
  cat "$work/run.err" >&2
  fail "the unpacked program printed on stderr"
fi
if [ -s "$work/run.out" ]; then
  cat "$work/run.out" >&2
  fail "the unpacked program printed on stdout"
fi

step "all good: $(basename "$deb") installs, validates, unpacks and starts"
rm -rf "$work"
