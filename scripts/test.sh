#!/usr/bin/env bash
# Fresh machine to every test: install what is missing, check that every include runs down the layers,
# build, run the suites through CTest; then build the core again with AddressSanitizer and
# UndefinedBehaviorSanitizer and run its suites there, the reader fuzzing among them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh

export QT_QPA_PLATFORM=offscreen
status=0

scripts/check-layers.sh || status=1

scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)" || status=1

scripts/build.sh build-sanitize -DPALAVRINE_SANITIZE=ON -DPALAVRINE_BUILD_UI=OFF -DPALAVRINE_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
# The full-size tournament is played once, in the first build: under the sanitizers it takes minutes.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -LE full || status=1

exit $status
