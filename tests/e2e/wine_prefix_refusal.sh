#!/usr/bin/env bash
# scripts/wine-prefix removes the folder it is given before it makes a Wine
# prefix there, so it refuses any folder outside the project's build
# folders: with one line saying so, a status other than 0, and nothing run.
# Here every command it would run after the check (rm, wineboot, wine, ...)
# is a stand-in that only notes its name, so even a broken check removes
# nothing.
#
#   wine_prefix_refusal.sh PROJECT_ROOT
set -euo pipefail

root=$(cd "$1" && pwd -P)
script="$root/scripts/wine-prefix"
scratch=$(mktemp -d)
trap '/bin/rm -rf "$scratch"' EXIT

mkdir "$scratch/bin" "$scratch/tmp" "$scratch/outside"
touch "$scratch/outside/kept"
for command in rm mkdir cp wineboot wine winepath wineserver; do
  printf '#!/bin/sh\necho %s >>"%s"\n' "$command" "$scratch/ran" >"$scratch/bin/$command"
  chmod +x "$scratch/bin/$command"
done
# A build folder of its own, with a link in it that leads out of it.
build=$(mktemp -d "$root/build-wine-prefix-refusal.XXXXXX")
trap '/bin/rm -rf "$scratch" "$build"' EXIT
link="$build/link"
ln -s "$scratch/outside" "$link"

failures=0
run() {  # run ARGUMENT...: wine-prefix with the stand-ins; sets status and said
  : >"$scratch/ran"
  status=0
  said=$(cd "$root" && PATH="$scratch/bin:$PATH" TMPDIR="$scratch/tmp" "$script" "$@" 2>&1 >/dev/null) || status=$?
}
refused() {  # refused WHAT: the last run refused, in one line, having run nothing
  if [ "$status" -eq 0 ]; then
    fail "$1 was accepted"
  elif [ "$(printf '%s\n' "$said" | wc -l)" -ne 1 ] || [[ "$said" != "wine-prefix: refusing"* ]]; then
    fail "$1: not one line saying it refuses: $said"
  elif [ -s "$scratch/ran" ]; then
    fail "$1: ran $(tr '\n' ' ' <"$scratch/ran")after refusing"
  fi
}
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for folder in . "$root" / "$scratch/outside" build build/ build/.. build/../tests "$root/tests/build/x" \
              "$link" "$link/prefix" ~; do
  run "$folder"
  refused "$folder"
  # A copy made beside a good prefix is checked before anything is removed.
  run "$build/wineprefix" 96 "$folder" 144
  refused "$folder as the copy's folder"
done
[ -e "$scratch/outside/kept" ] || fail "a file outside the build folders went"

# Inside a build folder it goes on to remove the folder and make the prefix.
for folder in "$build/wineprefix" "$root/build-windows/wineprefix"; do
  run "$folder"
  grep -qx rm "$scratch/ran" || fail "$folder was refused: $said"
done
run "$build/wineprefix" 96 "$build/wineprefix-144" 144
grep -qx cp "$scratch/ran" || fail "the copy at 144 was refused: $said"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "wine-prefix refuses every folder outside the build folders"
