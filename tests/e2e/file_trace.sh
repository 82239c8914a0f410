#!/usr/bin/env bash
# Traces a run of the program on the X display with strace and checks from
# the system calls that it opens no file for writing, creates, renames or
# removes none, writes only to its display connection, pipes and event
# counters, and ignores its command line: it is started with arguments that
# would ask Qt for another platform and name a file, and must still open
# its window on the display and never touch that file.
#
#   file_trace.sh PROGRAM WAIT_UNTIL_RESTING
set -euo pipefail

program=$1
wait_until_resting=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bait="$scratch/not-to-be-opened.txt"

if [ -z "${DISPLAY:-}" ]; then
  echo "file_trace: no X display (run it through scripts/test)" >&2
  exit 1
fi

# One trace file per thread, each line whole; -y names the file behind
# every descriptor.
strace -ff -y -qq -o "$scratch/trace" \
  -e trace=open,openat,creat,write,writev,pwrite64,pwritev,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,truncate,ftruncate,connect \
  "$program" -platform offscreen "$bait" 2>"$scratch/stderr" &
tracer=$!
# The program's own process is the tracer's child named as the program,
# there once strace has started it (strace forks short-lived children of
# its own first, to try out what the kernel's tracing offers). The trace
# covers the program's whole start: its window up and every screen built
# after the first frame, until it rests in its event loop.
name=$(basename "$program")
deadline=$((SECONDS + 10))
until program_pid=$(pgrep -P "$tracer" -x "${name:0:15}" | head -n 1) && [ -n "$program_pid" ]; do
  if ! kill -0 "$tracer" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
    pkill -TERM -P "$tracer" 2>/dev/null || true
    wait "$tracer" || true
    echo "file_trace: the program did not start under strace" >&2
    exit 1
  fi
  sleep 0.05
done
if ! "$wait_until_resting" --window "$program_pid" 20000; then
  kill -TERM "$program_pid" 2>/dev/null || true
  wait "$tracer" || true
  echo "file_trace: the program did not come up on the display" >&2
  exit 1
fi
kill -TERM "$program_pid"
wait "$tracer" || true

cat "$scratch"/trace.* >"$scratch/all"
failed=0
fail() { echo "file_trace: $1" >&2; sed 's/^/  /' >&2; failed=1; }

# Lines of the trace matching the first pattern and not the second.
matching() { grep -E "$1" "$scratch/all" | grep -vE "${2:-^$}" || true; }

# Opening for writing, or creating: only devices such as /dev/null.
matching '^(open|openat)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)|^creat\(' '"/dev/[^"]*"' >"$scratch/bad-open"
[ ! -s "$scratch/bad-open" ] || fail "a file was opened for writing" <"$scratch/bad-open"

# Creating, renaming, removing or cutting files or folders: never with success.
matching '^(rename|renameat|renameat2|unlink|unlinkat|mkdir|mkdirat|truncate|ftruncate)\(.*= 0$' >"$scratch/bad-change"
[ ! -s "$scratch/bad-change" ] || fail "a file or folder was changed" <"$scratch/bad-change"

# Writes go to sockets, pipes, event counters and devices, never to a file.
matching '^(write|writev|pwrite64|pwritev)\([0-9]+</' '^[a-z0-9]+\([0-9]+</dev/' >"$scratch/bad-write"
[ ! -s "$scratch/bad-write" ] || fail "a file was written" <"$scratch/bad-write"

# The command line is ignored: the window went to the X display, and the
# file named there was never opened.
if ! grep -qE '^connect\(.*X11-unix' "$scratch/all"; then
  echo "file_trace: the program did not connect to the X display" >&2
  failed=1
fi
if grep -qF "$bait" "$scratch/all"; then
  echo "file_trace: the program opened the file named on its command line" >&2
  failed=1
fi
if [ -s "$scratch/stderr" ]; then
  fail "the program wrote on stderr" <"$scratch/stderr"
fi

if [ "$failed" -eq 0 ]; then
  opens=$(grep -cE '^(open|openat)\(' "$scratch/all" || true)
  writes=$(grep -cE '^(write|writev)\(' "$scratch/all" || true)
  echo "file_trace: $opens opens, all for reading; $writes writes, none to a file; arguments ignored"
fi
exit "$failed"
