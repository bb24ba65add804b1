#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) into build-fuzz/ and
# runs each for SECONDS (default 60). Fails when any target reports a crash, a sanitizer error, a hang
# or a broken property; the input that did it is kept in build-fuzz/fuzz/findings/NAME/.
#
#   scripts/fuzz.sh [SECONDS] [NAME...]    only the targets named (e.g. teams_file), else all
#   FUZZ_JOBS=N scripts/fuzz.sh 600        N targets at once (default 1)
#   FUZZ_BUILD=DIR                         another build folder
#
# Each target's corpus grows in build-fuzz/fuzz/corpus/NAME/ from run to run; its log is
# build-fuzz/fuzz/logs/NAME.log. Replay one input: build-fuzz/fuzz/fuzz_NAME FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build="${FUZZ_BUILD:-build-fuzz}"
jobs="${FUZZ_JOBS:-1}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALAVRINE_FUZZ=ON \
    -DPALAVRINE_BUILD_UI=OFF -DPALAVRINE_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" --target fuzz -j "$(nproc)"

out="$build/fuzz"
if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for manifest in "$out"/*.target; do
    names+=("$(basename "$manifest" .target)")
  done
fi
mkdir -p "$out/logs" "$out/status"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# Copies the seeds into the corpus, runs the target and leaves its exit status in status/NAME.
run_target() {
  local name="$1" corpus="$out/corpus/$1" findings="$out/findings/$1" seeds=() flags=() line status=0
  mkdir -p "$corpus" "$findings"
  while IFS= read -r line; do
    case "$line" in
    seed=*) seeds+=("${line#seed=}") ;;
    flag=*) flags+=("${line#flag=}") ;;
    esac
  done <"$out/$name.target"
  local seed
  for seed in "${seeds[@]}"; do
    if [ -d "$seed" ]; then
      cp -n "$seed"/* "$corpus"/ 2>/dev/null || true
    else
      cp -n "$seed" "$corpus"/
    fi
  done
  # -timeout: one input taking this long is a hang; -rss_limit_mb leaves room for targets run together;
  # -len_control=0: the slow targets would otherwise spend a short run on inputs of a few bytes.
  "$out/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=1536 -len_control=0 -print_final_stats=1 \
    -artifact_prefix="$findings/" "${flags[@]}" "$corpus" >"$out/logs/$name.log" 2>&1 || status=$?
  echo "$status" >"$out/status/$name"
}

for name in "${names[@]}"; do
  rm -f "$out/status/$name"
  run_target "$name" &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
done
wait

failed=0
for name in "${names[@]}"; do
  log="$out/logs/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  status=$(cat "$out/status/$name" 2>/dev/null || echo missing)
  if [ "$status" = 0 ]; then
    printf '%-20s %10s executions in %ss, no report\n' "$name" "${runs:-?}" "$seconds"
  else
    failed=1
    printf '%-20s %10s executions, REPORTED (exit %s): %s\n' "$name" "${runs:-?}" "$status" "$log"
    grep -m 3 -E 'ERROR|runtime error|==fuzz==|Test unit written' "$log" | sed 's/^/    /' || true
  fi
done
exit $failed
