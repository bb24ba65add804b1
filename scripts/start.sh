#!/usr/bin/env bash
# Fresh machine to running program: install what is missing, build, start.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
scripts/build.sh build
if [ -x build/bin/palavrine ]; then
  exec build/bin/palavrine "$@"
fi
exec build/bin/palavrine-cli --help
