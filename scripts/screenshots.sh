#!/usr/bin/env bash
# Pictures of every window, drawn offscreen by the window tests, and of a published page, drawn by
# headless Chromium from a simulated tournament: PNG files in the folder given (build-ui/screenshots
# by default). Look at them after changing a layout. With --readme the four the README shows are
# copied into docs/images as well. BUILD_DIR names another build folder to use than build-ui.
set -euo pipefail
cd "$(dirname "$0")/.."
readme=false
if [ "${1:-}" = "--readme" ]; then
  readme=true
  shift
fi
build="${BUILD_DIR:-build-ui}"
out="${1:-$build/screenshots}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DPALAVRINE_BUILD_UI=ON -DPALAVRINE_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target test_ui palavrine-cli -j 2
mkdir -p "$out"
# A 1920 x 1080 desktop, so that windows which fit themselves to the screen are drawn as users see them.
screen="$build/offscreen-desktop.json"
echo '{ "screens": [ { "name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
  "logicalDpi": 96 } ] }' >"$screen"
QT_QPA_PLATFORM="offscreen:configfile=$(realpath "$screen")" PALAVRINE_SCREENSHOTS="$(realpath "$out")" \
  PALAVRINE_RESOURCES="$(pwd)/$build/bin/resources" "$build/bin/test_ui" >/dev/null

# The draw page of the fourth round of a 48-team tournament, as a browser shows it.
if command -v chromium >/dev/null; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$build/bin/palavrine-cli" simulate "$work/tournament" --teams 48 --adjudicators 30 --venues 14 --rounds 4 \
    --seed 11 >/dev/null
  chromium --headless --no-sandbox --disable-gpu --disable-background-networking --disable-component-update \
    --disable-sync --no-first-run --user-data-dir="$work/profile" --hide-scrollbars --window-size=1280,900 \
    --screenshot="$(realpath "$out")/published-page.png" \
    "file://$work/tournament/Round%204%20-%20main/Debates%20In%20Round%204.html" 2>/dev/null
else
  echo "chromium is not installed: no picture of a published page" >&2
fi

if $readme; then
  cp "$out/main-window-open.png" docs/images/main-window.png
  cp "$out/next-debates.png" docs/images/draw-editor.png
  cp "$out/enter_round_results.png" docs/images/results-window.png
  cp "$out/published-page.png" docs/images/published-page.png
fi
ls "$out"/*.png
