#!/usr/bin/env bash
# Pictures of the served draw as a phone (390 px wide) and a hall projector (1920 x 1080) show it,
# taken with headless Chromium from a small tournament drawn for the purpose:
#   scripts/serve-screenshots.sh [BUILD_FOLDER] [OUT_FOLDER]   (defaults: build, docs/images)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="$(realpath "${1:-build}")/bin/palavrine-cli"
out="$(realpath "${2:-docs/images}")"
[ -x "$cli" ] || { echo "serve-screenshots: build $cli first" >&2; exit 1; }

work=$(mktemp -d)
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

places=(Northfield Southgate "King's College" Eastbrook "St Andrew's" Westmoor Riverside Highcliff "Lake Union"
        Ashford Brightwater "Old Quarry")
first=(Ada Ben Chloe Dev Elena Farid Grace Hugo Ines Jonas Keiko Liam Maya Nikhil Olga Pavel Quinn Rosa
       Sami Tara Uma Victor Wen Xavier Yara Zoe)
last=(Albers Brooks Chen Dimitrov Evans Fischer Garcia Haddad Ito Jensen Kowalski Lindqvist Moreau Nkosi
      Okafor Petrov)
tournament="$work/spring/spring.trm"
mkdir -p "$work/spring"
venues=()
for room in "Arts 101" "Arts 102" "Arts 103" "Law LT1" "Law LT2" "Science 0.14" "Science 0.15" \
    "Library Seminar" "Great Hall" "Music Room"; do venues+=(--venue "$room"); done
"$cli" new "$tournament" --name "Spring Open 2025" "${venues[@]}" >/dev/null
for t in $(seq 0 39); do
    place=${places[$((t % 12))]}
    letters=(A B C D)
    printf '%s %s\t%s %s\t%s %s\t%s\n' "$place" "${letters[$((t / 12))]}" \
        "${first[$((t % 26))]}" "${last[$((t % 16))]}" "${first[$(((t + 7) % 26))]}" "${last[$(((t + 5) % 16))]}" "$place"
done >"$work/teams.txt"
for a in $(seq 0 29); do
    printf '%s %s\t%s\t\t%d\n' "${first[$(((a + 3) % 26))]}" "${last[$(((a + 9) % 16))]}" \
        "${places[$(((a * 5) % 12))]}" $((a % 5 + 1))
done >"$work/adjudicators.txt"
"$cli" import-teams "$tournament" "$work/teams.txt" --yes >/dev/null
"$cli" import-adjudicators "$tournament" "$work/adjudicators.txt" --yes >/dev/null
"$cli" draw "$tournament" --motion "This House would abolish homework in primary schools" --seed 7 \
    --yes >/dev/null

port=18282
"$cli" serve "$tournament" --port $port --show-motion >"$work/serve.out" &
server=$!
until grep -q "Ctrl+C stops" "$work/serve.out" 2>/dev/null; do sleep 0.1; done

shot() { # URL WIDTH HEIGHT FILE
    chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$(mktemp -d -p "$work")" --hide-scrollbars --window-size="$2,$3" \
        --screenshot="$4" "$1" 2>/dev/null
}
mkdir -p "$out"
shot "http://127.0.0.1:$port/draw" 390 844 "$out/served-draw-phone.png"
shot "http://127.0.0.1:$port/draw?q=chen" 390 844 "$out/served-draw-phone-search.png"
shot "http://127.0.0.1:$port/projector" 1920 1080 "$out/served-projector.png"
ls -l "$out"/served-*.png
