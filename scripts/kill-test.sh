#!/usr/bin/env bash
# Kills palavrine-cli with SIGKILL at random moments while it draws rounds and enters results, again
# and again, and checks after every kill that the tournament opens on its files exactly as they were
# before the command or exactly as the whole command leaves them, never anything in between.
# Usage: scripts/kill-test.sh [BUILD_DIR] [ITERATIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
iterations="${2:-200}"
cli="$(cd "$build" && pwd)/bin/palavrine-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The settings file and every file of "Data", temporary files included: after an open none may be left.
digest() {
    (cd "$1" && find Data three-rounds.trm -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)
}

fresh() {
    rm -rf "$work/t"
    cp -r tests/fixtures/three-rounds "$work/t"
    # A break after many rounds: opening never adjusts (and rewrites) the settings in this loop.
    sed -i 's/^breakpar = .*/breakpar = 99 4/' "$work/t/three-rounds.trm"
}

before=0 after=0 mixed=0 killed=0
fresh
for ((i = 1; i <= iterations; i++)); do
    # Long runs grow slow with every round; start over now and then.
    ((i % 25 == 0)) && fresh
    if "$cli" status "$work/t/three-rounds.trm" 2>/dev/null | grep -q "has been drawn"; then
        command=(results "$work/t/three-rounds.trm" --random --seed "$i")
    else
        command=(draw "$work/t/three-rounds.trm" --motion "This House would" --seed "$i")
    fi
    rm -rf "$work/ref" && cp -r "$work/t" "$work/ref"
    start=$(date +%s%N)
    "$cli" "${command[0]}" "$work/ref/three-rounds.trm" "${command[@]:2}" >/dev/null 2>&1
    took=$((($(date +%s%N) - start) / 1000))
    expected_before=$(digest "$work/t")
    expected_after=$(digest "$work/ref")

    "$cli" "${command[@]}" >/dev/null 2>&1 &
    pid=$!
    delay=$((RANDOM * 32768 + RANDOM))
    delay=$((delay % (took + took / 5 + 1)))
    sleep "$(awk -v d="$delay" 'BEGIN { printf "%.6f", d / 1000000 }')"
    kill -9 "$pid" 2>/dev/null || true
    status=0
    wait "$pid" 2>/dev/null || status=$?
    ((status == 137)) && killed=$((killed + 1))

    # Opening finishes or undoes what the kill cut short.
    "$cli" status "$work/t/three-rounds.trm" >/dev/null 2>&1
    now=$(digest "$work/t")
    if [[ "$now" == "$expected_before" ]]; then
        before=$((before + 1))
    elif [[ "$now" == "$expected_after" ]]; then
        after=$((after + 1))
    else
        mixed=$((mixed + 1))
        echo "iteration $i (${command[0]}): neither before nor after" >&2
        cp -r "$work/t" "$work/mixed-$i"
    fi
done
echo "$iterations runs, $killed killed while running: $before left as before, $after as after, $mixed mixed"
[[ $mixed -eq 0 ]]
