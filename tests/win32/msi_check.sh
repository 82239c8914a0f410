#!/usr/bin/env bash
# The Windows Installer package as a school's software distribution uses it,
# under Wine: its tables read with msiinfo, then a silent per-machine
# install into a fresh Wine prefix, the Start-menu shortcut found and the
# program started through it, its window found on the X display by its
# title and closed, a silent uninstall that leaves nothing behind, and a
# newer package replacing this one.
#
#   msi_check.sh --msi PACKAGE --program PROJECT1_EXE --icon PROJECT1_ICO
#                --wxs WIX_SOURCE --version VERSION --work FOLDER
#                --wine-prefix SCRIPT --window-by-title HELPER
#
# FOLDER (inside a build folder) takes the Wine prefix and the newer
# package; it is made anew.
set -euo pipefail

while [ $# -gt 0 ]; do
  case "$1" in
    --msi) msi=$2 ;;
    --program) program=$2 ;;
    --icon) icon=$2 ;;
    --wxs) wxs=$2 ;;
    --version) version=$2 ;;
    --work) work=$2 ;;
    --wine-prefix) wine_prefix=$2 ;;
    --window-by-title) window_by_title=$2 ;;
    *) echo "msi_check: unknown argument $1" >&2; exit 2 ;;
  esac
  shift 2
done

# What a school's administrator and the machine's users meet.
title="Deutsche Siedler in Deutsch-Quelvarien"
caption="Projekttag - Deutsche Siedler in Deutsch-Quelvarien - Geschichte LK"
publisher="Projektgruppe Geschichte LK"
# Fixed for every release: Windows Installer knows an older version of the
# program by it. A package with another one installs beside the old.
upgrade_code="{D6DEBC13-38C2-45C7-9C9B-9A59545AC402}"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
die() {
  echo "FAIL: $*"
  exit 1
}

[ -f "$msi" ] || die "no package $msi (the Windows build makes it when wixl is installed: scripts/setup)"
[ -n "${DISPLAY:-}" ] || die "no X display (run it through scripts/test)"

# --- The package's tables -------------------------------------------------

# table TABLE: its rows, without the three header lines of msiinfo's export.
table() { msiinfo export "$1" "$2" | tail -n +4 | tr -d '\r'; }
# field TABLE KEY COLUMN: the value in the row whose first column is KEY.
field() { table "$1" "$2" | awk -F '\t' -v key="$3" -v column="$4" '$1 == key { print $column; exit }'; }

while IFS='|' read -r property expected; do
  actual=$(field "$msi" Property "$property" 2)
  [ "$actual" = "$expected" ] || fail "the package's $property is \"$actual\", not \"$expected\""
done <<EOF
ProductVersion|$version
ProductName|$title
Manufacturer|$publisher
UpgradeCode|$upgrade_code
ALLUSERS|1
ARPPRODUCTICON|Project1.ico
EOF
# The icon of the entry under installed programs is the program's own.
# (Read as a stream: exporting the Icon table would write it into the
# current folder.)
msiinfo extract "$msi" Icon.Project1.ico 2>/dev/null | cmp -s - "$icon" ||
  fail "the package's icon Project1.ico is not the program's"
# A 64-bit package: only those may install into the 64-bit Program Files.
msiinfo suminfo "$msi" | grep -qx 'Template: x64;.*' || fail "not a 64-bit package: $(msiinfo suminfo "$msi" | grep Template)"
# The shortcut: in the Start menu, under the program's title, to the
# installed program.
shortcut_row=$(table "$msi" Shortcut | awk -F '\t' -v name="$title" '$3 == name')
[ "$(printf '%s\n' "$shortcut_row" | grep -c .)" -eq 1 ] || fail "not one shortcut named \"$title\" in the package"
[ "$(printf '%s' "$shortcut_row" | cut -f 2)" = ProgramMenuFolder ] ||
  fail "the shortcut is not in the Start menu's programs: $shortcut_row"
[[ "$(printf '%s' "$shortcut_row" | cut -f 5)" == *"]Project1.exe" ]] ||
  fail "the shortcut does not lead to the installed Project1.exe: $shortcut_row"
# Older versions of the same upgrade code are found and removed first.
table "$msi" Upgrade | awk -F '\t' -v code="$upgrade_code" -v version="$version" \
  '$1 == code && $3 == version && $2 == "" && int($5 / 2) % 2 == 0 { found = 1 } END { exit !found }' ||
  fail "the package does not look for older versions to replace"
table "$msi" InstallExecuteSequence | cut -f 1 | grep -qx RemoveExistingProducts ||
  fail "the package does not remove the older version it finds"
product_code=$(field "$msi" Property ProductCode 2)
[[ "$product_code" =~ ^\{[0-9A-F-]{36}\}$ ]] || die "the package has no product code: \"$product_code\""

# --- Under Wine ---------------------------------------------------------------

rm -rf "$work"
mkdir -p "$work"
prefix="$work/wineprefix"
"$wine_prefix" "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true' EXIT

program_folder="$prefix/drive_c/Program Files/$title"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
own_key="HKLM\\Software\\$publisher"
# Windows puts a per-machine package's shortcuts into the Start menu of all
# users. Wine's installer puts them into the installing user's (its
# ProgramMenuFolder is always the user's): the shortcut is looked for in
# every Start menu of the prefix, and must be in exactly one.
shortcuts() {
  find "$prefix/drive_c/ProgramData" "$prefix/drive_c/users" -path '*/Start Menu/Programs/*' \
    -name "$title.lnk" 2>/dev/null || true
}
registry_value() {  # registry_value KEY NAME: the value's data, or nothing
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
has_key() { wine reg query "$1" >/dev/null 2>&1; }
# msiexec /i|/x PACKAGE: silently, as a software distribution does, with
# Windows Installer's own log, whose end is shown when it fails.
msiexec_runs=0
msiexec() {
  local status=0 log="$work/msiexec-$((++msiexec_runs)).log"
  wine msiexec "$1" "$(winepath -w "$2")" /qn /l*v "$(winepath -w "$log")" || status=$?
  wineserver --wait
  if [ "$status" -ne 0 ]; then
    echo "msiexec $1 $(basename "$2") ended with status $status; the end of its log ($log):"
    tail -n 40 "$log" 2>/dev/null | tr -d '\r' || echo "(no log)"
  fi
  return "$status"
}

# installed CODE VERSION: the program, its shortcut and its entry under
# installed programs are there, for the product CODE of VERSION.
installed() {
  local code=$1 expected_version=$2
  cmp -s "$program" "$program_folder/Project1.exe" || fail "Project1.exe is not installed in $program_folder"
  [ "$(ls -A "$program_folder" 2>/dev/null)" = Project1.exe ] ||
    fail "the program folder holds more than Project1.exe: $(ls -A "$program_folder" | tr '\n' ' ')"
  [ "$(shortcuts | grep -c .)" -eq 1 ] || fail "not one shortcut \"$title\" in the Start menu: $(shortcuts)"
  local key="$uninstall_key\\$code"
  [ "$(registry_value "$key" DisplayName)" = "$title" ] || fail "no entry \"$title\" under installed programs ($key)"
  [ "$(registry_value "$key" DisplayVersion)" = "$expected_version" ] ||
    fail "the entry's version is \"$(registry_value "$key" DisplayVersion)\", not $expected_version"
  [ "$(registry_value "$key" Publisher)" = "$publisher" ] ||
    fail "the entry's publisher is \"$(registry_value "$key" Publisher)\", not $publisher"
  # The icon installed programs show for the entry: the program's own.
  local product_icon
  product_icon=$(wine reg query 'HKCR\Installer\Products' /s 2>/dev/null | tr -d '\r' | awk -v name="$title" '
    /^HKEY_/ { key = $0 }
    $1 == "ProductName" && substr($0, index($0, "REG_SZ") + 10) == name { product = key }
    $1 == "ProductIcon" { icon[key] = substr($0, index($0, "REG_SZ") + 10) }
    END { if (product != "") print icon[product] }')
  if [ -z "$product_icon" ]; then
    fail "the entry under installed programs has no icon"
  else
    cmp -s "$icon" "$(winepath -u "$product_icon")" || fail "the entry's icon $product_icon is not the program's"
  fi
}

# nothing_left CODE: no file, shortcut or registry key of the product CODE.
nothing_left() {
  local code=$1
  [ ! -e "$program_folder" ] || fail "the program folder is left: $(find "$program_folder" | tr '\n' ' ')"
  [ -z "$(shortcuts)" ] || fail "the shortcut is left: $(shortcuts)"
  ! has_key "$uninstall_key\\$code" || fail "the entry under installed programs is left ($uninstall_key\\$code)"
  ! has_key "$own_key" || fail "the package's registry key is left ($own_key)"
  [ ! -e "$prefix/drive_c/windows/Installer/$code" ] || fail "the installed icon is left (C:\\windows\\Installer\\$code)"
}

# The first install, as a school's software distribution runs it.
msiexec /i "$msi" || die "msiexec /i $msi /qn failed with status $?"
installed "$product_code" "$version"

# The program started through its shortcut, as a user does from the Start
# menu: its window comes up under its caption, shown by the installed
# program, and closing it ends the program with status 0 (`start /wait`
# hands on the program's status).
if [ "$(shortcuts | grep -c .)" -eq 1 ]; then
  before=$failures
  shortcut=$(winepath -w "$(shortcuts)")
  wine start /wait "$shortcut" &
  started=$!
  if pid=$("$window_by_title" "$caption" 60000); then
    shown_by=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | head -n 1 | tr -d '\r')
    [ "$shown_by" = "C:\\Program Files\\$title\\Project1.exe" ] ||
      fail "the window is not the installed program's: it is shown by \"$shown_by\""
    "$window_by_title" --close "$caption" 60000 >/dev/null || fail "the program did not end when its window was closed"
  else
    fail "the program started through the shortcut showed no window \"$caption\""
  fi
  if [ "$failures" -gt "$before" ]; then
    wineserver -k || true  # whatever the shortcut started, so that `start` returns
  fi
  status=0
  wait "$started" || status=$?
  [ "$failures" -gt "$before" ] || [ "$status" -eq 0 ] ||
    fail "the program started through the shortcut ended with status $status"
  wineserver --wait
fi

msiexec /x "$msi" || die "msiexec /x $msi /qn failed with status $?"
nothing_left "$product_code"

# A newer version replaces this one: the same program in a package whose
# version is higher in the third field (Windows Installer compares only the
# first three), built from the same source.
IFS=. read -r major minor build revision <<<"$version"
newer_version="$major.$minor.$((build + 1)).${revision:-0}"
newer="$work/deutsch-quelvarien-$newer_version-x64.msi"
cp "$program" "$icon" "$work/"
(cd "$work" && wixl -a x64 -D "Version=$newer_version" -D "ProgramFile=$(basename "$program")" \
  -D "IconFile=$(basename "$icon")" -o "$newer" "$wxs") || die "wixl could not make the newer package"
newer_code=$(field "$newer" Property ProductCode 2)
[ "$newer_code" != "$product_code" ] || die "the newer package has the older one's product code"

msiexec /i "$msi" || die "msiexec /i $msi /qn failed with status $? the second time"
msiexec /i "$newer" || die "msiexec /i $newer /qn failed with status $?"
installed "$newer_code" "$newer_version"
! has_key "$uninstall_key\\$product_code" || fail "the older version is still under installed programs beside the newer"
msiexec /x "$newer" || die "msiexec /x $newer /qn failed with status $?"
nothing_left "$newer_code"
nothing_left "$product_code"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "msi_check: installed, started through its shortcut, closed, uninstalled without a trace, replaced by $newer_version"
