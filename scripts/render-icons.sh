#!/usr/bin/env bash
# Renders the program's icon (resources/desktop/palavrine.svg) into the PNG sizes the desktop looks
# for, with headless Chromium. Run it after changing the SVG and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/.."
svg="$(pwd)/resources/desktop/palavrine.svg"
out=resources/desktop/icons
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 32 48 64 128 256; do
  cat >"$work/icon.html" <<HTML
<!DOCTYPE html><html><body style="margin:0;background:transparent">
<img src="file://$svg" width="$size" height="$size" style="display:block"></body></html>
HTML
  chromium --headless --no-sandbox --disable-gpu --disable-background-networking --disable-component-update \
    --disable-sync --no-first-run --user-data-dir="$work/profile" --hide-scrollbars \
    --default-background-color=00000000 --window-size="$size,$size" \
    --screenshot="$out/palavrine-$size.png" "file://$work/icon.html" 2>/dev/null
done
ls "$out"
