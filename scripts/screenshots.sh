#!/usr/bin/env bash
# Pictures of every window, drawn offscreen by the window tests: PNG files in the folder given
# (build-ui/screenshots by default). Look at them after changing a layout.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-ui/screenshots}"
cmake -S . -B build-ui -G Ninja -DPALAVRINE_BUILD_UI=ON -DPALAVRINE_BUILD_BENCH=OFF >/dev/null
cmake --build build-ui --target test_ui -j 2
mkdir -p "$out"
# A 1920 x 1080 desktop, so that windows which fit themselves to the screen are drawn as users see them.
screen=build-ui/offscreen-desktop.json
echo '{ "screens": [ { "name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,
  "logicalDpi": 96 } ] }' >"$screen"
QT_QPA_PLATFORM="offscreen:configfile=$(realpath "$screen")" PALAVRINE_SCREENSHOTS="$(realpath "$out")" \
  PALAVRINE_RESOURCES="$(pwd)/build-ui/bin/resources" build-ui/bin/test_ui >/dev/null
ls "$out"/*.png
