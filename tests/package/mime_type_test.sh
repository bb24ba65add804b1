#!/usr/bin/env bash
# The .trm type as the desktop's MIME database reads it: a file named *.trm, or one that starts as a
# settings file does, is a Palavrine tournament.
set -euo pipefail
desktop=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$desktop/org.palavrine.Palavrine.mime.xml" "$work/mime/packages/palavrine.xml"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>&1 | tee "$work/log"
if [ -s "$work/log" ]; then
  echo "update-mime-database complained"
  exit 1
fi
grep -qx '50:application/x-palavrine-tournament:\*.trm' "$work/mime/globs2"
grep -q 'name = ' "$work/mime/magic"
grep -qx 'application/x-palavrine-tournament text/plain' "$work/mime/subclasses"
grep -q '^MimeType=application/x-palavrine-tournament;$' "$desktop/org.palavrine.Palavrine.desktop"
echo "the .trm type is known and the desktop entry opens it"
