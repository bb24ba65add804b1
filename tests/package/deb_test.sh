#!/usr/bin/env bash
# Builds the .deb from the build tree given, unpacks it into a scratch root as dpkg would install it,
# and runs the command line from there: its help, and a small simulated tournament that takes its
# templates from the installed share/palavrine.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

if ! (cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  fail "cpack could not build the package"
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends Suggests

# The listing's sixth column on is the path, which may hold blanks.
dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//; s|^\./|/|' >"$work/contents"
expect_file() {
  grep -qxF "$1" "$work/contents" || fail "the package lacks $1"
}
expect_file /usr/bin/palavrine-cli
expect_file "/usr/share/palavrine/generic ballot.rtf"
expect_file "/usr/share/palavrine/round overview.rtf"
expect_file "/usr/share/palavrine/round presentation template.pptx"
expect_file /usr/share/palavrine/palavrine.css
expect_file /usr/share/palavrine/help/Palavrine.html
expect_file /usr/share/applications/org.palavrine.Palavrine.desktop
expect_file /usr/share/metainfo/org.palavrine.Palavrine.metainfo.xml
expect_file /usr/share/mime/packages/palavrine.xml
expect_file /usr/share/icons/hicolor/scalable/apps/org.palavrine.Palavrine.svg
expect_file /usr/share/icons/hicolor/48x48/apps/org.palavrine.Palavrine.png
if grep -q '^/usr/lib\|/bin/test_\|/tools/' "$work/contents"; then
  fail "the package holds files of the build: $(grep '^/usr/lib\|/bin/test_\|/tools/' "$work/contents" | head -3)"
fi

# Every dependency is a package of the distribution, one installed here.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libstdc++6 libexpat1 libzip4; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
for package in $(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | sort -u); do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    fail "dependency $package is not a package installed here"
done
if grep -qxF /usr/bin/palavrine "$work/contents"; then
  for needed in libqt6widgets6 libqt6gui6; do
    grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
  done
fi

root="$work/root"
dpkg -x "$deb" "$root"
for program in "$root"/usr/bin/*; do
  if readelf -d "$program" | grep -q 'RPATH\|RUNPATH'; then
    fail "$(basename "$program") would look for libraries in the build tree"
  fi
done

# From the scratch root alone: no library path, no resources override, the build tree out of reach.
run() {
  (cd "$work" && env -u LD_LIBRARY_PATH -u PALAVRINE_RESOURCES "$root/usr/bin/palavrine-cli" "$@")
}
run --help >"$work/help"
grep -q '^  simulate ' "$work/help" || fail "palavrine-cli --help does not list simulate"
run simulate "$work/tournament" --teams 16 --adjudicators 8 --venues 5 --rounds 2 --seed 3 >"$work/simulated" ||
  { cat "$work/simulated"; fail "the simulation did not run"; }
cat "$work/simulated"
for template in "generic ballot.rtf" "round overview.rtf" "round presentation template.pptx" palavrine.css; do
  cmp -s "$work/tournament/$template" "$root/usr/share/palavrine/$template" ||
    fail "the new tournament did not get the installed '$template'"
done
[ -f "$work/tournament/Round 2 - main/Round 2.pptx" ] || fail "no slides were made for round 2"
echo "the package installs and runs"
