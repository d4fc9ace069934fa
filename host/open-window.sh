#!/usr/bin/env bash
# For `make run`: where a display is present, builds the desktop host, waits until the local
# service at URL answers, then opens the desktop window. Without a display it does nothing.
# Usage: host/open-window.sh URL (from the repository root)
set -uo pipefail
url=$1
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "open-window: no display, so no desktop window (the service still runs)"
  exit 0
fi
if ! { cmake -S . -B build/cpp -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
       cmake --build build/cpp -j2 --target orvane-kids >/dev/null; }; then
  echo "open-window: the desktop host did not build; run: cmake --build build/cpp --target orvane-kids" >&2
  exit 1
fi
for _ in $(seq 120); do
  if node -e "fetch(process.argv[1]).then(() => process.exit(0), () => process.exit(1))" "$url" 2>/dev/null; then
    echo "open-window: opening the desktop window"
    exec build/cpp/host/orvane-kids
  fi
  sleep 0.5
done
echo "open-window: $url did not answer within a minute; no desktop window" >&2
exit 1
