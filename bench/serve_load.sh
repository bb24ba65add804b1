#!/usr/bin/env bash
# Load test of the page server (not run in CI): a 512-team tournament with round 1 drawn, served on
# loopback, `/draw` asked by wrk with 64 connections for 10 seconds, plain and compressed; no request
# may fail. Then the server is stopped with Ctrl+C while another wrk run is still going, and must exit
# cleanly.
#   bench/serve_load.sh [BUILD_FOLDER]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="$(realpath "${1:-build}")/bin/palavrine-cli"
command -v wrk >/dev/null || { echo "serve_load: wrk is not installed" >&2; exit 1; }
[ -x "$cli" ] || { echo "serve_load: build $cli first" >&2; exit 1; }

work=$(mktemp -d)
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

tournament="$work/load/load.trm"
mkdir -p "$work/load"
venues=()
for v in $(seq 1 128); do venues+=(--venue "Room $v"); done
"$cli" new "$tournament" --name "Load Open" "${venues[@]}" >/dev/null 2>&1
for t in $(seq 1 512); do
    printf 'Team %d\tSpeaker %da\tSpeaker %db\tInstitution %d\n' "$t" "$t" "$t" $(((t - 1) / 3 + 1))
done >"$work/teams.txt"
for a in $(seq 1 384); do
    printf 'Adjudicator %d\tInstitution %d\t\t%d\n' "$a" $(((a * 7) % 170 + 1)) $((a % 5 + 1))
done >"$work/adjudicators.txt"
"$cli" import-teams "$tournament" "$work/teams.txt" --yes >/dev/null 2>&1
"$cli" import-adjudicators "$tournament" "$work/adjudicators.txt" --yes >/dev/null 2>&1
"$cli" draw "$tournament" --motion "This House would serve the draw" --seed 1 --yes >/dev/null 2>&1

port=18181
"$cli" serve "$tournament" --port $port >"$work/serve.out" &
server=$!
until grep -q "Ctrl+C stops" "$work/serve.out" 2>/dev/null; do sleep 0.1; done
url="http://127.0.0.1:$port/draw"
echo "/draw of 128 debates: $(curl -s "$url" | wc -c) bytes"

wrk -t 2 -c 64 -d 10s --latency "$url" | tee "$work/wrk.out"
# As phones ask for it: compressed.
wrk -t 2 -c 64 -d 10s -H "Accept-Encoding: gzip" "$url" | tee -a "$work/wrk.out"
if grep -qE "Socket errors|Non-2xx" "$work/wrk.out"; then
    echo "serve_load: errors under load" >&2
    exit 1
fi

# A clean stop under load: Ctrl+C halfway through another run.
wrk -t 2 -c 64 -d 6s "$url" >/dev/null &
load=$!
sleep 3
stopping=$EPOCHREALTIME
kill -INT "$server"
status=0
wait "$server" || status=$?
server=""
echo "stopped under load in $(awk "BEGIN { printf \"%.2f\", $EPOCHREALTIME - $stopping }") s, exit status $status"
wait "$load" || true
[ "$status" -eq 0 ] && grep -q "Stopped." "$work/serve.out"
