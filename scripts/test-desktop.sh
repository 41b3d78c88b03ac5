#!/usr/bin/env bash
# Runs the built tests (./build) as on a desktop: each test program under its own
# Xvfb screen of 1024 x 768 with the openbox window manager and Qt's xcb platform,
# where a window becomes active only when the window manager says so.
# Usage: scripts/test-desktop.sh [NAME-PATTERN]   (after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
for p in xvfb openbox x11-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
    || { apt-get update -qq; DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
         --no-install-recommends xvfb openbox x11-utils; break; }
done
out=$(mktemp -d)

run_one() { # name, working folder, program
  local name=$1 dir=$2 prog=$3 disp='' rc
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/$name.display" >/dev/null 2>&1 &
  local xvfb=$!
  for _ in $(seq 300); do
    disp=$(head -1 "$out/$name.display")
    [ -n "$disp" ] && break
    sleep 0.1
  done
  [ -n "$disp" ] || { echo "FAIL $name (no X server)"; return 1; }
  DISPLAY=:$disp openbox >/dev/null 2>&1 &
  local wm=$!
  for _ in $(seq 100); do
    DISPLAY=:$disp xprop -root _OB_VERSION 2>/dev/null | grep -q = && break
    sleep 0.1
  done
  rc=0
  (cd "$dir" && DISPLAY=:$disp QT_QPA_PLATFORM=xcb timeout 900 "$prog") >"$out/$name.log" 2>&1 || rc=$?
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  if [ "$rc" = 0 ]; then echo "ok   $name"; else echo "FAIL $name (log: $out/$name.log)"; return 1; fi
}
export -f run_one
export out

ctest --test-dir build --show-only=json-v1 | python3 -c '
import json, sys
pattern = sys.argv[1]
for t in json.load(sys.stdin)["tests"]:
    if pattern in t["name"]:
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        print(t["name"], props.get("WORKING_DIRECTORY", "build"), t["command"][0])
' "${1:-}" | xargs -P 3 -L 1 bash -c 'run_one "$@"' _
