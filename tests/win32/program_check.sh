#!/usr/bin/env bash
# The Windows program as it is handed to a school PC: one 64-bit GUI
# executable of at most 3 MB that needs only Windows' own libraries, with
# its version record.
#
#   program_check.sh PROJECT1_EXE VERSION
set -euo pipefail
exe=$1
version=$2
fail() { echo "program_check: $*" >&2; exit 1; }

[ -f "$exe" ] || fail "no $exe"
size=$(stat -c %s "$exe")
[ "$size" -le $((3 * 1024 * 1024)) ] || fail "$exe is $size bytes, more than 3 MB"

kind=$(file -b "$exe")
[[ $kind == "PE32+ executable (GUI) x86-64"* ]] || fail "not a 64-bit GUI program: $kind"

# Only libraries Windows always takes from its system folder (its known
# DLLs), never from beside the program. The common controls are not among
# them: the program loads them from the system folder itself.
known_dlls=" kernel32.dll user32.dll gdi32.dll ole32.dll oleaut32.dll shlwapi.dll msvcrt.dll "
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || fail "no import table found"
for dll in $imports; do
  [[ $known_dlls == *" $dll "* ]] || fail "imports $dll, which Windows would look for beside the program first"
done

# Scaled by the monitor it is on, with the whole system's scaling for
# Windows that know no better.
manifest=$(strings -n 8 "$exe" | sed -n '/<assembly /,/<\/assembly>/p')
grep -q '<dpiAwareness[^>]*>PerMonitorV2' <<<"$manifest" || fail "the manifest does not declare per-monitor scaling"
grep -q '<dpiAware [^>]*>true<' <<<"$manifest" || fail "the manifest lacks the system-wide dpiAware fallback"

# The version record's file and product version.
for field in FileVersion ProductVersion; do
  strings -el "$exe" | grep -A1 -x "$field" | tail -n 1 | grep -qx "$version" ||
    fail "the version record's $field is not $version"
done
echo "program_check: $size bytes, $kind, imports: $(echo $imports)"
