#!/usr/bin/env bash
# The program run from a folder in which libraries named after three of
# Windows' own lie beside it, each announcing itself when loaded (a file
# beside it, the process ended with status 71), with Wine told to prefer
# such libraries to its own as Windows does for a library not among its
# known ones. The program is taken through its screens and closed; none of
# them may have been loaded.
#
#   planted_libraries.sh PROJECT1_EXE VISIT_CHECK_EXE ANNOUNCING_FOLDER
#
# Needs WINEPREFIX and a display.
set -euo pipefail
program=$1
visit=$2
announcing=$3
fail() { echo "planted_libraries: $*" >&2; exit 1; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/Project1.exe"
libraries=(comctl32 uxtheme windowscodecs)
for name in "${libraries[@]}"; do
  cp "$announcing/$name.dll" "$folder/"
done

status=0
WINEDEBUG=-all WINEDLLOVERRIDES="$(IFS=,; echo "${libraries[*]}")=n,b" \
  wine "$visit" "$(winepath -w "$folder/Project1.exe")" || status=$?

# A library's mark carries the name it was asked for by, in any case.
loaded=$(find "$folder" -maxdepth 1 -iname '*.dll.loaded' -printf '%f\n' | sed 's/\.loaded$//' | sort | tr '\n' ' ')
[ -z "$loaded" ] || fail "loaded from beside the program: $loaded"
[ "$status" -eq 0 ] || fail "the visit failed (status $status)"
echo "planted_libraries: none of ${libraries[*]} was loaded from beside the program"
