#!/usr/bin/env bash
# Pictures of every window, drawn offscreen by the window tests: PNG files in the folder given
# (build-ui/screenshots by default). Look at them after changing a layout.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-ui/screenshots}"
cmake -S . -B build-ui -G Ninja -DPALAVRINE_BUILD_UI=ON -DPALAVRINE_BUILD_BENCH=OFF >/dev/null
cmake --build build-ui --target test_ui -j 2
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen PALAVRINE_SCREENSHOTS="$(realpath "$out")" \
  PALAVRINE_RESOURCES="$(pwd)/build-ui/bin/resources" build-ui/bin/test_ui >/dev/null
ls "$out"/*.png
